#include "keyboardmapmodel.h"

#include "keyforms.h"
#include "zemkeyserver.h"
#include "zemmodifiers.h"

#include <QCoreApplication>
#include <QKeySequence>

#include <xkbcommon/xkbcommon-keysyms.h>

namespace {

struct Place
{
    int keycode;
    double x;
    double y;
    double width;
    double height;
};

// A PC keyboard of 105 keys (ISO), by evdev key codes as X numbers them.
const QVector<Place>& pc105()
{
    static const QVector<Place> places = [] {
        QVector<Place> keys;
        const auto row = [&](double y, double x, std::initializer_list<int> codes, double width = 1) {
            for (int code : codes) {
                keys.append({code, x, y, width, 1});
                x += width;
            }
        };
        // The function row.
        row(0, 0, {9});
        row(0, 2, {67, 68, 69, 70});
        row(0, 6.5, {71, 72, 73, 74});
        row(0, 11, {75, 76, 95, 96});
        row(0, 15.25, {107, 78, 127});
        // The number row and the letters.
        row(1.5, 0, {49, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21});
        keys.append({22, 13, 1.5, 2, 1});
        keys.append({23, 0, 2.5, 1.5, 1});
        row(2.5, 1.5, {24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35});
        keys.append({36, 13.75, 2.5, 1.25, 2});
        keys.append({66, 0, 3.5, 1.75, 1});
        row(3.5, 1.75, {38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 51});
        keys.append({50, 0, 4.5, 1.25, 1});
        row(4.5, 1.25, {94, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61});
        keys.append({62, 12.25, 4.5, 2.75, 1});
        row(5.5, 0, {37, 133, 64}, 1.25);
        keys.append({65, 3.75, 5.5, 6.25, 1});
        row(5.5, 10, {108, 134, 135, 105}, 1.25);
        // The navigation block and the arrows.
        row(1.5, 15.25, {118, 110, 112});
        row(2.5, 15.25, {119, 115, 117});
        row(4.5, 16.25, {111});
        row(5.5, 15.25, {113, 116, 114});
        // The keypad.
        row(1.5, 18.5, {77, 106, 63, 82});
        row(2.5, 18.5, {79, 80, 81});
        keys.append({86, 21.5, 2.5, 1, 2});
        row(3.5, 18.5, {83, 84, 85});
        row(4.5, 18.5, {87, 88, 89});
        keys.append({104, 21.5, 4.5, 1, 2});
        keys.append({90, 18.5, 5.5, 2, 1});
        keys.append({91, 20.5, 5.5, 1, 1});
        return keys;
    }();
    return places;
}

bool isModifierKey(quint32 keysym)
{
    switch (keysym) {
    case XKB_KEY_Shift_L:
    case XKB_KEY_Shift_R:
    case XKB_KEY_Control_L:
    case XKB_KEY_Control_R:
    case XKB_KEY_Alt_L:
    case XKB_KEY_Alt_R:
    case XKB_KEY_Meta_L:
    case XKB_KEY_Meta_R:
    case XKB_KEY_Super_L:
    case XKB_KEY_Super_R:
    case XKB_KEY_Hyper_L:
    case XKB_KEY_Hyper_R:
    case XKB_KEY_Caps_Lock:
    case XKB_KEY_Shift_Lock:
    case XKB_KEY_Num_Lock:
    case XKB_KEY_ISO_Level3_Shift:
    case XKB_KEY_ISO_Level5_Shift:
    case XKB_KEY_Mode_switch:
        return true;
    default:
        return false;
    }
}

// A keysym that types a character: alone, the recorder takes it for typing.
bool isCharacter(quint32 keysym)
{
    return (keysym >= 0x20 && keysym <= 0x7e) || (keysym >= 0xa0 && keysym <= 0xff) ||
           (keysym >= 0x100 && keysym < 0xfe00) || (keysym & 0xff000000) == 0x01000000 ||
           (keysym >= XKB_KEY_KP_Space && keysym <= XKB_KEY_KP_9 && keysym != XKB_KEY_KP_Enter &&
            keysym != XKB_KEY_KP_Tab);
}

// Shift stays part of a letter's or a named key's combination; with a symbol it only chooses
// the symbol, as the recorder records it.
bool shiftStaysModifier(const ZemKeyboard::Levels& levels)
{
    if (!isCharacter(levels.plain) || levels.plain == XKB_KEY_space)
        return true;
    return levels.shifted == 0 || levels.shifted == levels.plain ||
           QChar(levels.plain).toUpper() == QChar(levels.shifted);
}

} // namespace

KeyboardMapModel::KeyboardMapModel()
{
    for (const Place& place : pc105()) {
        Key key;
        key.keycode = place.keycode;
        key.place = QRectF(place.x, place.y, place.width, place.height);
        all.append(key);
    }
}

QSizeF KeyboardMapModel::extent()
{
    return QSizeF(22.5, 6.5);
}

QVector<int> KeyboardMapModel::keycodes()
{
    QVector<int> codes;
    for (const Place& place : pc105())
        codes << place.keycode;
    return codes;
}

void KeyboardMapModel::setLayout(const QHash<int, ZemKeyboard::Levels>& levels)
{
    layout = levels;
}

void KeyboardMapModel::setModifiers(int modifiers)
{
    held = modifiers;
}

void KeyboardMapModel::setHeldElsewhere(const QSet<KeyCombination>& combinations)
{
    elsewhere = combinations;
}

KeyCombination KeyboardMapModel::combinationOf(int keycode, int modifiers) const
{
    const ZemKeyboard::Levels levels = layout.value(keycode);
    if (!levels.plain || isModifierKey(levels.plain))
        return KeyCombination();
    const bool shifted = modifiers & ZemShift;
    quint32 keysym = levels.plain;
    int kept = modifiers;
    if (shifted && !shiftStaysModifier(levels)) {
        keysym = levels.shifted;
        kept &= ~ZemShift;
    }
    const bool withModifier = kept & (ZemCtrl | ZemAlt | ZemSuper);
    if (!withModifier && isCharacter(keysym))
        return KeyCombination();
    return KeyCombination::fromTyped(
        QString::fromLatin1(zemModifierPrefix(kept) + ZemKeyServer::nameOfKeysym(keysym)));
}

void KeyboardMapModel::update(const HotkeysModel& bindings,
                              const std::function<QString(const Binding&)>& actionOf)
{
    // Every binding by its key, once: the keys are many, and so may the bindings be.
    QHash<KeyCombination, const Binding*> holders;
    for (const Binding* row : bindings.rows()) {
        if (row->hasKey())
            holders.insert(row->key, row);
    }
    for (Key& key : all) {
        const ZemKeyboard::Levels levels = layout.value(key.keycode);
        const bool symbol = (held & ZemShift) && !shiftStaysModifier(levels);
        key.label = ZemKeyboard::capLabel(symbol ? levels.shifted : levels.plain);
        if (!levels.plain)
            key.label.clear();
        key.key = combinationOf(key.keycode, held);
        key.holder = 0;
        key.action.clear();
        key.combination.clear();
        if (key.key.isNull()) {
            key.state = State::NotAShortcut;
            continue;
        }
        key.combination = key.key.shown();
        if (const Binding* holder = holders.value(key.key)) {
            key.state = holder->source == BindingSource::System ? State::System : State::User;
            key.holder = holder->id;
            key.action = actionOf(*holder);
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
    return tr("no shortcut alone");
}
