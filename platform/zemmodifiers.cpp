/*
 * Converts shortcut modifiers between the words a hotkeys file uses, ZemModifier bits and Qt's
 * modifier flags. The bit, Qt and prefix conversions all walk zemModifierNames, so the order and
 * coverage of that one table decide theirs. Name lookup keeps its own lowercase alias table.
 */
#include "zemmodifiers.h"

#include <utility>

int zemModifierOfName(const QByteArray& word)
{
    // Asked for every part of every key read: compared in place, without a lower-cased copy.
    static const std::pair<const char*, ZemModifier> names[] = {
        {"ctrl", ZemCtrl},   {"control", ZemCtrl}, {"alt", ZemAlt},   {"mod1", ZemAlt},   {"shift", ZemShift},
        {"super", ZemSuper}, {"mod4", ZemSuper},   {"win", ZemSuper}, {"meta", ZemSuper},
    };
    for (const auto& [name, bit] : names) {
        // Sizes are compared first, so "ctr" or "ctrlx" match nothing. Only then are letters
        // compared without case: "CONTROL" (7) matches "control" and gives ZemCtrl.
        if (word.size() == int(qstrlen(name)) && qstrnicmp(word.constData(), name, uint(word.size())) == 0)
            return bit;
    }
    return 0;
}

int zemModifiersOfQt(Qt::KeyboardModifiers modifiers)
{
    int bits = 0;
    for (const ZemModifierName& m : zemModifierNames)
        bits |= modifiers.testFlag(m.qt) ? m.bit : 0;
    return bits;
}

Qt::KeyboardModifiers qtModifiersOf(int zemModifiers)
{
    Qt::KeyboardModifiers modifiers;
    for (const ZemModifierName& m : zemModifierNames)
        modifiers |= (zemModifiers & m.bit) ? m.qt : Qt::NoModifier;
    return modifiers;
}

QByteArray zemModifierPrefix(int zemModifiers)
{
    QByteArray prefix;
    // Names come out in table order, not bit order: ZemShift|ZemCtrl (5) gives "Ctrl+Shift+".
    for (const ZemModifierName& m : zemModifierNames) {
        if (zemModifiers & m.bit)
            prefix += QByteArray(m.name) + '+';
    }
    return prefix;
}
