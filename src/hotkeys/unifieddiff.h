#pragma once

#include <QByteArray>
#include <QString>

// The unified diff (three lines of context) that turns `before` into `after`, with the file
// names given and no time stamps; empty when the two are the same. A file that does not exist
// yet is named /dev/null by the caller. Lines are shown with control characters escaped, so
// that a diff printed to a terminal cannot drive it.
QString unifiedDiff(const QByteArray& before, const QByteArray& after, const QString& fromName,
                    const QString& toName);
