#include "bindinglist.h"

#include "functioncatalogue.h"
#include "hotkeysfile.h"
#include "hotkeyslines.h"
#include "keyforms.h"

#include <QSet>

// What --exclusive makes of a user's file: the system file's bindings and the list's, nothing
// else of the user's.

namespace {

using Item = BindingList::Item;
using State = BindingList::State;

// What the entry of an item is to say, as the file says it.
QByteArray valueOf(const Item& item)
{
    if (item.state != State::Present)
        return "Disable";
    return item.target.toLocal8Bit();
}

// What the user's own file is to hold under --exclusive: the value of each key the list needs
// a line for, and the commands it wants without a key.
struct Wanted
{
    QHash<KeyCombination, QByteArray> values;
    QStringList keyless;
};

// The items that need a line of the user's over the system file, and what those lines say: the
// system file gives the rest already (a key it switches off too).
QVector<Item> neededOverSystem(const QVector<Item>& items, const QByteArray& systemBytes, Wanted* wanted)
{
    HotkeysModel system;
    system.loadBytes(emptyHotkeysFile, systemBytes, true);
    QStringList systemKeyless;
    for (const Binding& row : system.commands()) {
        if (!row.hasKey())
            systemKeyless << row.command;
    }
    QVector<Item> needed;
    for (const Item& item : BindingList::applicable(items)) {
        if (item.isKeyless()) {
            if (!systemKeyless.removeOne(item.target)) {
                wanted->keyless << item.target;
                needed << item;
            }
            continue;
        }
        const Binding* given = system.find(system.holderOf(item.key));
        const bool systemGivesIt =
            given && item.state == State::Present && BindingList::targetOf(*given) == item.target;
        const bool needsLine = (item.state == State::Disabled && !system.isDisabled(item.key)) ||
                               (item.state == State::Absent && given) ||
                               (item.state == State::Present && !systemGivesIt);
        if (needsLine) {
            wanted->values.insert(item.key, valueOf(item));
            needed << item;
        }
    }
    return needed;
}

// The file's entries that the list wants as they are (of several lines for one key, the first
// that says it; a keyless line for each command wanted without a key), and those of functions
// this program does not know; every other entry of [ShortCutKeys] goes.
QByteArray keepingOnly(const QByteArray& bytes, const Wanted& wanted)
{
    const HotkeysLines lines(bytes);
    QByteArray result;
    QSet<KeyCombination> stayed;
    QStringList keyless = wanted.keyless;
    int from = 0;
    for (const HotkeysLine& line : lines.lines()) {
        if (line.kind != HotkeysLine::Entry || !lines.isHotkeysSection(line.section))
            continue;
        const KeyCombination identity = KeyCombination::fromFile(line.key);
        const QByteArray value = unquoted(line.value);
        if (value.startsWith("ZEMWM_") && catalogueFunctionIndex(QString::fromLatin1(value)) < 0)
            continue;
        const bool kept = identity.isPlaceholder()
                              ? keyless.removeOne(QString::fromLocal8Bit(value))
                              : wanted.values.value(identity) == value && !stayed.contains(identity);
        if (kept) {
            stayed.insert(identity);
            continue;
        }
        result += lines.span(from, line.start);
        from = line.end;
    }
    return result + bytes.mid(from);
}

} // namespace

QByteArray BindingList::exclusiveFile(const QByteArray& userBytes, const QByteArray& systemBytes,
                                      const QVector<Item>& items, QVector<Item>* needed)
{
    Wanted wanted;
    *needed = neededOverSystem(items, systemBytes, &wanted);
    return keepingOnly(userBytes, wanted);
}
