#pragma once

#include <QByteArray>
#include <QString>

// The spellings of a key combination, in one place:
// - the file form, as the hotkeys file holds it: "Ctrl|Alt|t", "None|F5", "None|None0" for a
//   keyless command (a placeholder);
// - the stored form, QKeySequence portable text, as the editor shows and records it: "Ctrl+Alt+T";
// - the X key-string form of the key server, joined by "+": "Ctrl+Alt+t";
// - the typed form, as a user writes it: any of the above, modifiers in any order.
// Two file keys name one key when their modifiers are the same and their key names, read
// ignoring ASCII letter case, name the same keysym (KeyCombination compares them so).

// X key-string form ("Ctrl+Alt+T") to the key of a file entry ("Ctrl|Alt|t", "None|F5").
QString toFileKey(const QString& keyString);
// The key of a file entry to the stored key (QKeySequence portable text); empty for the
// placeholder keys of keyless commands. Text that cannot be converted is kept as it is, and
// `readable` (when given) says whether the key server could read it; `keyQt` (when given) is
// Qt's key code with its modifiers, 0 for none.
QString fromFileKey(const QString& fileKey, bool* readable = nullptr, int* keyQt = nullptr);
// The same for the file's bytes, which most keys give as plain ASCII, read without a detour
// through text: Qt's key code with its modifiers, and only where there is none (0), the stored
// text in `text`.
int keyQtOfFileKey(const QByteArray& fileKey, bool* readable, QString* text);
// The file key a stored key is written under: its first key as the key server names it, or the
// stored text itself when the key server cannot name it.
QString fileKeyOf(const QString& storedKey);
// The file key a typed key names, written with X's name of the keysym asked for; empty when the
// text names no key. "|" and "+" after a separator, or alone, are the key itself.
QByteArray fileKeyFromTyped(const QString& text);
// The stored key a typed key names; empty when it names none.
QString keyFromUserText(const QString& text);
// A file key as the command line shows and reads it: its names joined by "+", without "None",
// a single letter in capitals ("Ctrl|Alt|k" is "Ctrl+Alt+K", "None|Escape" is "Escape").
QString typedFormOf(const QByteArray& fileKey);

// A key or value without its enclosing double quotes; text that does not both begin and end
// with one is taken whole, so an unclosed quote loses nothing.
QString unquoted(const QString& text);
QByteArray unquoted(const QByteArray& text);
// Takes the placeholder numbers ("None" followed by digits) out of a key's text, as reading does;
// `none` is the word as the text spells it ("None", or "none" in a folded text).
void removePlaceholderNumbers(QByteArray& key, const char* none);
// Whether a key of the editor's making reads back as written: not empty, on one line, no "=",
// no blank at either end, and not looking like a comment, a section or a quoted key.
bool isWritableFileKey(const QByteArray& key);
// Whether the stored key is written under a file key that reads back as the same key. Not so
// for a few keys the key server cannot name (a keypad "|" would be written "Num||").
bool readsBackAsWritten(const QString& storedKey);
// ASCII letters lower-cased, as the file compares keys.
QByteArray foldedKey(const QByteArray& key);
