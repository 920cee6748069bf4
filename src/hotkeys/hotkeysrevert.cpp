/*
 * Reverts a function's rows or a command row to what the system file gives, working directly on
 * the model's rows, systemBindings, systemCommands and lastId. canRevert compares a row with the
 * system's arrangement through systemRowsOf. revert hands the work to revertFunction or
 * revertCommand, which return as stored strings the system keys that other rows hold and that
 * therefore could not be taken. Each key a revert takes away passes through giveBackOrKeepOff,
 * which hands it to the row the system file gives it to or switches it off. Each key a row gains
 * is followed by keysChanged and then enable.
 */
#include "hotkeysrevert.h"

#include "keyforms.h"

#include <algorithm>

HotkeysRevert::HotkeysRevert(HotkeysModel* model) : model(model) {}

// Loading puts the first read first and reverses the rest, so system keys read as A, B, C come out
// as A, C, B. Two rows or fewer are left as read.
QVector<Binding> HotkeysRevert::systemRowsOf(int function) const
{
    const QVector<Binding> read = model->systemBindings.value(function);
    QVector<Binding> rows;
    for (const Binding& binding : read) {
        const Binding* holder = model->find(model->holderOf(binding.key));
        // A system key held by a row of another function is dropped here, so such a key does not
        // make the function count as changed.
        if (!holder || holder->function == function)
            rows.append(binding);
    }
    // As loading arranges them: the first read first, the others after it, the last read nearest.
    if (rows.size() > 2)
        std::reverse(rows.begin() + 1, rows.end());
    return rows;
}

// With no system rows, the function matches only while it is a single keyless row, the row
// revertFunction leaves. Otherwise each row must come from the system file and have the expected
// key at the same position, so A, B, C against an expected A, C, B differs.
bool HotkeysRevert::differsFromSystem(int function) const
{
    const QVector<Binding> expected = systemRowsOf(function);
    const QVector<Binding>& rows = model->functionRows.at(function);
    if (expected.isEmpty())
        return rows.size() != 1 || rows.first().hasKey();
    if (rows.size() != expected.size())
        return true;
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i).source != BindingSource::System || rows.at(i).key != expected.at(i).key)
            return true;
    }
    return false;
}

// A command row can revert only when some system entry has the same command line, and then only
// when its source or key differs from the first such entry. A command the system file lacks never
// reverts.
bool HotkeysRevert::canRevert(BindingId id) const
{
    const Binding* row = model->find(id);
    if (!row)
        return false;
    if (!row->isCommand())
        return differsFromSystem(row->function);
    const auto given = std::find_if(model->systemCommands.cbegin(), model->systemCommands.cend(),
                                    [&](const Binding& b) { return b.command == row->command; });
    return given != model->systemCommands.cend() &&
           (row->source != BindingSource::System || row->key != given->key);
}

QStringList HotkeysRevert::revert(BindingId id, BindingId* focus)
{
    Binding* row = model->findMutable(id);
    if (!row)
        return QStringList();
    if (row->isCommand()) {
        if (focus)
            *focus = id;
        return revertCommand(row);
    }
    const int function = row->function;
    const QStringList held = revertFunction(function);
    // revertFunction always leaves at least one row, so first() has a row to return. Its id is
    // new, because the rows are rebuilt.
    if (focus)
        *focus = model->functionRows.at(function).first().id;
    return held;
}

void HotkeysRevert::takeSystemKey(Binding* row, const Binding& given)
{
    row->key = given.key;
    row->source = BindingSource::System;
    row->origin = given.origin;
    model->keysChanged();
    model->enable(given.key);
}

void HotkeysRevert::giveBackOrKeepOff(const Binding& freed)
{
    // Nothing needs doing for a keyless binding or for a key some row still holds. Otherwise the
    // function entries are searched before the command entries, and the first match takes the key.
    if (!freed.hasKey() || model->holderOf(freed.key))
        return;
    // The row the system file gives the key to, as reading the files again would show it: one
    // left without a key (a Reassign took it), or a row of its own where a Reassign took that too.
    for (auto it = model->systemBindings.cbegin(); it != model->systemBindings.cend(); ++it) {
        for (const Binding& given : *it) {
            if (given.key != freed.key)
                continue;
            QVector<Binding>& rows = model->functionRows[it.key()];
            giveBack(rows, given, [](const Binding& row) { return !row.hasKey(); });
            return;
        }
    }
    for (const Binding& given : qAsConst(model->systemCommands)) {
        if (given.key == freed.key) {
            giveBack(model->commandRows, given,
                     [&](const Binding& row) { return !row.hasKey() && row.command == given.command; });
            return;
        }
    }
    model->keepFreedKeyOff(freed);
}

void HotkeysRevert::giveBack(QVector<Binding>& rows, const Binding& given,
                             const std::function<bool(const Binding&)>& waiting)
{
    const auto row = std::find_if(rows.begin(), rows.end(), waiting);
    if (row != rows.end()) {
        takeSystemKey(&*row, given);
        return;
    }
    // The appended copy takes a fresh id from lastId, so it does not keep the id stored in the
    // system binding.
    rows.append(given);
    rows.last().id = ++model->lastId;
    model->keysChanged();
    model->enable(given.key);
}

QStringList HotkeysRevert::revertFunction(int function)
{
    // The old rows are copied and then cleared before anything is rebuilt, so holderOf no longer
    // sees this function's own former keys, and they can come back. For example, if the system
    // gives F1 and F2 and another function holds F2, the function gets only F1 and "F2" is
    // returned in the stored form. Old keys the rebuilt rows no longer hold are passed to
    // giveBackOrKeepOff only after the new rows exist.
    QVector<Binding>& rows = model->functionRows[function];
    const QVector<Binding> old = rows;
    rows.clear();
    model->keysChanged();
    QStringList heldElsewhere;
    for (const Binding& binding : model->systemBindings.value(function)) {
        if (model->holderOf(binding.key)) {
            heldElsewhere << binding.key.stored();
            continue;
        }
        rows.append(Binding{++model->lastId, function, QString(), binding.key, BindingSource::System,
                            binding.origin});
        model->keysChanged();
        model->enable(binding.key);
    }
    if (rows.size() > 2)
        std::reverse(rows.begin() + 1, rows.end());
    if (rows.isEmpty())
        rows.append(
            Binding{++model->lastId, function, QString(), KeyCombination(), BindingSource::Unset, nullptr});
    for (const Binding& row : old)
        giveBackOrKeepOff(row);
    return heldElsewhere;
}

QStringList HotkeysRevert::revertCommand(Binding* row)
{
    const Binding old = *row;
    QStringList heldElsewhere;
    for (const Binding& given : qAsConst(model->systemCommands)) {
        if (given.command != row->command)
            continue;
        // Passing the row's id keeps the row's own key from counting as held. The first system
        // entry for this command whose key is free is taken, and the old key then goes back or is
        // switched off. An empty list means either success or no system entry. Held keys are
        // returned only when every entry was held.
        if (model->holderOf(given.key, row->id)) {
            heldElsewhere << given.key.stored();
            continue;
        }
        takeSystemKey(row, given);
        giveBackOrKeepOff(old);
        return QStringList();
    }
    return heldElsewhere;
}
