#include "filechange.h"

#include "hotkeyscheck.h"
#include "hotkeysfile.h"
#include "keyforms.h"
#include "unifieddiff.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <unistd.h>

QString shownKey(const KeyCombination& key)
{
    return printableText(key.typed());
}

void warnIfTakenFromPrograms(const KeyCombination& key, QTextStream& err)
{
    if (takesKeyFromPrograms(key))
        err << "zem-hotkeys: " << ZemHotkeys::tr("warning: %1").arg(takenFromProgramsText(shownKey(key)))
            << '\n';
}

FileChange::FileChange(const CliOptions& options, QTextStream& out, QTextStream& err)
    : options(options), out(out), err(err)
{
    // A file that is named is taken alone, even the user's own.
    userFile = options.file.isEmpty();
    filePath = userFile ? userHotkeysFileLocation() : options.file;
}

bool FileChange::lockAndRead()
{
    QString reason;
    const QString directory = QFileInfo(filePath).absolutePath();
    // A new account's directory is made only to write there; a dry run leaves no trace, and has
    // nothing to lock where there is no directory yet.
    const bool directoryMissing = userFile && !QFileInfo(directory).exists();
    if (directoryMissing && !options.dryRun)
        QDir().mkpath(directory);
    // The lock is held from before the file is read until it is replaced, so that a writer
    // beside this one can neither lose this change nor have its own lost.
    if (!(directoryMissing && options.dryRun) && !lock.lock(filePath, &reason)) {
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

int FileChange::finishWithModel(const QString& done, const QString& unchanged)
{
    QByteArray after;
    QString reason;
    if (!bindings.toBytes(userFile, &after, &reason)) {
        err << "zem-hotkeys: " << printableText(filePath) << ": " << reason << '\n';
        return 2;
    }
    return finish(after, done, unchanged);
}

int FileChange::finish(const QByteArray& after, const QString& done, const QString& unchanged)
{
    // A file not there yet is created only for an entry to be in it.
    const bool changed = exists ? after != before : !after.isEmpty() && after != QByteArray(emptyHotkeysFile);
    QString reason;
    if (changed && !options.dryRun && !writeFileSafely(filePath, after, &reason)) {
        err << "zem-hotkeys: " << printableText(filePath) << ": " << reason << '\n';
        return 2;
    }
    const bool showDiff = options.dryRun || options.diff;
    const QByteArray diff =
        showDiff && changed
            ? unifiedDiff(before, after, exists ? filePath : QStringLiteral("/dev/null"), filePath)
            : QByteArray();
    // Standard output holds only what scripts read: the diff, or the JSON object.
    if (options.json) {
        QJsonObject result = answer(changed);
        if (showDiff)
            result.insert(QStringLiteral("diff"), QString::fromLocal8Bit(diff));
        out << QJsonDocument(result).toJson(QJsonDocument::Compact) << '\n';
    } else {
        printDiff(diff);
    }
    if (!changed)
        err << unchanged << '\n';
    else if (options.dryRun)
        //: After a dry run: %1 says what the command would have done.
        err << ZemHotkeys::tr("%1 (dry run: nothing was written)").arg(done) << '\n';
    else
        err << done << '\n';
    return 0;
}

QJsonObject FileChange::answer(bool changed) const
{
    QJsonObject result = extra;
    result.insert(QStringLiteral("changed"), changed);
    result.insert(QStringLiteral("path"), filePath);
    return result;
}

int FileChange::refuse(int status)
{
    if (options.json) {
        out << QJsonDocument(answer(false)).toJson(QJsonDocument::Compact) << '\n';
    }
    return status;
}

void FileChange::printDiff(const QByteArray& diff)
{
    if (diff.isEmpty())
        return;
    // Piped to patch(1) the diff is the files' bytes; a terminal is shown them escaped, so that
    // what a file holds cannot drive it.
    const auto* device = qobject_cast<QFile*>(out.device());
    if (!device || ::isatty(device->handle())) {
        out << printableDiff(diff);
        return;
    }
    out.flush();
    out.device()->write(diff);
}
