#pragma once

class QString;

// Writes a user's hotkeys file and a system hotkeys file shaped as users have them, the same for
// the same sizes: real key names of every kind (letters, digits, punctuation, Latin and Cyrillic
// letters, function and navigation keys, the keypad, the XF86 media and launch keys), a fifth of
// them in another letter case, some without modifiers or with "None|"; about 45% window-manager
// functions, 40% commands naming some 4,000 different programs of which one in ten is installed
// (by name on PATH or by absolute path), keyless commands, Disable lines, and a few keys the key
// server cannot read. The system file shares a fifth of its keys with the user's.
void writeRealisticFiles(const QString& userPath, const QString& systemPath, int userEntries,
                         int systemEntries);
