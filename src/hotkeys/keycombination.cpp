#include "keycombination.h"

#include "keyforms.h"
#include "zemkeyserver.h"
#include "zemmodifiers.h"

#include <QKeySequence>
#include <QList>

namespace {

struct Parts
{
    bool keysym = false; // else a text the key server cannot take apart
    int modifiers = 0;
    quint32 sym = 0;
};

// Most keys hold no "none": their parts are read where they stand.
Parts plainParts(const QByteArray& folded)
{
    Parts parts;
    int start = 0;
    for (int i = 0; i < folded.size(); ++i) {
        if (folded.at(i) != '|' && folded.at(i) != '+')
            continue;
        const int bit = zemModifierOfName(QByteArray::fromRawData(folded.constData() + start, i - start));
        if (!bit)
            return parts;
        parts.modifiers |= bit;
        start = i + 1;
    }
    parts.sym = ZemKeyServer::keysymOfNameNoCase(
        QByteArray::fromRawData(folded.constData() + start, folded.size() - start));
    parts.keysym = parts.sym != 0;
    return parts;
}

// As reading does: "None" before a name, and placeholders ("None" and digits), go. False when
// nothing is left: the key is a placeholder.
bool partsWithoutNone(const QByteArray& folded, Parts* parts)
{
    const QList<QByteArray> words = QByteArray(folded).replace('|', '+').split('+');
    QList<QByteArray> kept;
    for (int i = 0; i < words.size(); ++i) {
        QByteArray word = words.at(i);
        if (word == "none" && i + 1 < words.size())
            continue;
        removePlaceholderNumbers(word, "none");
        kept << word;
    }
    if (kept.size() == 1 && kept.first().isEmpty())
        return false;
    for (int i = 0; i < kept.size() - 1; ++i) {
        const int bit = zemModifierOfName(kept.at(i));
        if (!bit)
            return true;
        parts->modifiers |= bit;
    }
    parts->sym = ZemKeyServer::keysymOfNameNoCase(kept.last());
    parts->keysym = parts->sym != 0;
    return true;
}

} // namespace

KeyCombination KeyCombination::withSpelling(const QByteArray& fileKey)
{
    KeyCombination key;
    key.spelling = fileKey;
    // Everything below works on the key without letter case, so that keys the file takes for
    // one are one key here too.
    key.folded = foldedKey(unquoted(fileKey));
    Parts parts;
    const bool none = key.folded.contains("none");
    if (key.folded.isEmpty() || (none && !partsWithoutNone(key.folded, &parts))) {
        key.kind = Kind::Placeholder;
        return key;
    }
    if (!none)
        parts = plainParts(key.folded);
    key.kind = parts.keysym ? Kind::Keysym : Kind::Text;
    if (parts.keysym) {
        key.mods = parts.modifiers;
        key.sym = parts.sym;
        key.folded.clear();
    }
    return key;
}

KeyCombination KeyCombination::fromFile(const QByteArray& fileKey)
{
    return withSpelling(fileKey);
}

const KeyCombination::QtSide& KeyCombination::qtSide() const
{
    if (!qt.known && kind != Kind::Null) {
        // The stored form of a key Qt knows is made from its code when asked.
        qt.keyQt = keyQtOfFileKey(spelling, &qt.readable, &qt.storedText);
    }
    qt.known = true;
    return qt;
}

KeyCombination KeyCombination::fromRecorded(const QString& storedKey)
{
    const QKeySequence sequence = QKeySequence::fromString(storedKey, QKeySequence::PortableText);
    KeyCombination key = fromFile(fileKeyOf(storedKey).toLocal8Bit());
    key.recorded = true;
    // A sequence of several keys is the window manager's by its first: so it is stored and shown.
    key.qtSide();
    key.qt.keyQt = sequence.isEmpty() ? 0 : sequence[0];
    key.qt.storedText = key.qt.keyQt ? QString() : storedKey;
    return key;
}

KeyCombination KeyCombination::fromTyped(const QString& text)
{
    const QByteArray fileKey = fileKeyFromTyped(text);
    if (fileKey.isEmpty())
        return KeyCombination();
    const KeyCombination key = fromFile(fileKey);
    return key.isReadable() ? key : KeyCombination();
}

KeyCombination KeyCombination::placeholder(int number)
{
    return fromFile(toFileKey(QStringLiteral("None%1").arg(number)).toLocal8Bit());
}

QString KeyCombination::typed() const
{
    return typedFormOf(spelling);
}

QString KeyCombination::stored() const
{
    const QtSide& side = qtSide();
    return side.keyQt ? QKeySequence(side.keyQt).toString(QKeySequence::PortableText) : side.storedText;
}

QString KeyCombination::shown() const
{
    // From Qt's key code: parsing the stored text again costs a search of every key name.
    const QtSide& side = qtSide();
    return side.keyQt ? QKeySequence(side.keyQt).toString(QKeySequence::NativeText) : side.storedText;
}

bool KeyCombination::operator==(const KeyCombination& other) const
{
    if (kind != other.kind)
        return false;
    return kind == Kind::Keysym ? mods == other.mods && sym == other.sym : folded == other.folded;
}

uint qHash(const KeyCombination& key, uint seed)
{
    if (key.kind == KeyCombination::Kind::Keysym)
        return qHash((quint64(quint32(key.mods)) << 32) | key.sym, seed);
    return qHash(key.folded, seed) ^ uint(key.kind);
}
