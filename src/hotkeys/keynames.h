#pragma once

// The names of keys and modifiers as Qt shows them in another language, with Qt's English name.
struct TranslatedKeyName
{
    const char* language;
    const char* english;    // as QKeySequence names the key in PortableText
    const char* translated; // UTF-8
};

extern const TranslatedKeyName translatedKeyNames[];
extern const int translatedKeyNameCount;
