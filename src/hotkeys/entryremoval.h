#pragma once

#include "keycombination.h"

#include <QByteArray>
#include <QSet>

// Taking entries out of a hotkeys file, line by line: the lines of [ShortCutKeys] entries that
// match are removed, and everything else (comments and blank lines, other sections, the
// entries that stay) is kept byte for byte.

// The entries whose key is one of `keys`, Disable lines included.
QByteArray withoutEntriesOfKeys(const QByteArray& bytes, const QSet<KeyCombination>& keys);
// The entries that run the function, and the Disable lines of `systemKeys`.
QByteArray withoutEntriesOfFunction(const QByteArray& bytes, const QByteArray& function,
                                    const QSet<KeyCombination>& systemKeys);
// Every entry.
QByteArray withoutEntries(const QByteArray& bytes);
// The keys a file gives the function.
QSet<KeyCombination> keysOfFunction(const QByteArray& bytes, const QByteArray& function);
