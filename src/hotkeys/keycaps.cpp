// The drawn keyboard's shape and what its caps say.
#include "keycaps.h"

#include "zemkeymap.h"
#include "zemkeyserver.h"
#include "zemmodifiers.h"

#include <QCoreApplication>
#include <QHash>
#include <QKeySequence>

#include <xkbcommon/xkbcommon-keysyms.h>

#include <algorithm>

const QVector<KeyPlace>& pc105Keys()
{
    static const QVector<KeyPlace> places = [] {
        QVector<KeyPlace> keys;
        const auto add = [&](int code, double x, double y, double width, double height) {
            keys.append({code, QRectF(x, y, width, height)});
        };
        const auto row = [&](double y, double x, std::initializer_list<int> codes, double width = 1) {
            for (int code : codes) {
                add(code, x, y, width, 1);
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
        add(22, 13, 1.5, 2, 1);
        add(23, 0, 2.5, 1.5, 1);
        row(2.5, 1.5, {24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35});
        add(36, 13.75, 2.5, 1.25, 2);
        add(66, 0, 3.5, 1.75, 1);
        row(3.5, 1.75, {38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 51});
        add(50, 0, 4.5, 1.25, 1);
        row(4.5, 1.25, {94, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61});
        add(62, 12.25, 4.5, 2.75, 1);
        row(5.5, 0, {37, 133, 64}, 1.25);
        add(65, 3.75, 5.5, 6.25, 1);
        row(5.5, 10, {108, 134, 135, 105}, 1.25);
        // The navigation block and the arrows.
        row(1.5, 15.25, {118, 110, 112});
        row(2.5, 15.25, {119, 115, 117});
        row(4.5, 16.25, {111});
        row(5.5, 15.25, {113, 116, 114});
        // The keypad.
        row(1.5, 18.5, {77, 106, 63, 82});
        row(2.5, 18.5, {79, 80, 81});
        add(86, 21.5, 2.5, 1, 2);
        row(3.5, 18.5, {83, 84, 85});
        row(4.5, 18.5, {87, 88, 89});
        add(104, 21.5, 4.5, 1, 2);
        add(90, 18.5, 5.5, 2, 1);
        add(91, 20.5, 5.5, 1, 1);
        return keys;
    }();
    return places;
}

QSizeF pc105Extent()
{
    return QSizeF(22.5, 6.5);
}

int keyLeftOf(int keycode)
{
    const auto& places = pc105Keys();
    const auto it =
        std::find_if(places.cbegin(), places.cend(), [&](const KeyPlace& p) { return p.keycode == keycode; });
    if (it == places.cend())
        return 0;
    for (const KeyPlace& other : places) {
        if (qFuzzyCompare(other.place.y(), it->place.y()) &&
            qFuzzyCompare(other.place.right() + 1, it->place.x() + 1))
            return other.keycode;
    }
    return 0;
}

bool isModifierKeysym(quint32 keysym)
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
bool typesCharacter(quint32 keysym)
{
    return (keysym >= 0x20 && keysym <= 0x7e) || (keysym >= 0xa0 && keysym <= 0xff) ||
           (keysym >= 0x100 && keysym < 0xfe00) || (keysym & 0xff000000) == 0x01000000 ||
           (keysym >= XKB_KEY_KP_Space && keysym <= XKB_KEY_KP_9 && keysym != XKB_KEY_KP_Enter &&
            keysym != XKB_KEY_KP_Tab);
}

// Where the label of a named key is short of room: the symbols keyboards print.
QString capSymbol(quint32 keysym)
{
    static const QHash<quint32, QString> symbols{
        {XKB_KEY_BackSpace, QStringLiteral("⌫")},
        {XKB_KEY_Tab, QStringLiteral("⇥")},
        {XKB_KEY_ISO_Left_Tab, QStringLiteral("⇤")},
        {XKB_KEY_Return, QStringLiteral("⏎")},
        {XKB_KEY_KP_Enter, QStringLiteral("⏎")},
        {XKB_KEY_Caps_Lock, QStringLiteral("⇪")},
        {XKB_KEY_Shift_L, QStringLiteral("⇧")},
        {XKB_KEY_Shift_R, QStringLiteral("⇧")},
        {XKB_KEY_Super_L, QStringLiteral("❖")},
        {XKB_KEY_Super_R, QStringLiteral("❖")},
        {XKB_KEY_Menu, QStringLiteral("☰")},
        {XKB_KEY_space, QStringLiteral("␣")},
        {XKB_KEY_Delete, QStringLiteral("⌦")},
        {XKB_KEY_Home, QStringLiteral("⇱")},
        {XKB_KEY_End, QStringLiteral("⇲")},
        {XKB_KEY_Prior, QStringLiteral("⇞")},
        {XKB_KEY_Next, QStringLiteral("⇟")},
        {XKB_KEY_Num_Lock, QStringLiteral("⇭")},
        {XKB_KEY_ISO_Level3_Shift, QStringLiteral("AltGr")},
    };
    // Keys a keyboard prints a word on, shortened as keyboards of the language print it.
    switch (keysym) {
    case XKB_KEY_Escape:
        //: A key cap of the keyboard map, where room is short: Escape.
        return QCoreApplication::translate("KeyboardMapModel", "Esc");
    case XKB_KEY_Insert:
        //: A key cap of the keyboard map, where room is short: Insert.
        return QCoreApplication::translate("KeyboardMapModel", "Ins");
    case XKB_KEY_Print:
        //: A key cap of the keyboard map, where room is short: Print Screen.
        return QCoreApplication::translate("KeyboardMapModel", "Prt");
    case XKB_KEY_Scroll_Lock:
        //: A key cap of the keyboard map, where room is short: Scroll Lock.
        return QCoreApplication::translate("KeyboardMapModel", "Scr");
    case XKB_KEY_Pause:
        //: A key cap of the keyboard map, where room is short: Pause (Break).
        return QCoreApplication::translate("KeyboardMapModel", "Brk");
    case XKB_KEY_Control_L:
    case XKB_KEY_Control_R:
        //: A key cap of the keyboard map, where room is short: Control.
        return QCoreApplication::translate("KeyboardMapModel", "Ctl");
    default:
        return symbols.value(keysym);
    }
}

// A named key in the locale's words, as the tree names keys ("Pos1" in German); the arrows as
// arrows in every language.
namespace {

// The keys of the drawn keyboard by Qt's key codes for them (the left and right ones alike); 0
// for others.
int qtKeyOfCap(quint32 keysym)
{
    static const QHash<quint32, int> named{
        {XKB_KEY_Escape, Qt::Key_Escape},
        {XKB_KEY_Tab, Qt::Key_Tab},
        {XKB_KEY_ISO_Left_Tab, Qt::Key_Tab},
        {XKB_KEY_BackSpace, Qt::Key_Backspace},
        {XKB_KEY_Return, Qt::Key_Return},
        {XKB_KEY_KP_Enter, Qt::Key_Enter},
        {XKB_KEY_Caps_Lock, Qt::Key_CapsLock},
        {XKB_KEY_Shift_L, Qt::Key_Shift},
        {XKB_KEY_Shift_R, Qt::Key_Shift},
        {XKB_KEY_Control_L, Qt::Key_Control},
        {XKB_KEY_Control_R, Qt::Key_Control},
        {XKB_KEY_Alt_L, Qt::Key_Alt},
        {XKB_KEY_Alt_R, Qt::Key_Alt},
        {XKB_KEY_Meta_L, Qt::Key_Meta},
        {XKB_KEY_Super_L, Qt::Key_Meta},
        {XKB_KEY_Super_R, Qt::Key_Meta},
        {XKB_KEY_ISO_Level3_Shift, Qt::Key_AltGr},
        {XKB_KEY_Menu, Qt::Key_Menu},
        {XKB_KEY_space, Qt::Key_Space},
        {XKB_KEY_Print, Qt::Key_Print},
        {XKB_KEY_Scroll_Lock, Qt::Key_ScrollLock},
        {XKB_KEY_Pause, Qt::Key_Pause},
        {XKB_KEY_Insert, Qt::Key_Insert},
        {XKB_KEY_Delete, Qt::Key_Delete},
        {XKB_KEY_Home, Qt::Key_Home},
        {XKB_KEY_End, Qt::Key_End},
        {XKB_KEY_Prior, Qt::Key_PageUp},
        {XKB_KEY_Next, Qt::Key_PageDown},
        {XKB_KEY_Num_Lock, Qt::Key_NumLock},
    };
    return named.value(keysym);
}

} // namespace

QString capName(quint32 keysym)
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
    // By Qt's name for it where Qt names it, else as the key server knows it.
    int keyQt = qtKeyOfCap(keysym);
    // A modifier key is named as its modifier is.
    const QHash<int, int> modifierOf{{Qt::Key_Shift, ZemShift},
                                     {Qt::Key_Control, ZemCtrl},
                                     {Qt::Key_Alt, ZemAlt},
                                     {Qt::Key_Meta, ZemSuper}};
    if (modifierOf.contains(keyQt))
        return modifiersInWords(modifierOf.value(keyQt));
    if (keyQt == Qt::Key_AltGr)
        return QStringLiteral("AltGr");
    if (!keyQt)
        keyQt = ZemKeyServer::keyQtOf(0, keysym) & ~int(Qt::KeypadModifier);
    if (keyQt)
        return QKeySequence(keyQt).toString(QKeySequence::NativeText);
    return QString::fromLatin1(ZemKeyServer::nameOfKeysym(keysym));
}

QString modifiersInWords(int zemModifiers)
{
    QString name = QKeySequence(int(qtModifiersOf(zemModifiers))).toString(QKeySequence::NativeText);
    if (name.endsWith(QLatin1Char('+')))
        name.chop(1);
    return name;
}
