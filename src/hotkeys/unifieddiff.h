#pragma once

#include <QByteArray>
#include <QString>

// The unified diff (three lines of context) that turns `before` into `after`, with the file
// names given and no time stamps; empty when the two are the same. A file that does not exist
// yet is named /dev/null by the caller. Its lines are the files' bytes (carriage returns and
// blanks at a line's end included, "\ No newline at end of file" where one is missing), so
// that patch(1) gives exactly `after`; only the names have their control characters escaped.
// Whoever prints it to a terminal escapes it first (printableDiff).
QByteArray unifiedDiff(const QByteArray& before, const QByteArray& after, const QString& fromName,
                       const QString& toName);
// The diff with every control character but the line breaks escaped, as a terminal is to show it.
QString printableDiff(const QByteArray& diff);
