/*
 * Turns binding lists, from JSON or from another hotkeys file, into Items that carry every problem
 * found while reading, then plans or applies them against a HotkeysModel. Planning settles refused
 * items and items sharing a key with an earlier one first, and judges the rest alone against the
 * current rows with against(). Applying keeps only applicable items, takes the user's lines of
 * reset keys out by writing the bindings to bytes and reading them back, records each key's holder
 * once, and only then changes rows in list order. One table of state words serves both reading and
 * naming states.
 */
#include "bindinglist.h"

#include "entryremoval.h"
#include "hotkeyscheck.h"
#include "hotkeysfile.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace {

using Item = BindingList::Item;
using State = BindingList::State;
using Outcome = BindingList::Outcome;
using Planned = BindingList::Planned;

// Reading uses value() with Present as the fallback and contains() to check a word; stateName()
// uses key() to look the other way, so the four words are spelled only here.
const QHash<QString, State>& stateWords()
{
    static const QHash<QString, State> words{{"present", State::Present},
                                             {"absent", State::Absent},
                                             {"reset", State::Reset},
                                             {"disabled", State::Disabled}};
    return words;
}

// Whether the bytes are UTF-8 throughout: JSON is, and a list that is not would have its
// commands' bytes replaced silently.
bool isUtf8(const QByteArray& bytes)
{
    // Invalid sequences decode to replacement characters, which encode to other bytes, so the
    // round trip differs exactly when the input was not valid UTF-8.
    return QString::fromUtf8(bytes).toUtf8() == bytes;
}

// What is wrong with the item's target, once its key and state are known to be sound.
QString targetProblemOf(const Item& item)
{
    // Only a present item's target is judged; absent, reset and disabled items get no target
    // problem, whatever target they give.
    if (item.state != State::Present)
        return QString();
    // The target as given: nothing is trimmed or folded, so what set refuses is refused.
    if (item.target.isEmpty())
        return BindingList::tr("a present binding needs a target");
    // A target with this prefix is taken as a function name, as apply() does with
    // rowForFunction(), so a keyless item may only name a command.
    if (item.isKeyless() && item.target.startsWith(QLatin1String("ZEMWM_")))
        return BindingList::tr("a function needs a key; only a command can be without one");
    return targetProblem(item.target);
}

// Every field is read even when it has the wrong type, so an item with problems still shows what
// it gave.
Item readItem(const QJsonValue& value)
{
    Item item;
    if (!value.isObject()) {
        item.problems << BindingList::tr("is no object of key, target and state");
        return item;
    }
    const QJsonObject object = value.toObject();
    // Each unknown field adds its own problem, and reading goes on.
    for (const QString& field : object.keys()) {
        if (field != QLatin1String("key") && field != QLatin1String("target") &&
            field != QLatin1String("state"))
            item.problems << BindingList::tr("unknown field \"%1\"").arg(printableText(field));
    }
    const QJsonValue key = object.value(QLatin1String("key"));
    const QJsonValue target = object.value(QLatin1String("target"));
    const QJsonValue state = object.value(QLatin1String("state"));
    item.typed = key.toString();
    item.key = KeyCombination::fromTyped(item.typed);
    item.target = target.toString();
    item.state = stateWords().value(state.toString(), State::Present);
    if (!key.isString())
        item.problems << BindingList::tr("the key must be a string");
    else if (item.key.isNull() && !item.isKeyless())
        item.problems << BindingList::tr("cannot read the key \"%1\"").arg(printableText(item.typed));
    // A missing target is allowed, as absent, reset and disabled items need none.
    if (!target.isUndefined() && !target.isString())
        item.problems << BindingList::tr("the target must be a string");
    // A state is one of four words; anything else (a misspelt one, null, false) is no default.
    if (!state.isUndefined() && !stateWords().contains(state.toString()))
        item.problems << (state.isString()
                              ? BindingList::tr("unknown state \"%1\"").arg(printableText(state.toString()))
                              : BindingList::tr("the state must be present, absent, reset or disabled"));
    // The target is judged only once key and state are sound, so no target problem rests on a
    // misread state.
    if (item.problems.isEmpty()) {
        const QString problem = targetProblemOf(item);
        if (!problem.isEmpty())
            item.problems << problem;
    }
    return item;
}

// What an item wants of its key, as a conflict names it.
QString wantOf(const Item& item)
{
    // A conflict names a present item by its target and any other by its state's word, such as
    // "absent".
    return item.state == State::Present ? item.target : BindingList::stateName(item.state);
}

bool hasKeylessCommand(const HotkeysModel& bindings, const QString& command)
{
    const QVector<Binding>& rows = bindings.commands();
    return std::any_of(rows.cbegin(), rows.cend(),
                       [&](const Binding& row) { return !row.hasKey() && row.command == command; });
}

// Only a disable from the user's file counts; one the system file gives is not the user's line.
bool userDisables(const HotkeysModel& bindings, const KeyCombination& key)
{
    const QVector<DisabledKey>& off = bindings.disabledEntries();
    return std::any_of(off.cbegin(), off.cend(),
                       [&](const DisabledKey& d) { return d.key == key && d.source == BindingSource::User; });
}

// The item alone against the bindings as they are; `rows` finds their rows by identity.
Planned against(const HotkeysModel& bindings, const QHash<BindingId, const Binding*>& rows, const Item& item)
{
    // Example: a present item for ctrl+t with target "xterm", whose key is held by a row with
    // another target, plans Replaces and names that row as holder; held by an "xterm" row it plans
    // Same. An absent item on a held key plans New and keeps the holder to tell what the freed key
    // did.
    Planned planned;
    if (item.isKeyless()) {
        // Same when a keyless row of that command exists already, otherwise New.
        planned.outcome = hasKeylessCommand(bindings, item.target) ? Outcome::Same : Outcome::New;
        return planned;
    }
    const Binding* held = rows.value(bindings.holderOf(item.key));
    const bool holds = held && BindingList::targetOf(*held) == item.target;
    // The holder is named only when it differs from the item's target.
    if (held && !holds) {
        planned.holder = BindingList::targetOf(*held);
        planned.holderId = held->id;
    }
    switch (item.state) {
    case State::Present:
        planned.outcome = holds ? Outcome::Same : held ? Outcome::Replaces : Outcome::New;
        break;
    case State::Absent:
        planned.outcome = held ? Outcome::New : Outcome::Same;
        break;
    case State::Disabled:
        planned.outcome = !held && userDisables(bindings, item.key) ? Outcome::Same : Outcome::New;
        break;
    // A reset changes something only where the user has a line for the key: a user-source holder
    // or a user disable. It takes no key from a named binding, so no holder is kept.
    case State::Reset: {
        const bool usersLine =
            (held && held->source == BindingSource::User) || userDisables(bindings, item.key);
        planned.outcome = usersLine ? Outcome::New : Outcome::Same;
        planned.holder.clear();
        planned.holderId = 0;
        break;
    }
    }
    if (planned.outcome == Outcome::New && !held)
        planned.holder.clear();
    return planned;
}

// The user's lines of the reset keys taken out, and the rest read again.
void resetKeys(HotkeysModel& bindings, const QSet<KeyCombination>& keys, bool userFile,
               const QByteArray& systemBytes)
{
    QByteArray bytes;
    QString reason;
    // Nothing changes when there is no reset key or the bindings cannot be written out as bytes.
    if (keys.isEmpty() || !bindings.toBytes(userFile, &bytes, &reason))
        return;
    // The bytes are read again over the system file, so a reset key falls back to what the system
    // file gives.
    bindings.loadBytes(withoutEntriesOfKeys(bytes, keys), systemBytes, userFile);
}

} // namespace

// `seen` maps a key to its index in `kept`, so a later item overwrites the earlier in place.
// Example: A ctrl+a, B ctrl+b, C ctrl+a gives C, B. Keyless items are each kept, never merged.
QVector<BindingList::Item> BindingList::applicable(const QVector<Item>& items)
{
    QVector<Item> kept;
    QHash<KeyCombination, int> seen;
    for (const Item& item : items) {
        if (!item.problems.isEmpty())
            continue;
        if (item.isKeyless()) {
            kept << item;
            continue;
        }
        const int earlier = seen.value(item.key, -1);
        if (earlier >= 0) {
            kept[earlier] = item;
            continue;
        }
        seen.insert(item.key, kept.size());
        kept << item;
    }
    return kept;
}

bool BindingList::fromJson(const QByteArray& json, QVector<Item>* items, QString* reason)
{
    if (!isUtf8(json)) {
        *reason = tr("the list is not UTF-8 text");
        return false;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        *reason = tr("the list is no JSON: %1 at byte %2").arg(error.errorString()).arg(error.offset);
        return false;
    }
    if (!document.isArray()) {
        *reason = tr("the list is no JSON array of bindings");
        return false;
    }
    // The items are cleared only once the bytes are known to be a JSON array, so every failure
    // leaves them as they were.
    items->clear();
    const QJsonArray array = document.array();
    for (const QJsonValue& value : array)
        *items << readItem(value);
    return true;
}

// The file is read alone, exported with every binding and read back as JSON, so its entries pass
// the same item rules as a list; keys no spelling carries are dropped by the export. The export
// writes a JSON array, so the JSON reason is not passed on.
bool BindingList::fromHotkeysFile(const QByteArray& bytes, QVector<Item>* items, QString* reason)
{
    HotkeysModel alone;
    if (!alone.loadBytes(bytes, QByteArray(), false)) {
        *reason = tr("no [ShortCutKeys] section");
        return false;
    }
    QString jsonReason;
    return fromJson(exportList(alone, HotkeysModel(), true), items, &jsonReason);
}

// Example: ctrl+a present "xterm" then ctrl+a absent gives both Conflict, the second naming
// "xterm" and the first "absent". A later item is compared only with the first for its key, and
// the first's holder is set only by the first conflict.
QVector<BindingList::Planned> BindingList::plan(const HotkeysModel& bindings, const QVector<Item>& items)
{
    QVector<Planned> planned(items.size());
    QVector<bool> decided(items.size(), false);
    QHash<KeyCombination, int> first;
    for (int i = 0; i < items.size(); ++i) {
        const Item& item = items.at(i);
        if (!item.problems.isEmpty()) {
            planned[i].outcome = Outcome::Refused;
            planned[i].reason = item.problems.join(QLatin1String("; "));
            decided[i] = true;
            continue;
        }
        // Keyless items never conflict; against() judges them later.
        if (item.isKeyless())
            continue;
        const int earlier = first.value(item.key, -1);
        if (earlier < 0) {
            first.insert(item.key, i);
            continue;
        }
        const Item& other = items.at(earlier);
        decided[i] = true;
        if (other.state == item.state && other.target == item.target) {
            // A repeat: once the earlier item is applied, it is so.
            planned[i].outcome = Outcome::Same;
            continue;
        }
        planned[i] = Planned{Outcome::Conflict, wantOf(other), 0, QString()};
        if (planned.at(earlier).outcome != Outcome::Conflict) {
            planned[earlier] = Planned{Outcome::Conflict, wantOf(item), 0, QString()};
            decided[earlier] = true;
        }
    }
    // Rows are indexed once by id, so against() finds each holder without scanning.
    QHash<BindingId, const Binding*> rows;
    for (const Binding* row : bindings.rows())
        rows.insert(row->id, row);
    for (int i = 0; i < items.size(); ++i) {
        if (!decided.at(i))
            planned[i] = against(bindings, rows, items.at(i));
    }
    return planned;
}

void BindingList::apply(HotkeysModel& bindings, const QVector<Item>& items, bool userFile,
                        const QByteArray& systemBytes)
{
    const QVector<Item> kept = applicable(items);
    QSet<KeyCombination> resets;
    for (const Item& item : kept) {
        if (item.state == State::Reset)
            resets.insert(item.key);
    }
    // Resets run before holders are found, so the holders are those after the reset.
    resetKeys(bindings, resets, userFile, systemBytes);
    // The holders as they are before any item: each key is one item's alone, so no item moves
    // another's key, and finding them once keeps a long list from reading every row each time.
    QVector<BindingId> heldBy;
    heldBy.reserve(kept.size());
    for (const Item& item : kept)
        heldBy << (item.isKeyless() ? 0 : bindings.holderOf(item.key));
    for (int i = 0; i < kept.size(); ++i) {
        const Item& item = kept.at(i);
        const Binding* held = bindings.find(heldBy.at(i));
        switch (item.state) {
        case State::Present:
            if (item.isKeyless()) {
                if (!hasKeylessCommand(bindings, item.target))
                    bindings.addCommand(item.target);
                break;
            }
            // A key already held by the item's target needs nothing.
            if (held && targetOf(*held) == item.target)
                break;
            if (held)
                bindings.takeKey(held->id);
            // A function target gives the key to that function's row; any other target is a
            // command, and the new row addCommand() returns gets the key.
            bindings.setKey(item.target.startsWith(QLatin1String("ZEMWM_"))
                                ? bindings.rowForFunction(item.target)
                                : bindings.addCommand(item.target),
                            item.key);
            break;
        case State::Absent:
        case State::Disabled:
            // The holder's row is removed; where removeRow() returns false, only its key is
            // cleared.
            if (held && !bindings.removeRow(held->id))
                bindings.clearKey(held->id);
            if (item.state == State::Disabled)
                bindings.disableKey(item.key);
            break;
        // Reset items were applied by resetKeys() before this loop.
        case State::Reset:
            break;
        }
    }
}

QString BindingList::targetOf(const Binding& binding)
{
    // A function row's `function` is an index into functionNames().
    return binding.isCommand() ? binding.command : HotkeysModel::functionNames().at(binding.function);
}

QString BindingList::outcomeName(Outcome outcome)
{
    switch (outcome) {
    case Outcome::New:
        return QStringLiteral("new");
    case Outcome::Same:
        return QStringLiteral("same");
    case Outcome::Replaces:
        return QStringLiteral("replaces");
    case Outcome::Conflict:
        return QStringLiteral("conflict");
    // Refused falls through to the return below, so every outcome gets a word.
    case Outcome::Refused:
        break;
    }
    return QStringLiteral("refused");
}

QString BindingList::stateName(State state)
{
    return stateWords().key(state);
}
