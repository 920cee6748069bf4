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
bool shiftStaysModifier(quint32 plain, quint32 shifted)
{
    if (!isCharacter(plain) || plain == XKB_KEY_space)
        return true;
    return shifted == 0 || shifted == plain || QChar(plain).toUpper() == QChar(shifted);
}

// Where the label of a named key is short of room: the symbols keyboards print.
QString symbolOf(quint32 keysym)
{
    static const QHash<quint32, QString> symbols{
        {XKB_KEY_BackSpace, QStringLiteral("⌫")}, {XKB_KEY_Tab, QStringLiteral("⇥")},
        {XKB_KEY_ISO_Left_Tab, QStringLiteral("⇤")}, {XKB_KEY_Return, QStringLiteral("⏎")},
        {XKB_KEY_KP_Enter, QStringLiteral("⏎")},  {XKB_KEY_Caps_Lock, QStringLiteral("⇪")},
        {XKB_KEY_Shift_L, QStringLiteral("⇧")},   {XKB_KEY_Shift_R, QStringLiteral("⇧")},
        {XKB_KEY_Super_L, QStringLiteral("❖")},   {XKB_KEY_Super_R, QStringLiteral("❖")},
        {XKB_KEY_Menu, QStringLiteral("☰")},      {XKB_KEY_space, QStringLiteral("␣")},
        {XKB_KEY_Delete, QStringLiteral("⌦")},    {XKB_KEY_Home, QStringLiteral("⇱")},
        {XKB_KEY_End, QStringLiteral("⇲")},       {XKB_KEY_Prior, QStringLiteral("⇞")},
        {XKB_KEY_Next, QStringLiteral("⇟")},      {XKB_KEY_Num_Lock, QStringLiteral("⇭")},
        {XKB_KEY_Escape, QStringLiteral("Esc")},  {XKB_KEY_Insert, QStringLiteral("Ins")},
        {XKB_KEY_Print, QStringLiteral("Prt")},   {XKB_KEY_Scroll_Lock, QStringLiteral("Scr")},
        {XKB_KEY_Pause, QStringLiteral("Brk")},   {XKB_KEY_Control_L, QStringLiteral("Ctl")},
        {XKB_KEY_Control_R, QStringLiteral("Ctl")}, {XKB_KEY_ISO_Level3_Shift, QStringLiteral("AltGr")},
    };
    return symbols.value(keysym);
}

// A named key in the locale's words, as the tree names keys ("Pos1" in German); the arrows as
// arrows in every language.
QString nameOf(quint32 keysym)
{
    switch (keysym) {
    case XKB_KEY_Left:
        return QStringLiteral("←");
    case XKB_KEY_Right:
        return QStringLiteral("→");
    case XKB_KEY_Up:
        return QStringLiteral("↑");
    case XKB_KEY_Down:
        return QStringLiteral("↓");
    default:
        break;
    }
    // The keys of the drawn keyboard by Qt's names for them (the left and right ones alike);
    // others as the key server knows them.
    static const QHash<quint32, int> named{
        {XKB_KEY_Escape, Qt::Key_Escape},       {XKB_KEY_Tab, Qt::Key_Tab},
        {XKB_KEY_ISO_Left_Tab, Qt::Key_Tab},    {XKB_KEY_BackSpace, Qt::Key_Backspace},
        {XKB_KEY_Return, Qt::Key_Return},       {XKB_KEY_KP_Enter, Qt::Key_Enter},
        {XKB_KEY_Caps_Lock, Qt::Key_CapsLock},  {XKB_KEY_Shift_L, Qt::Key_Shift},
        {XKB_KEY_Shift_R, Qt::Key_Shift},       {XKB_KEY_Control_L, Qt::Key_Control},
        {XKB_KEY_Control_R, Qt::Key_Control},   {XKB_KEY_Alt_L, Qt::Key_Alt},
        {XKB_KEY_Alt_R, Qt::Key_Alt},           {XKB_KEY_Meta_L, Qt::Key_Meta},
        {XKB_KEY_Super_L, Qt::Key_Meta},        {XKB_KEY_Super_R, Qt::Key_Meta},
        {XKB_KEY_ISO_Level3_Shift, Qt::Key_AltGr}, {XKB_KEY_Menu, Qt::Key_Menu},
        {XKB_KEY_space, Qt::Key_Space},         {XKB_KEY_Print, Qt::Key_Print},
        {XKB_KEY_Scroll_Lock, Qt::Key_ScrollLock}, {XKB_KEY_Pause, Qt::Key_Pause},
        {XKB_KEY_Insert, Qt::Key_Insert},       {XKB_KEY_Delete, Qt::Key_Delete},
        {XKB_KEY_Home, Qt::Key_Home},           {XKB_KEY_End, Qt::Key_End},
        {XKB_KEY_Prior, Qt::Key_PageUp},        {XKB_KEY_Next, Qt::Key_PageDown},
        {XKB_KEY_Num_Lock, Qt::Key_NumLock},
    };
    int keyQt = named.value(keysym);
    // A modifier key is named as its modifier is ("Strg+" without the "+").
    const QHash<int, int> modifierOf{{Qt::Key_Shift, Qt::SHIFT}, {Qt::Key_Control, Qt::CTRL},
                                     {Qt::Key_Alt, Qt::ALT}, {Qt::Key_Meta, Qt::META}};
    if (modifierOf.contains(keyQt)) {
        QString name = QKeySequence(modifierOf.value(keyQt)).toString(QKeySequence::NativeText);
        name.chop(name.endsWith(QLatin1Char('+')) ? 1 : 0);
        return name;
    }
    if (keyQt == Qt::Key_AltGr)
        return QStringLiteral("AltGr");
    if (!keyQt)
        keyQt = ZemKeyServer::keyQtOf(0, keysym) & ~int(Qt::KeypadModifier);
    if (keyQt)
        return QKeySequence(keyQt).toString(QKeySequence::NativeText);
    return QString::fromLatin1(ZemKeyServer::nameOfKeysym(keysym));
}

// A keysym of Latin characters or a named key: what Qt takes a shortcut's key from.
bool isLatinOrNamed(quint32 keysym)
{
    return (keysym > 0 && keysym < 0x100) || (keysym >= 0xfd00 && keysym <= 0xffff) || keysym >= 0x10000000;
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

int KeyboardMapModel::keyLeftOf(int keycode)
{
    const auto& places = pc105();
    const auto it = std::find_if(places.cbegin(), places.cend(), [&](const Place& p) { return p.keycode == keycode; });
    if (it == places.cend())
        return 0;
    for (const Place& other : places) {
        if (qFuzzyCompare(other.y, it->y) && qFuzzyCompare(other.x + other.width + 1, it->x + 1))
            return other.keycode;
    }
    return 0;
}

void KeyboardMapModel::setKeymap(const ZemKeymap& keymap)
{
    map = keymap;
    if (shownGroup >= qMax(1, map.groupCount()))
        shownGroup = 0;
}

void KeyboardMapModel::setGroup(int group)
{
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
    if (!keysym || isModifierKey(keysym))
        return KeyCombination();
    const bool withModifier = kept & (ZemCtrl | ZemAlt | ZemSuper);
    if (!withModifier && isCharacter(keysym))
        return KeyCombination();
    return KeyCombination::fromTyped(
        QString::fromLatin1(zemModifierPrefix(kept) + ZemKeyServer::nameOfKeysym(keysym)));
}

void KeyboardMapModel::update(const HotkeysModel& bindings,
                              const std::function<QString(const Binding&)>& actionOf,
                              const std::function<bool(BindingId)>& hasProblem)
{
    // Every binding by its key, once: the keys are many, and so may the bindings be.
    QHash<KeyCombination, const Binding*> holders;
    for (const Binding* row : bindings.rows()) {
        if (row->hasKey())
            holders.insert(row->key, row);
    }
    for (Key& key : all) {
        int kept = 0;
        const quint32 shown = keysymOf(key.keycode, shownGroup, held, &kept);
        key.label = ZemKeymap::capLabel(shown);
        if (key.label.isEmpty() && shown)
            key.label = nameOf(shown);
        key.name = shown && !isCharacter(shown) ? nameOf(shown) : key.label;
        key.shortLabel = symbolOf(shown);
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
        for (int group = -1; group < map.groupCount(); ++group) {
            const quint32 keysym =
                keysymOf(key.keycode, group < 0 ? combinationGroup(key.keycode) : group, held, &kept);
            if (keysym && !isModifierKey(keysym))
                gives << KeyCombination::fromFile(zemModifierPrefix(kept) + ZemKeyServer::nameOfKeysym(keysym));
        }
        const Binding* holder = nullptr;
        for (const KeyCombination& combination : qAsConst(gives)) {
            if ((holder = holders.value(combination))) {
                key.key = holder->key;
                break;
            }
        }
        key.marked = std::any_of(gives.cbegin(), gives.cend(),
                                 [this](const KeyCombination& c) { return marks.contains(c); });
        if (key.key.isNull()) {
            key.state = State::NotAShortcut;
            continue;
        }
        key.combination = key.key.shown();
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
    return tr("no shortcut alone");
}

QString KeyboardMapModel::explain(const KeyCombination& key, const ZemKeymap& keymap, int group,
                                  const HotkeysModel& bindings, bool heldElsewhere)
{
    QStringList parts;
    const QVector<ZemKeymap::Place> places = keymap.placesTyping(key.keysym());
    if (!keymap.isEmpty() && key.keysym() && places.isEmpty()) {
        parts << tr("no key of this keyboard types %1").arg(QString::fromLatin1(ZemKeyServer::nameOfKeysym(key.keysym())));
    } else if (!places.isEmpty()) {
        const ZemKeymap::Place& place = places.first();
        const auto capOf = [&](int keycode) {
            const quint32 keysym = keymap.keysym(keycode, group, 0);
            const QString cap = ZemKeymap::capLabel(keysym);
            return cap.isEmpty() ? nameOf(keysym) : cap;
        };
        // A key is found by its neighbour, which reads the same in every group the user knows
        // best; a named key by its name.
        const quint32 own = keymap.keysym(place.keycode, group, 0);
        const int left = keyLeftOf(place.keycode);
        if (!isCharacter(own) || own == XKB_KEY_space)
            parts << tr("the key %1").arg(capOf(place.keycode));
        else if (left && keymap.keysym(left, group, 0))
            parts << tr("the key right of %1").arg(capOf(left));
        else
            parts << tr("the key %1").arg(capOf(place.keycode));
        if (keymap.groupCount() > 1) {
            QStringList typed;
            QSet<QString> different;
            for (int g = 0; g < keymap.groupCount(); ++g) {
                const quint32 keysym = keymap.keysym(place.keycode, g, place.level);
                if (!keysym)
                    continue;
                QString typing = ZemKeymap::textOf(keysym);
                if (typing.isEmpty() || typing == QLatin1String(" "))
                    typing = ZemKeymap::capLabel(keysym);
                if (typing.isEmpty())
                    typing = nameOf(keysym);
                different.insert(typing);
                //: One layout in "types t in English (US), е in Russian".
                typed << tr("%1 in %2").arg(typing, keymap.groupName(g));
            }
            // Said only where the layouts differ on the key.
            //: What a key types in each layout: "types t in English (US), е in Russian".
            if (different.size() > 1)
                parts << tr("types %1").arg(typed.join(QLatin1String(", ")));
        }
    }
    const Binding* holder = bindings.find(bindings.holderOf(key));
    const int line = holder && holder->origin ? holder->origin->lineNumber : 0;
    if (holder && holder->source == BindingSource::System)
        parts << (line ? tr("bound by the system file, line %1").arg(line) : stateText(State::System));
    else if (holder)
        parts << (line && holder->origin->editedFile ? tr("bound by your file, line %1").arg(line)
                                                      : stateText(State::User));
    else if (bindings.isDisabled(key))
        parts << stateText(State::Disabled);
    else if (heldElsewhere)
        parts << tr("held by another program on this display");
    else
        parts << stateText(State::Free);
    //: Find key's answer: the combination, then what is known of it, parted by semicolons.
    return tr("%1: %2").arg(key.shown(), parts.join(QLatin1String("; ")));
}
