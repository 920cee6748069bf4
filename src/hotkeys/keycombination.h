#pragma once

#include <QByteArray>
#include <QHashFunctions>
#include <QMetaType>
#include <QString>

// A key combination as the window manager compares it: modifiers and an X keysym. It is made
// once, where a key comes in (a file's line, a recording, a typed key), and compared by value:
// two spellings of one keysym ("Prior" and "page_up", "Ctrl|Alt|t" and "alt+CTRL+T") are one
// key, two keysyms are two keys even where Qt gives them one key code (the keypad's = and the
// other). A file key that names no keysym is compared by its text without ASCII letter case; a
// keyless command's placeholder ("None|None3") is no key, and no two placeholders are one.
//
// It carries the key's spellings: the file's (as read, so that a line is written back in the
// spelling it had, or X's names for a key made otherwise), the stored one (QKeySequence portable
// text, as the editor records keys), the typed one (as the command line reads and shows keys)
// and the shown one (in the desktop's words, as the tree shows keys).
class KeyCombination
{
public:
    KeyCombination() = default; // no key at all

    // As a file writes it; the spelling is kept.
    static KeyCombination fromFile(const QByteArray& fileKey);
    // As the recorder records it (QKeySequence portable text; a sequence by its first key), in
    // the file spelling of X's names for it.
    static KeyCombination fromRecorded(const QString& storedKey);
    // As a user types it: any of the forms above, modifiers in any order and letter case, a key
    // by its X name, its Qt name or the character it types ("Ctrl+Alt+|" is the bar key); null
    // for a text that names no key.
    static KeyCombination fromTyped(const QString& text);
    // The placeholder of a keyless command, numbered.
    static KeyCombination placeholder(int number);

    // Nothing at all, not even a placeholder.
    bool isNull() const { return kind == Kind::Null; }
    bool isPlaceholder() const { return kind == Kind::Placeholder; }
    // A key of the file, readable or not: neither null nor a placeholder.
    bool isKey() const { return kind == Kind::Text || kind == Kind::Keysym; }
    // Whether the key server reads the spelling as a key (its stored form is a key sequence).
    bool isReadable() const { return qtSide().readable; }
    // Made from a recording, so that the writer checks that it reads back as recorded.
    bool isRecorded() const { return recorded; }
    // ZemModifier bits and the keysym, for a key that names a keysym; 0 otherwise.
    int modifiers() const { return kind == Kind::Keysym ? mods : 0; }
    quint32 keysym() const { return kind == Kind::Keysym ? sym : 0; }

    QByteArray file() const { return spelling; }
    // Empty for null and placeholders; the spelling read, as text, where Qt cannot read it.
    QString stored() const;
    QString typed() const;
    QString shown() const;
    // Qt's key code with its modifiers; 0 where Qt has none.
    int qtKey() const { return qtSide().keyQt; }

    // The same key, whatever the spellings.
    bool operator==(const KeyCombination& other) const;
    bool operator!=(const KeyCombination& other) const { return !(*this == other); }
    friend uint qHash(const KeyCombination& key, uint seed);

private:
    enum class Kind : quint8 { Null, Placeholder, Text, Keysym };

    static KeyCombination withSpelling(const QByteArray& fileKey);

    // How Qt and the key server read the key: asked for by the window and the checks, not by
    // reading a file, listing it or writing it, so it is found out when first asked for.
    struct QtSide
    {
        bool known = false;
        bool readable = false;
        int keyQt = 0;      // Qt's key code with its modifiers, for the shown spelling; 0 for none
        QString storedText; // where Qt has no key code: the text as it stands
    };
    const QtSide& qtSide() const;

    Kind kind = Kind::Null;
    bool recorded = false;
    int mods = 0;
    quint32 sym = 0;
    QByteArray folded;   // Text and Placeholder: what is compared, the text without letter case
    QByteArray spelling; // the file's
    mutable QtSide qt;
};

uint qHash(const KeyCombination& key, uint seed = 0);

Q_DECLARE_METATYPE(KeyCombination)
