#pragma once

#include <QRectF>
#include <QString>
#include <QVector>

// The drawn keyboard: the keys of a PC keyboard of 105 keys (ISO, function row, navigation block,
// keypad) by X key code and where they lie, and what a key's cap says for a keysym.
struct KeyPlace
{
    int keycode = 0;
    QRectF place; // in key widths, from the top left corner of the keyboard
};
const QVector<KeyPlace>& pc105Keys();
// The keyboard's size in key widths.
QSizeF pc105Extent();
// The key left of a key, 0 for none: to say where a key is.
int keyLeftOf(int keycode);

// A modifier or lock key: it makes no shortcut of its own.
bool isModifierKeysym(quint32 keysym);
// A keysym that types a character: alone, the recorder takes it for typing.
bool typesCharacter(quint32 keysym);
// A named key in the locale's words, as the tree names keys ("Pos1" in German); the arrows as
// arrows in every language.
QString capName(quint32 keysym);
// Where a named key's name is too long for its cap: the symbol keyboards print, or an
// abbreviation; empty for a key without one.
QString capSymbol(quint32 keysym);
// Modifiers (ZemModifier bits) in the locale's words, as the tree writes them: "Strg+Alt".
QString modifiersInWords(int zemModifiers);
