/*
 * Places the keys of a 105-key PC keyboard and, on update, works out for the held modifiers what
 * each key's cap shows, which combination the recorder would record, and what binds it. The
 * setters only store the keymap, group, modifiers, keys held elsewhere and marks; keys() reflects
 * them only after update runs again. keysymOf and combinationGroup form the shared path: the first
 * picks the plain or shifted level and drops Shift where it only chose a symbol, and the second
 * picks the group a combination is read from.
 */
#include "keyboardmapmodel.h"

#include "keycaps.h"
#include "keyforms.h"
#include "zemkeyserver.h"
#include "zemmodifiers.h"

#include <QCoreApplication>
#include <QKeySequence>

#include <xkbcommon/xkbcommon-keysyms.h>

namespace {

// Shift stays part of a letter's or a named key's combination; with a symbol it only chooses
// the symbol, as the recorder records it.
bool shiftStaysModifier(quint32 plain, quint32 shifted)
{
    // Example: a key typing "1" and "!" drops Shift, because "!" is not the upper case of "1". A
    // key typing "a" and "A" keeps Shift. Space, and keys that type no character, always keep it.
    if (!typesCharacter(plain) || plain == XKB_KEY_space)
        return true;
    return shifted == 0 || shifted == plain || QChar(plain).toUpper() == QChar(shifted);
}

// A keysym of Latin characters or a named key: what Qt takes a shortcut's key from.
bool isLatinOrNamed(quint32 keysym)
{
    return (keysym > 0 && keysym < 0x100) || (keysym >= 0xfd00 && keysym <= 0xffff) || keysym >= 0x10000000;
}

} // namespace

KeyboardMapModel::KeyboardMapModel()
{
    // Keys start with only a keycode and a place; labels, combinations and states come from
    // update.
    for (const KeyPlace& place : pc105Keys()) {
        Key key;
        key.keycode = place.keycode;
        key.place = place.place;
        all.append(key);
    }
}

QSizeF KeyboardMapModel::extent()
{
    return pc105Extent();
}

QVector<int> KeyboardMapModel::keycodes()
{
    QVector<int> codes;
    for (const KeyPlace& place : pc105Keys())
        codes << place.keycode;
    return codes;
}

void KeyboardMapModel::setKeymap(const ZemKeymap& keymap)
{
    map = keymap;
    // The shown group is kept unless the new keymap lacks it. Example: group 2 shown and a keymap
    // of two groups gives group 0. With qMax, a keymap of no groups also leaves group 0.
    if (shownGroup >= qMax(1, map.groupCount()))
        shownGroup = 0;
}

void KeyboardMapModel::setGroup(int group)
{
    // Negative or out-of-range groups, and any group under a keymap of no groups, give 0.
    shownGroup = group >= 0 && group < map.groupCount() ? group : 0;
}

void KeyboardMapModel::setModifiers(int modifiers)
{
    held = modifiers;
}

void KeyboardMapModel::setHeldElsewhere(const QSet<KeyCombination>& combinations)
{
    elsewhere = combinations;
}

quint32 KeyboardMapModel::keysymOf(int keycode, int group, int modifiers, int* kept) const
{
    // Only levels 0 and 1 are read: Shift alone can choose the level, and other modifiers never
    // change the keysym.
    const quint32 plain = map.keysym(keycode, group, 0);
    const quint32 shifted = map.keysym(keycode, group, 1);
    *kept = modifiers;
    if ((modifiers & ZemShift) && !shiftStaysModifier(plain, shifted)) {
        *kept &= ~ZemShift;
        return shifted;
    }
    return plain;
}

int KeyboardMapModel::combinationGroup(int keycode) const
{
    // Example: a key typing a Cyrillic letter in group 0 and "e" in group 1 takes its combination
    // from group 1. When no group qualifies, the shown group is used.
    for (int group = 0; group < map.groupCount(); ++group) {
        if (isLatinOrNamed(map.keysym(keycode, group, 0)))
            return group;
    }
    return shownGroup;
}

KeyCombination KeyboardMapModel::combinationOf(int keycode, int modifiers) const
{
    int kept = 0;
    const quint32 keysym = keysymOf(keycode, combinationGroup(keycode), modifiers, &kept);
    if (!keysym || isModifierKeysym(keysym))
        return KeyCombination();
    // Example: Shift with the "1" key keeps no modifier and types "!", so the result is null. With
    // Ctrl held as well, Ctrl stays and the combination names "!".
    const bool withModifier = kept & (ZemCtrl | ZemAlt | ZemSuper);
    if (!withModifier && typesCharacter(keysym))
        return KeyCombination();
    return KeyCombination::fromTyped(
        QString::fromLatin1(zemModifierPrefix(kept) + ZemKeyServer::nameOfKeysym(keysym)));
}

int KeyboardMapModel::modifiersShowing(const KeyCombination& key) const
{
    const QVector<ZemKeymap::Place> places = map.placesTyping(key.keysym());
    const int withShift = key.modifiers() | ZemShift;
    // Only the first place typing the keysym is tried, and only when that place is on the shifted
    // level. Shift is added when that key with Shift held gives back exactly this combination.
    if (!places.isEmpty() && places.first().level == 1 &&
        combinationOf(places.first().keycode, withShift) == key)
        return withShift;
    return key.modifiers();
}

void KeyboardMapModel::update(const HotkeysModel& bindings,
                              const std::function<QString(const Binding&)>& actionOf,
                              const std::function<bool(BindingId)>& hasProblem)
{
    // Every binding by its key, once: the keys are many, and so may the bindings be.
    QHash<KeyCombination, const Binding*> holders;
    for (const Binding* row : bindings.rows()) {
        // A key held by several rows maps to the last one rows() yields, because insert replaces.
        if (row->hasKey())
            holders.insert(row->key, row);
    }
    for (Key& key : all) {
        int kept = 0;
        const quint32 shown = keysymOf(key.keycode, shownGroup, held, &kept);
        key.label = ZemKeymap::capLabel(shown);
        if (key.label.isEmpty() && shown)
            key.label = capName(shown);
        key.name = shown && !typesCharacter(shown) ? capName(shown) : key.label;
        key.shortLabel = capSymbol(shown);
        if (key.shortLabel.isEmpty())
            key.shortLabel = key.label;
        key.key = combinationOf(key.keycode, held);
        key.holder = 0;
        key.action.clear();
        key.combination.clear();
        key.problem = false;
        // What the key gives in each group, the recorder's group first: the window manager
        // answers to any of them, and to a bare character too.
        QVector<KeyCombination> gives;
        // Group -1 stands for the recorder's group, so its combination is tried first. Unlike
        // combinationOf, bare characters are kept here, so a bound bare letter still finds its
        // binding.
        for (int group = -1; group < map.groupCount(); ++group) {
            const quint32 keysym =
                keysymOf(key.keycode, group < 0 ? combinationGroup(key.keycode) : group, held, &kept);
            if (keysym && !isModifierKeysym(keysym))
                gives << KeyCombination::fromFile(zemModifierPrefix(kept) +
                                                  ZemKeyServer::nameOfKeysym(keysym));
        }
        const Binding* holder = nullptr;
        for (const KeyCombination& combination : qAsConst(gives)) {
            if ((holder = holders.value(combination))) {
                // The key then shows the binding's own combination even where the recorder would
                // record none, so its state is not NotAShortcut.
                key.key = holder->key;
                break;
            }
        }
        // Marks are worked out before the null check, so a key with no combination can still be
        // marked.
        key.marked = std::any_of(gives.cbegin(), gives.cend(),
                                 [this](const KeyCombination& c) { return marks.contains(c); });
        if (key.key.isNull()) {
            key.state = State::NotAShortcut;
            continue;
        }
        key.combination = key.key.shown();
        // Precedence: a binding, then a disabled key, then a key held elsewhere, then free. A
        // disabled key another program holds shows as Disabled. With hasProblem unset, problem
        // stays false.
        if (holder) {
            key.state = holder->source == BindingSource::System ? State::System : State::User;
            key.holder = holder->id;
            key.action = actionOf(*holder);
            key.problem = hasProblem && hasProblem(holder->id);
        } else if (bindings.isDisabled(key.key)) {
            key.state = State::Disabled;
        } else if (elsewhere.contains(key.key)) {
            key.state = State::HeldElsewhere;
        } else {
            key.state = State::Free;
        }
    }
}

QString KeyboardMapModel::stateText(State state)
{
    switch (state) {
    case State::Free:
        return tr("free");
    case State::User:
        return tr("bound by your file");
    case State::System:
        return tr("bound by the system file");
    case State::Disabled:
        return tr("switched off");
    case State::HeldElsewhere:
        return tr("held by another program");
    case State::NotAShortcut:
        break;
    }
    // NotAShortcut breaks out of the switch to this return.
    return tr("no shortcut alone");
}
