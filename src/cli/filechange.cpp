#include "filechange.h"

#include "hotkeysfile.h"
#include "unifieddiff.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

FileChange::FileChange(const CliOptions& options, QTextStream& out, QTextStream& err)
    : options(options), out(out), err(err)
{
    // A file that is named is taken alone, even the user's own.
    userFile = options.file.isEmpty();
    filePath = userFile ? userHotkeysFilePath() : options.file;
}

bool FileChange::lockAndRead()
{
    QString reason;
    // The lock is held from before the file is read until it is replaced, so that a writer
    // beside this one can neither lose this change nor have its own lost.
    if (!lock.lock(filePath, &reason)) {
        err << "zem-hotkeys: " << printableText(filePath) << ": " << reason << '\n';
        return false;
    }
    // A file not there yet is an empty one, as the editor creates it.
    exists = QFileInfo::exists(filePath) || QFileInfo(filePath).isSymLink();
    if (exists && !readHotkeysFile(filePath, &before, &reason)) {
        err << "zem-hotkeys: " << printableText(filePath) << ": " << reason << '\n';
        return false;
    }
    if (userFile && !readHotkeysFile(systemHotkeysFilePath(), &system, &reason)) {
        err << "zem-hotkeys: " << printableText(systemHotkeysFilePath()) << ": " << reason << '\n';
        return false;
    }
    bool systemFailed = false;
    if (!bindings.loadBytes(exists ? before : QByteArray(emptyHotkeysFile), system, userFile,
                            &systemFailed)) {
        err << "zem-hotkeys: " << printableText(systemFailed ? systemHotkeysFilePath() : filePath) << ": "
            << ZemHotkeys::tr("no [ShortCutKeys] section") << '\n';
        return false;
    }
    return true;
}

int FileChange::finishWithModel(const QString& unchanged)
{
    QByteArray after;
    QString reason;
    if (!bindings.toBytes(userFile, &after, &reason)) {
        err << "zem-hotkeys: " << printableText(filePath) << ": " << reason << '\n';
        return 2;
    }
    return finish(after, unchanged);
}

int FileChange::finish(const QByteArray& after, const QString& unchanged)
{
    // A file not there yet is created only for an entry to be in it.
    const bool changed = exists ? after != before : !after.isEmpty() && after != QByteArray(emptyHotkeysFile);
    QString reason;
    if (changed && !options.dryRun && !writeFileSafely(filePath, after, &reason)) {
        err << "zem-hotkeys: " << printableText(filePath) << ": " << reason << '\n';
        return 2;
    }
    const bool showDiff = options.dryRun || options.diff;
    const QString diff =
        showDiff && changed
            ? unifiedDiff(before, after, exists ? filePath : QStringLiteral("/dev/null"), filePath)
            : QString();
    if (options.json) {
        QJsonObject result{{"changed", changed}, {"path", filePath}};
        if (showDiff)
            result.insert(QStringLiteral("diff"), diff);
        out << QJsonDocument(result).toJson(QJsonDocument::Compact) << '\n';
    } else if (!changed) {
        out << unchanged << '\n';
    } else {
        out << diff;
    }
    return 0;
}
