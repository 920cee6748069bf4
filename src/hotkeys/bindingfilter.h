#pragma once

#include "keycombination.h"

#include <QString>

// Which binding rows a filter text shows: those whose action, function name, command or shown
// key holds the text, ignoring case, and those whose key is the combination the text reads as.
// The word "is:problem", never translated, keeps only rows with findings, with the rest of the
// text or alone.
class BindingFilter
{
public:
    explicit BindingFilter(const QString& text = QString());

    bool isBlank() const { return text.isEmpty() && !problemsOnly; }
    // What of a row the text is looked for in, made once per row: its action (the command line
    // of a command row), its function name (empty for a command row) and its key as shown.
    static QString searchText(const QString& action, const QString& function, const QString& shownKey);
    // `key` is the row's key; `problem`: the row has findings.
    bool matches(const QString& searchText, const KeyCombination& key, bool problem = false) const;

private:
    QString text;
    KeyCombination key;
    bool wholeKey = false; // the text names a key that is only ever matched whole
    bool problemsOnly = false;
};
