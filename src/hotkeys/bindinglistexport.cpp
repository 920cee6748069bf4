#include "bindinglist.h"

#include <QHash>
#include <QSet>

// A list of the bindings, as export writes it.

namespace {

using State = BindingList::State;

// The key as a list gives it, in a spelling that reads back as this key: the typed one where it
// does, else the file's; empty for a key no spelling carries.
QString listKey(const KeyCombination& key)
{
    const QString typed = key.typed();
    if (KeyCombination::fromTyped(typed) == key)
        return typed;
    const QString file = QString::fromLocal8Bit(key.file());
    return KeyCombination::fromTyped(file) == key ? file : QString();
}

// A string as JSON writes it.
void appendString(QByteArray& json, const QString& text)
{
    json += '"';
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u == '"' || u == '\\') {
            json += '\\';
            json += char(u);
        } else if (u == '\n') {
            json += "\\n";
        } else if (u == '\t') {
            json += "\\t";
        } else if (u < 0x20 || u == 0x7f) {
            json += "\\u00";
            json += QByteArray::number(u, 16).rightJustified(2, '0');
        } else if (u < 0x80) {
            json += char(u);
        } else {
            json += QString(c).toUtf8();
        }
    }
    json += '"';
}

// One item of the list, as an object with its members in name order; written by hand, as
// building JSON objects of ten thousand items took longer than all else an export does.
void appendEntry(QByteArray& json, const QString& key, const QString& target, State state)
{
    json += json.size() > 1 ? ",\n    {\n        \"key\": " : "\n    {\n        \"key\": ";
    appendString(json, key);
    json += ",\n        \"state\": ";
    appendString(json, BindingList::stateName(state));
    if (state == State::Present) {
        json += ",\n        \"target\": ";
        appendString(json, target);
    }
    json += "\n    }";
}

// What bindings do with keys, as a list's items name them.
struct KeyView
{
    QVector<QPair<KeyCombination, QString>> bound; // in the rows' order
    QHash<KeyCombination, QString> targetOf;
    QVector<KeyCombination> off;
    QSet<KeyCombination> isOff;
    QStringList keyless; // commands without a key

    explicit KeyView(const HotkeysModel& bindings)
    {
        for (const Binding* row : bindings.rows()) {
            if (row->hasKey()) {
                bound << qMakePair(row->key, BindingList::targetOf(*row));
                targetOf.insert(row->key, bound.last().second);
            } else if (row->isCommand()) {
                keyless << row->command;
            }
        }
        for (const DisabledKey& d : bindings.disabledEntries()) {
            if (!isOff.contains(d.key)) {
                off << d.key;
                isOff.insert(d.key);
            }
        }
    }
};

} // namespace

QByteArray BindingList::exportList(const HotkeysModel& bindings, const HotkeysModel& system, bool all,
                                   QStringList* leftOut, int* count)
{
    const KeyView view(bindings);
    const KeyView given(system);
    QByteArray list = "[";
    int items = 0;
    const auto add = [&](const KeyCombination& key, const QString& target, State state) {
        const QString text = key.isNull() ? QString() : listKey(key);
        if (!key.isNull() && text.isEmpty()) {
            if (leftOut)
                *leftOut << QString::fromLocal8Bit(key.file());
            return;
        }
        appendEntry(list, text, target, state);
        ++items;
    };
    for (const auto& binding : view.bound) {
        const auto systemBinding = given.targetOf.constFind(binding.first);
        if (all || systemBinding == given.targetOf.cend() || *systemBinding != binding.second)
            add(binding.first, binding.second, State::Present);
    }
    // A command the system file also has without a key is no change of the user's; each of the
    // system's keyless lines answers for one of the user's.
    QStringList systemKeyless = all ? QStringList() : given.keyless;
    for (const QString& command : view.keyless) {
        if (!systemKeyless.removeOne(command))
            add(KeyCombination(), command, State::Present);
    }
    for (const KeyCombination& key : view.off) {
        if (all)
            add(key, QString(), State::Disabled);
        // Apply-set writes a Disable line for a freed key the system file binds.
        else if (!given.isOff.contains(key))
            add(key, QString(), given.targetOf.contains(key) ? State::Absent : State::Disabled);
    }
    if (count)
        *count = items;
    return list + (items ? "\n]\n" : "]\n");
}
