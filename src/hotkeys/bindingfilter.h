#pragma once

#include "keycombination.h"

#include <QString>

// Which binding rows a filter text shows: those whose action, function name, command or shown
// key holds the text, ignoring case, and those whose key is the combination the text reads as.
// The words "is:problem" (rows with findings), "is:changed" (rows not as the system file gives
// them) and "is:user" (rows of the user's file), never translated, keep only such rows, with the
// rest of the text or alone.
class BindingFilter
{
public:
    // What a row is, as the words ask for it.
    enum RowFlag { Problem = 1, Changed = 2, User = 4 };

    explicit BindingFilter(const QString& text = QString());

    bool isBlank() const { return text.isEmpty() && !required; }
    // The RowFlags a row must have to be shown.
    int requiredFlags() const { return required; }
    // What of a row the text is looked for in, made once per row: its action (the command line
    // of a command row), its function name (empty for a command row) and its key as shown.
    static QString searchText(const QString& action, const QString& function, const QString& shownKey);
    // `key` is the row's key; `flags` what the row is (RowFlag).
    bool matches(const QString& searchText, const KeyCombination& key, int flags = 0) const;

private:
    QString text;
    KeyCombination key;
    bool wholeKey = false; // the text names a key that is only ever matched whole
    int required = 0;      // the RowFlags the words ask for
};
