#include "zemkeyserver.h"

#include "zemmodifiers.h"

#include <KKeyServer>
#include <QHash>
#include <QKeySequence>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <iterator>

#include <X11/XF86keysym.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <xkbcommon/xkbcommon.h>

namespace {

KeySym keysymFromName(const QString& name)
{
    if (name.isEmpty())
        return NoSymbol;
    KeySym sym = XStringToKeysym(name.toLatin1().constData());
    if (sym == NoSymbol && name.size() > 1) {
        // Hand-edited files write "f5" or "print"; X names start with a capital letter.
        const QString capitalised = name.left(1).toUpper() + name.mid(1);
        sym = XStringToKeysym(capitalised.toLatin1().constData());
    }
    return sym;
}

KeySym keysymFromName(const QByteArray& name)
{
    if (name.isEmpty())
        return NoSymbol;
    // A file names the same keys again and again, under each set of modifiers: each name is
    // looked up once. The table is bounded, as a file's junk may name no end of keys.
    thread_local QHash<QByteArray, KeySym> known;
    const auto it = known.constFind(name);
    if (it != known.cend())
        return *it;
    // A copy of its own, ended by a NUL: the name may be a view into a longer text.
    const QByteArray owned(name.constData(), name.size());
    KeySym sym = XStringToKeysym(owned.constData());
    if (sym == NoSymbol && owned.size() > 1) {
        QByteArray capitalised = owned;
        capitalised[0] = char(QChar::toUpper(uint(uchar(owned.at(0)))));
        sym = XStringToKeysym(capitalised.constData());
    }
    if (known.size() > 10000)
        known.clear();
    known.insert(owned, sym);
    return sym;
}

// Keypad keys the KF5 key server folds into their main-keyboard twins, which the window manager
// tells apart: its table knows no keypad "=".
struct KeypadKey
{
    int keyQt;
    KeySym sym;
};
constexpr KeypadKey keypadOnly[] = {
    {Qt::Key_Equal, XK_KP_Equal},
};

// Characters beyond Latin-1 (Cyrillic, Greek, Latin Extended...): Qt's key code is the
// character, capitalised, where the KF5 key server would take the keysym's number for one.
int letterOfKeysym(KeySym sym)
{
    if (sym < 0x100 || (sym >= 0xfd00 && sym <= 0xffff) || sym >= 0x10000000)
        return 0;
    const uint32_t ucs = xkb_keysym_to_utf32(uint32_t(sym));
    if (ucs <= 0xff || !QChar::isPrint(ucs))
        return 0;
    const uint upper = QChar::toUpper(ucs);
    return int(upper);
}

// And back: the keysym of the small letter, as files write letters.
quint32 keysymOfLetter(int key)
{
    if (key <= 0xff || key >= 0x01000000)
        return 0;
    return xkb_utf32_to_keysym(QChar::toLower(uint(key)));
}

} // namespace

QString ZemKeyServer::KeyQtToKeyStringX(int keyQt)
{
    const int key = keyQt & ~int(Qt::KeyboardModifierMask);
    if (key == 0 || key == Qt::Key_unknown)
        return QString();

    const char* keyName = nullptr;
    if (key == Qt::Key_Calculator) {
        keyName = "XF86Calculator";
    } else if (const quint32 keypad = (keyQt & Qt::KeypadModifier) ? keysymOfKeyQt(keyQt) : 0) {
        keyName = XKeysymToString(KeySym(keypad));
    } else if (const quint32 letter = (keyQt & Qt::KeypadModifier) ? 0 : keysymOfLetter(key)) {
        // The keypad types no letters.
        keyName = XKeysymToString(KeySym(letter));
    } else {
        int sym = 0;
        if (!KKeyServer::keyQtToSymX(keyQt, &sym) || sym == 0)
            return QString();
        keyName = XKeysymToString(KeySym(sym));
    }
    if (!keyName)
        return QString();

    return QString::fromLatin1(zemModifierPrefix(zemModifiersOfQt(Qt::KeyboardModifiers(keyQt))) + keyName);
}

QString ZemKeyServer::KeyStringXToQt(const QString& keyString)
{
    const int keyQt = keyQtOfKeyString(keyString);
    return keyQt ? QKeySequence(keyQt).toString(QKeySequence::PortableText) : QString();
}

int ZemKeyServer::keyQtOfKeyString(const QString& keyString)
{
    // Key names are ASCII: such a text is read as bytes, without a list of parts to make; only
    // another text goes the long way, with Unicode's blanks trimmed.
    if (std::all_of(keyString.cbegin(), keyString.cend(), [](QChar c) { return c.unicode() < 0x80; }))
        return keyQtOfKeyString(keyString.toLatin1());
    const QStringList parts = keyString.split(QLatin1Char('+'));
    int modifiers = 0;
    for (int i = 0; i < parts.size() - 1; ++i) {
        const int modifier = zemModifierOfName(parts.at(i).trimmed().toLatin1());
        if (!modifier)
            return 0;
        modifiers |= modifier;
    }
    return keyQtOf(modifiers, keysymFromName(parts.last().trimmed()));
}

int ZemKeyServer::keyQtOfKeyString(const QByteArray& keyString, bool fileSeparators)
{
    // Views into the text, no part copied: every key of a file is read here.
    const char* text = keyString.constData();
    const auto isBlank = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
    };
    const auto part = [&](int from, int to) {
        while (from < to && isBlank(text[from]))
            ++from;
        while (to > from && isBlank(text[to - 1]))
            --to;
        return QByteArray::fromRawData(text + from, to - from);
    };
    int modifiers = 0;
    int start = 0;
    for (int i = 0; i < keyString.size(); ++i) {
        if (text[i] != '+' && !(fileSeparators && text[i] == '|'))
            continue;
        const int modifier = zemModifierOfName(part(start, i));
        if (!modifier)
            return 0;
        modifiers |= modifier;
        start = i + 1;
    }
    return keyQtOf(modifiers, keysymFromName(part(start, keyString.size())));
}

int ZemKeyServer::keyQtOf(int modifiers, quint32 keysym)
{
    const KeySym sym = KeySym(keysym);
    if (sym == NoSymbol)
        return 0;
    int keyQt = 0;
    const auto keypad = std::find_if(std::begin(keypadOnly), std::end(keypadOnly),
                                     [&](const KeypadKey& k) { return k.sym == sym; });
    if (keypad != std::end(keypadOnly))
        keyQt = keypad->keyQt | Qt::KeypadModifier;
    else if (const int letter = letterOfKeysym(sym))
        keyQt = letter;
    else if (!KKeyServer::symXModXToKeyQt(uint32_t(sym), 0, &keyQt))
        return 0;
    const int key = keyQt & ~int(Qt::KeyboardModifierMask);
    if (key == 0 || key == Qt::Key_unknown)
        return 0;
    return keyQt | int(qtModifiersOf(modifiers));
}

quint32 ZemKeyServer::keysymOfNameNoCase(const QByteArray& name)
{
    if (name.isEmpty())
        return 0;
    // A search of every name without letter case: each name is searched for once (see above).
    thread_local QHash<QByteArray, quint32> known;
    const auto it = known.constFind(name);
    if (it != known.cend())
        return *it;
    const QByteArray owned(name.constData(), name.size()); // see above
    const quint32 sym = xkb_keysym_from_name(owned.constData(), XKB_KEYSYM_CASE_INSENSITIVE);
    if (known.size() > 10000)
        known.clear();
    known.insert(owned, sym);
    return sym;
}

quint32 ZemKeyServer::keysymOfName(const QByteArray& name)
{
    if (name.isEmpty())
        return 0;
    const xkb_keysym_t exact = xkb_keysym_from_name(name.constData(), XKB_KEYSYM_NO_FLAGS);
    return exact != XKB_KEY_NoSymbol ? exact : keysymOfNameNoCase(name);
}

QByteArray ZemKeyServer::nameOfKeysym(quint32 keysym)
{
    // Xlib's names are the ones the window manager reads back.
    const char* name = keysym ? XKeysymToString(KeySym(keysym)) : nullptr;
    return name ? QByteArray(name) : QByteArray();
}

quint32 ZemKeyServer::keysymOfKeyQt(int keyQt)
{
    const int key = keyQt & ~int(Qt::KeyboardModifierMask);
    if (keyQt & Qt::KeypadModifier) {
        for (const KeypadKey& k : keypadOnly) {
            if (k.keyQt == key)
                return quint32(k.sym);
        }
    }
    if (key == Qt::Key_Calculator)
        return XF86XK_Calculator;
    if (const quint32 letter = (keyQt & Qt::KeypadModifier) ? 0 : keysymOfLetter(key))
        return letter;
    int sym = 0;
    if (!KKeyServer::keyQtToSymX(key | (keyQt & Qt::KeypadModifier), &sym))
        return 0;
    return quint32(sym);
}

quint32 ZemKeyServer::keysymOfCharacter(uint ucs4)
{
    return xkb_utf32_to_keysym(ucs4);
}
