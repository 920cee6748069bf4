#pragma once

#include <QByteArray>
#include <Qt>

// The modifiers a shortcut is made of: one table of their bits, the names the hotkeys file
// writes them by (in the order it writes them) and Qt's modifier for each, for the key server,
// the core and the keyboard map alike.
enum ZemModifier { ZemCtrl = 1, ZemAlt = 2, ZemShift = 4, ZemSuper = 8 };
constexpr int zemAllModifiers = ZemCtrl | ZemAlt | ZemShift | ZemSuper;

struct ZemModifierName
{
    ZemModifier bit;
    Qt::KeyboardModifier qt;
    const char* name;
};
inline constexpr ZemModifierName zemModifierNames[] = {
    {ZemCtrl, Qt::ControlModifier, "Ctrl"},
    {ZemAlt, Qt::AltModifier, "Alt"},
    {ZemShift, Qt::ShiftModifier, "Shift"},
    {ZemSuper, Qt::MetaModifier, "Super"},
};

// The modifier a word names, in any letter case, with the aliases Control, Mod1, Mod4, Win and
// Meta; 0 for a word that names none.
int zemModifierOfName(const QByteArray& word);
// ZemModifier bits from Qt's modifiers, and back.
int zemModifiersOfQt(Qt::KeyboardModifiers modifiers);
Qt::KeyboardModifiers qtModifiersOf(int zemModifiers);
// The names, each followed by "+", in the order the file writes them: "Ctrl+Alt+".
QByteArray zemModifierPrefix(int zemModifiers);
