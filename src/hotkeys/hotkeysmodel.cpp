/*
 * Holds the editor's rows for every catalogue function and command, the disabled keys, and what
 * the system file gives, and applies each edit so that saving reproduces what the window shows.
 * Loading hands the bytes to HotkeysReader, which builds a fresh model and replaces this one only
 * on success. Saving goes through HotkeysWriter and reverting through HotkeysRevert, and all three
 * read the private state as friends. Edits that move keys call keysChanged, so the cached
 * key-to-row index is rebuilt on the next holderOf. They also pass a row's old state to
 * keepFreedKeyOff before the row loses its key.
 */
#include "hotkeysmodel.h"

#include "functioncatalogue.h"
#include "hotkeysentries.h"
#include "hotkeysfile.h"
#include "hotkeysreader.h"
#include "hotkeysrevert.h"
#include "hotkeyswriter.h"
#include "keyforms.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

// A single scanned empty file, made on first use and shared by every model as its base until a
// file is loaded, so readBytes and fileAsRead always have a file to refer to.
const std::shared_ptr<const HotkeysEntries>& emptyFile()
{
    static const std::shared_ptr<const HotkeysEntries> empty = [] {
        auto entries = std::make_shared<HotkeysEntries>();
        entries->scanBytes(emptyHotkeysFile);
        return entries;
    }();
    return empty;
}

} // namespace

// Every function starts with one keyless Unset row, with ids counted from 1 in catalogue order
// (three functions give ids 1, 2 and 3). Since lastId is pre-incremented, 0 is never a row id,
// which lets holderOf use 0 for none.
HotkeysModel::HotkeysModel() : functionRows(functionNames().size()), base(emptyFile())
{
    for (int f = 0; f < functionRows.size(); ++f)
        functionRows[f].append(
            Binding{++lastId, f, QString(), KeyCombination(), BindingSource::Unset, nullptr});
}

const QStringList& HotkeysModel::functionNames()
{
    return catalogueFunctionNames();
}

bool HotkeysModel::loadFiles(const QString& path, const QString& systemPath, QString* failedPath,
                             QString* reason)
{
    QByteArray bytes;
    QByteArray systemBytes;
    const auto fail = [&](const QString& which, const QString& why) {
        *failedPath = which;
        *reason = why;
        return false;
    };
    // readHotkeysFile fills reason itself; fail only records which path it was.
    if (!readHotkeysFile(path, &bytes, reason))
        return fail(path, *reason);
    // Editing the user's file needs the system file it is merged with.
    if (!systemPath.isEmpty() && !readHotkeysFile(systemPath, &systemBytes, reason))
        return fail(systemPath, *reason);
    // loadBytes sets systemFailed only when the system file lacks the section, so it starts false
    // and the user's path is blamed otherwise.
    bool systemFailed = false;
    if (!loadBytes(bytes, systemBytes, !systemPath.isEmpty(), &systemFailed))
        return fail(systemFailed ? systemPath : path, tr("No [ShortCutKeys] section"));
    return true;
}

bool HotkeysModel::loadBytes(const QByteArray& bytes, const QByteArray& systemBytes, bool withSystem,
                             bool* systemFailed)
{
    // The reader scans both files before touching the model and assigns its fresh model only at
    // the end, so a failed merge leaves this one as it was.
    return HotkeysReader(this).merge(bytes, systemBytes, withSystem, systemFailed);
}

QVector<const Binding*> HotkeysModel::rows() const
{
    QVector<const Binding*> result;
    // Only a lower bound, since a function may have several rows. The returned pointers point into
    // the row vectors and go stale once any row is inserted or erased.
    result.reserve(functionRows.size() + commandRows.size());
    for (const auto& rows : functionRows) {
        for (const Binding& row : rows)
            result.append(&row);
    }
    for (const Binding& row : commandRows)
        result.append(&row);
    return result;
}

const Binding* HotkeysModel::find(BindingId id) const
{
    // Reuses the linear search of findMutable; the cast only lets one loop serve both.
    return const_cast<HotkeysModel*>(this)->findMutable(id);
}

Binding* HotkeysModel::findMutable(BindingId id)
{
    for (auto& rows : functionRows) {
        for (Binding& row : rows) {
            if (row.id == id)
                return &row;
        }
    }
    for (Binding& row : commandRows) {
        if (row.id == id)
            return &row;
    }
    return nullptr;
}

QStringList HotkeysModel::disabledKeys() const
{
    QStringList keys;
    for (const DisabledKey& key : disabled)
        keys << key.key.stored();
    return keys;
}

bool HotkeysModel::isDisabled(const KeyCombination& key) const
{
    // Null and placeholder combinations never count as disabled.
    return key.isKey() && std::any_of(disabled.cbegin(), disabled.cend(),
                                      [&](const DisabledKey& d) { return d.key == key; });
}

QByteArray HotkeysModel::systemBytes() const
{
    return systemBase ? systemBase->bytes() : QByteArray();
}

const QByteArray& HotkeysModel::readBytes() const
{
    return base->bytes();
}

BindingId HotkeysModel::holderOf(const KeyCombination& key, BindingId except) const
{
    if (!key.isKey())
        return 0;
    // Rebuilt lazily: each key-changing edit only clears holdersCurrent, so several edits in a row
    // cost one rebuild.
    if (!holdersCurrent) {
        holders.clear();
        holders.reserve(functionRows.size() + commandRows.size());
        for (const Binding* row : rows()) {
            // Two rows never hold one key; should a file make them, the first in the tree's order does.
            if (row->hasKey() && !holders.contains(row->key))
                holders.insert(row->key, row->id);
        }
        holdersCurrent = true;
    }
    const BindingId holder = holders.value(key, 0);
    // Example: rows 5 and 9 both hold Ctrl+X, and the cache maps it to 5. holderOf(Ctrl+X) returns
    // 5, while holderOf(Ctrl+X, 5) falls to the scan below and returns 9. With no holder and
    // except 0, the scan finds nothing and 0 comes back.
    if (holder != except)
        return holder;
    // The row passed over may share the key with another.
    for (const Binding* row : rows()) {
        if (row->id != except && row->hasKey() && row->key == key)
            return row->id;
    }
    return 0;
}

// Must see the row as it was before losing its key, so callers pass a copy or call it before
// clearing or erasing. Adds nothing when the key is already off or another row still holds it,
// since holderOf passes over this row's own id.
void HotkeysModel::keepFreedKeyOff(const Binding& row)
{
    if (!row.hasKey() || isDisabled(row.key) || holderOf(row.key, row.id))
        return;
    // A Disable line of the system file that the row's line hid switches the key off again.
    const auto systemOff = systemDisabled.constFind(row.key);
    if (systemOff != systemDisabled.cend()) {
        // Restored as System, so it counts as the system file's line again and not a new one of
        // the user's.
        disabled.append({row.key, *systemOff, BindingSource::System});
        return;
    }
    // Otherwise the system file's binding of the key would answer to it again after saving.
    if (row.source == BindingSource::System || systemKeys.contains(row.key))
        disabled.append({row.key, row.origin});
}

void HotkeysModel::enable(const KeyCombination& key)
{
    // A combination in use again is no longer disabled.
    disabled.erase(
        std::remove_if(disabled.begin(), disabled.end(), [&](const DisabledKey& d) { return d.key == key; }),
        disabled.end());
}

void HotkeysModel::assignKey(Binding* row, const KeyCombination& key)
{
    // A copy, because the row is overwritten below and keepFreedKeyOff needs the old key, source
    // and origin.
    const Binding before = *row;
    row->key = key;
    row->source = BindingSource::User;
    keysChanged();
    enable(key);
    // Giving a row the key it already has frees nothing, so nothing is switched off.
    if (before.key != key)
        keepFreedKeyOff(before);
}

void HotkeysModel::setKey(BindingId id, const KeyCombination& key)
{
    if (Binding* row = findMutable(id))
        assignKey(row, key);
}

void HotkeysModel::clearKey(BindingId id)
{
    Binding* row = findMutable(id);
    // A keyless command the system file gives stays the system's: no line of the user's is
    // written for it, and a reload would show it as the system's.
    if (!row || (row->isCommand() && !row->hasKey() && row->source == BindingSource::System))
        return;
    // keepFreedKeyOff reads the row's key, so it must run before the key is cleared below.
    keysChanged();
    keepFreedKeyOff(*row);
    row->key = KeyCombination();
    row->source = BindingSource::User;
}

bool HotkeysModel::disableKey(const KeyCombination& key)
{
    // For a key already listed, only a system-only entry changes, taken over as the user's.
    for (DisabledKey& d : disabled) {
        if (d.key != key)
            continue;
        // Off by the system file alone: the user asks for a line of their own, which stays when
        // the administrator changes the system file.
        if (d.source == BindingSource::User)
            return false;
        d.source = BindingSource::User;
        return true;
    }
    // holderOf gives 0 when no row holds the key, and no row has id 0, so find yields null then. A
    // function's last row cannot be removed, so clearKey leaves it keyless instead.
    if (const Binding* holder = find(holderOf(key))) {
        const BindingId id = holder->id;
        if (!removeRow(id))
            clearKey(id);
    }
    // Freed, the key may be off by a system line the holder hid: the user's own line is asked for.
    for (DisabledKey& d : disabled) {
        if (d.key == key) {
            d.source = BindingSource::User;
            return true;
        }
    }
    // A key neither held nor off before gets a new entry of the user's with no origin.
    disabled.append({key, nullptr});
    return true;
}

void HotkeysModel::takeKey(BindingId holder)
{
    Binding* row = findMutable(holder);
    if (!row)
        return;
    QVector<Binding>& rows = row->isCommand() ? commandRows : functionRows[row->function];
    // keepFreedKeyOff is not called here, since the key is about to go to another row. The erase
    // always finds the row, which findMutable found above.
    const bool goes = row->isCommand() ? row->source == BindingSource::System : rows.size() > 1;
    keysChanged();
    if (goes) {
        rows.erase(std::find_if(rows.begin(), rows.end(), [&](const Binding& b) { return b.id == holder; }));
        return;
    }
    row->key = KeyCombination();
    row->source = BindingSource::User;
}

void HotkeysModel::reassign(BindingId holder, BindingId target)
{
    const Binding* from = find(holder);
    if (!from || !find(target))
        return;
    // Copied because takeKey may erase the holder's row and leave from dangling.
    const Binding moved = *from;
    takeKey(holder);
    // Taking the key may have removed a row beside the target: it is looked up anew.
    assignKey(findMutable(target), moved.key);
}

bool HotkeysModel::canRevert(BindingId id) const
{
    return HotkeysRevert(const_cast<HotkeysModel*>(this)).canRevert(id);
}

QStringList HotkeysModel::revert(BindingId id, BindingId* focus)
{
    return HotkeysRevert(this).revert(id, focus);
}

void HotkeysModel::setCommand(BindingId id, const QString& command)
{
    Binding* row = findMutable(id);
    if (!row || !row->isCommand())
        return;
    // Keys are untouched, so the holders' index stays current.
    row->command = command;
    row->source = BindingSource::User;
}

BindingId HotkeysModel::addCommand(const QString& command)
{
    // Appended after every existing command, keyless and the user's; function -1 marks it as a
    // command.
    commandRows.append(Binding{++lastId, -1, command, KeyCombination(), BindingSource::User, nullptr});
    return lastId;
}

BindingId HotkeysModel::rowForFunction(const QString& name)
{
    // A name outside the catalogue gives a negative index.
    const int function = catalogueFunctionIndex(name);
    if (function < 0)
        return 0;
    // A row without a key that stands on a line of the file (a keyless entry read) keeps that
    // line: the key goes to a row of its own.
    for (const Binding& row : functionRows.at(function)) {
        // Only a null key counts: a row carrying a placeholder key is not null and is passed over,
        // so its line keeps its placeholder.
        if (row.key.isNull())
            return row.id;
    }
    // Every function keeps at least one row (the constructor gives one and removeRow refuses the
    // last), so last() is valid. The new row goes right after it.
    return cloneRow(functionRows.at(function).last().id);
}

BindingId HotkeysModel::cloneRow(BindingId id)
{
    const auto cloneIn = [&](QVector<Binding>& rows) -> BindingId {
        for (int i = 0; i < rows.size(); ++i) {
            if (rows.at(i).id == id) {
                // The copy keeps the function or command text but gets a fresh id, no key, no
                // origin and User as source.
                Binding copy{++lastId,         rows.at(i).function, rows.at(i).command,
                             KeyCombination(), BindingSource::User, nullptr};
                rows.insert(i + 1, copy);
                return copy.id;
            }
        }
        return 0;
    };
    const Binding* row = find(id);
    if (!row)
        return 0;
    return row->isCommand() ? cloneIn(commandRows) : cloneIn(functionRows[row->function]);
}

bool HotkeysModel::removeRow(BindingId id)
{
    const Binding* row = find(id);
    if (!row)
        return false;
    QVector<Binding>& rows = row->isCommand() ? commandRows : functionRows[row->function];
    // Commands may all go, but a function's only row stays, so every function keeps a row.
    if (!row->isCommand() && rows.size() < 2)
        return false;
    // Runs while row still refers to the live element, before the erase invalidates it.
    keepFreedKeyOff(*row);
    keysChanged();
    rows.erase(std::find_if(rows.begin(), rows.end(), [&](const Binding& b) { return b.id == id; }));
    return true;
}

bool HotkeysModel::toBytes(bool userFile, QByteArray* bytes, QString* reason,
                           Placeholders* placeholders) const
{
    HotkeysWriter writer(this);
    if (!writer.write(userFile, bytes, reason))
        return false;
    // Filled only when the write succeeded.
    if (placeholders)
        *placeholders = writer.placeholders();
    return true;
}

void HotkeysModel::givePlaceholders(const Placeholders& placeholders)
{
    for (auto it = placeholders.cbegin(); it != placeholders.cend(); ++it) {
        if (Binding* row = findMutable(it.key())) {
            row->key = it.value();
            row->source = BindingSource::User;
        }
    }
}

QSet<BindingId> HotkeysModel::rowsDifferingFromSystem() const
{
    QHash<KeyCombination, int> functionOf;
    // When the system file binds one key to two functions, the one read later wins in this map.
    for (auto it = systemBindings.cbegin(); it != systemBindings.cend(); ++it) {
        for (const Binding& given : it.value())
            functionOf.insert(given.key, it.key());
    }
    QHash<KeyCombination, QString> commandOf;
    QStringList keyless;
    for (const Binding& given : systemCommands) {
        if (given.hasKey())
            commandOf.insert(given.key, given.command);
        else
            keyless << given.command;
    }
    QSet<BindingId> differing;
    for (const Binding* row : rows()) {
        bool given = false;
        // commandOf.contains is needed besides the value, or a row with an empty command would
        // match the empty default for a key the system file does not bind. For functions, the
        // default -1 never equals a row's index.
        if (row->hasKey())
            given = row->isCommand()
                        ? commandOf.value(row->key, QString()) == row->command && commandOf.contains(row->key)
                        : functionOf.value(row->key, -1) == row->function;
        else if (row->isCommand())
            given = keyless.removeOne(row->command);
        else
            given = !systemBindings.contains(row->function);
        if (!given)
            differing.insert(row->id);
    }
    return differing;
}
