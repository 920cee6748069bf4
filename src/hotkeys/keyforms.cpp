#include "keyforms.h"

#include "keycombination.h"
#include "keynames.h"
#include "zemkeyserver.h"
#include "zemmodifiers.h"

#include <QHash>
#include <QKeySequence>
#include <QRegularExpression>
#include <QStringList>
#include <QVector>

#include <algorithm>

namespace {

bool isSeparator(QChar c)
{
    return c == QLatin1Char('+') || c == QLatin1Char('|');
}

// The keysym a typed key name names: one character as typing it gives, an X name (exact, then
// in any letter case), or a Qt name ("PgUp", "Esc", "Volume Mute").
// Qt's English name of a key or modifier named as Qt shows it in a language this program ships
// ("Strg", "Entf", "Пробел"); empty for any other name.
QString englishKeyName(const QString& name)
{
    static const QHash<QString, QString> english = [] {
        QHash<QString, QString> table;
        for (int i = 0; i < translatedKeyNameCount; ++i)
            table.insert(QString::fromUtf8(translatedKeyNames[i].translated).toLower(),
                         QLatin1String(translatedKeyNames[i].english));
        return table;
    }();
    return english.value(name.trimmed().toLower());
}

quint32 keysymOfTyped(const QString& name, bool keypad)
{
    if (!keypad) {
        const QVector<uint> ucs4 = name.toUcs4();
        if (ucs4.size() == 1) {
            if (const quint32 sym = ZemKeyServer::keysymOfCharacter(ucs4.first()))
                return sym;
        }
        const QByteArray latin = name.toLatin1();
        if (QString::fromLatin1(latin) == name) {
            if (const quint32 sym = ZemKeyServer::keysymOfName(latin))
                return sym;
        }
    }
    const int keyQt = QKeySequence::fromString(name, QKeySequence::PortableText)[0];
    const int key = keyQt & ~int(Qt::KeyboardModifierMask);
    if (key == 0 || key == Qt::Key_unknown || (keyQt & Qt::KeyboardModifierMask))
        return 0;
    return ZemKeyServer::keysymOfKeyQt(key | (keypad ? int(Qt::KeypadModifier) : 0));
}

// The modifiers of the part of a typed key before the key itself, parted by + or |; false when
// a word names none.
bool readModifiers(const QString& part, int* modifiers, bool* keypad)
{
    // Not split by a regular expression: making one for each key read was most of the time a
    // list of thousands of keys took.
    for (const QString& word :
         QString(part).replace(QLatin1Char('|'), QLatin1Char('+')).split(QLatin1Char('+'))) {
        // A modifier as the window shows it in another language ("Strg") is the same one.
        const QString english = englishKeyName(word);
        const QByteArray folded =
            (english.isEmpty() || zemModifierOfName(word.trimmed().toLatin1()) ? word.trimmed() : english)
                .toLatin1()
                .toLower();
        if (folded == "none")
            continue;
        if (folded == "num" || folded == "keypad") {
            *keypad = true;
            continue;
        }
        const int bit = zemModifierOfName(folded);
        if (!bit)
            return false;
        *modifiers |= bit;
    }
    return true;
}

} // namespace

QString toFileKey(const QString& keyString)
{
    QString key = keyString;
    const int lastPlus = key.lastIndexOf(QLatin1Char('+'));
    if (lastPlus < 0) {
        if (key.size() == 1)
            key = key.toLower();
        return QLatin1String("None|") + key;
    }
    const QString keyPart = key.mid(lastPlus + 1);
    if (keyPart.size() == 1)
        key = key.left(lastPlus + 1) + keyPart.toLower();
    key.replace(QLatin1Char('+'), QLatin1Char('|'));
    return key;
}

QString fromFileKey(const QString& fileKey, bool* readable, int* keyQt)
{
    QString key = unquoted(fileKey);
    key.replace(QLatin1Char('|'), QLatin1Char('+'));
    // Most keys hold no "None" at all; the others lose "None+" and the placeholders, "None" and
    // digits, wherever they stand.
    if (key.contains(QLatin1String("None"))) {
        key.remove(QStringLiteral("None+"));
        for (int at = key.indexOf(QLatin1String("None")); at >= 0;
             at = key.indexOf(QLatin1String("None"), at)) {
            int end = at + 4;
            while (end < key.size() && key.at(end).isDigit() && key.at(end).unicode() < 0x80)
                ++end;
            if (end > at + 4)
                key.remove(at, end - at);
            else
                at = end;
        }
    }

    if (readable)
        *readable = true;
    if (key == QLatin1String("XF86Calculator")) {
        if (keyQt)
            *keyQt = Qt::Key_Calculator;
        return QStringLiteral("Calculator");
    }
    const int code = ZemKeyServer::keyQtOfKeyString(key);
    if (keyQt)
        *keyQt = code;
    if (readable)
        *readable = key.isEmpty() || code != 0;
    return code ? QKeySequence(code).toString(QKeySequence::PortableText) : key;
}

int keyQtOfFileKey(const QByteArray& fileKey, bool* readable, QString* text)
{
    if (std::any_of(fileKey.cbegin(), fileKey.cend(), [](char c) { return uchar(c) >= 0x80; })) {
        int code = 0;
        const QString stored = fromFileKey(QString::fromLocal8Bit(fileKey), readable, &code);
        if (!code)
            *text = stored;
        return code;
    }
    // The steps of the text's reading, on its bytes; "|" parts a key as "+" does, so only a key
    // with a placeholder to take out is copied.
    QByteArray key = unquoted(fileKey);
    if (key.contains("None")) {
        key.replace('|', '+');
        key.replace("None+", "");
        removePlaceholderNumbers(key, "None");
    }
    *readable = true;
    if (key == "XF86Calculator")
        return Qt::Key_Calculator;
    const int code = ZemKeyServer::keyQtOfKeyString(key, true);
    *readable = key.isEmpty() || code != 0;
    if (!code)
        *text = QString::fromLatin1(key).replace(QLatin1Char('|'), QLatin1Char('+'));
    return code;
}

QString fileKeyOf(const QString& storedKey)
{
    const QKeySequence sequence = QKeySequence::fromString(storedKey, QKeySequence::NativeText);
    QString keyString = ZemKeyServer::KeyQtToKeyStringX(sequence.isEmpty() ? 0 : sequence[0]);
    if (keyString.isEmpty())
        keyString = storedKey;
    return toFileKey(keyString);
}

QByteArray fileKeyFromTyped(const QString& text)
{
    const QString simple = text.trimmed();
    if (simple.isEmpty())
        return QByteArray();
    // The key is the last part. A separator right after another, or alone, is the key itself:
    // "Ctrl+Alt+|" is the bar key, "Ctrl++" the plus key; "Ctrl+" names no key.
    int keyStart = simple.size() - 1;
    if (isSeparator(simple.back())) {
        if (simple.size() > 1 && !isSeparator(simple.at(simple.size() - 2)))
            return QByteArray();
    } else {
        while (keyStart > 0 && !isSeparator(simple.at(keyStart - 1)))
            --keyStart;
    }
    const QString keyName = simple.mid(keyStart).trimmed();
    QString modifierPart = simple.left(keyStart);
    if (!modifierPart.isEmpty())
        modifierPart.chop(1);
    if (keyName.isEmpty())
        return QByteArray();

    int modifiers = 0;
    bool keypad = false;
    if (!modifierPart.isEmpty() && !readModifiers(modifierPart, &modifiers, &keypad))
        return QByteArray();
    // A key is read by its own names first, then as the window shows it in another language.
    quint32 keysym = keysymOfTyped(keyName, keypad);
    if (!keysym && !englishKeyName(keyName).isEmpty())
        keysym = keysymOfTyped(englishKeyName(keyName), keypad);
    const QByteArray name = ZemKeyServer::nameOfKeysym(keysym);
    if (name.isEmpty())
        return QByteArray();
    return toFileKey(QString::fromLatin1(zemModifierPrefix(modifiers) + name)).toLatin1();
}

QString keyFromUserText(const QString& text)
{
    const QByteArray fileKey = fileKeyFromTyped(text);
    if (fileKey.isEmpty())
        return QString();
    bool readable = false;
    const QString stored = fromFileKey(QString::fromLatin1(fileKey), &readable);
    return readable ? stored : QString();
}

QString typedFormOf(const QByteArray& fileKey)
{
    QStringList parts = QString::fromLocal8Bit(unquoted(fileKey)).split(QLatin1Char('|'));
    if (parts.size() > 1 && parts.first().compare(QLatin1String("None"), Qt::CaseInsensitive) == 0)
        parts.removeFirst();
    if (parts.last().size() == 1)
        parts.last() = parts.last().toUpper();
    return parts.join(QLatin1Char('+'));
}

QString unquoted(const QString& text)
{
    const QLatin1Char quote('"');
    if (text.size() >= 2 && text.startsWith(quote) && text.endsWith(quote))
        return text.mid(1, text.size() - 2);
    return text;
}

void removePlaceholderNumbers(QByteArray& key, const char* none)
{
    for (int at = key.indexOf(none); at >= 0; at = key.indexOf(none, at)) {
        int end = at + 4;
        while (end < key.size() && key.at(end) >= '0' && key.at(end) <= '9')
            ++end;
        if (end > at + 4)
            key.remove(at, end - at);
        else
            at = end;
    }
}

QByteArray unquoted(const QByteArray& text)
{
    if (text.size() >= 2 && text.startsWith('"') && text.endsWith('"'))
        return text.mid(1, text.size() - 2);
    return text;
}

bool isWritableFileKey(const QByteArray& key)
{
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    return !key.isEmpty() && !key.contains('\n') && !key.contains('\r') && !key.contains('\0') &&
           !key.contains('=') && !isBlank(key.front()) && !isBlank(key.back()) &&
           !QByteArray(";#[\"").contains(key.front());
}

bool readsBackAsWritten(const QString& storedKey)
{
    const QByteArray written = fileKeyOf(storedKey).toLocal8Bit();
    return isWritableFileKey(written) &&
           KeyCombination::fromFile(fileKeyOf(fromFileKey(QString::fromLocal8Bit(written))).toLocal8Bit()) ==
               KeyCombination::fromFile(written);
}

QByteArray foldedKey(const QByteArray& key)
{
    const auto isUpper = [](char c) { return c >= 'A' && c <= 'Z'; };
    const auto first = std::find_if(key.cbegin(), key.cend(), isUpper);
    if (first == key.cend())
        return key;
    // One copy, made at once: every key of a file is folded as it is read.
    QByteArray folded(key.constData(), key.size());
    char* c = folded.data();
    for (int i = int(first - key.cbegin()); i < folded.size(); ++i) {
        if (isUpper(c[i]))
            c[i] = char(c[i] - 'A' + 'a');
    }
    return folded;
}
