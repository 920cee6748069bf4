#pragma once

#include "clioptions.h"
#include "hotkeysmodel.h"
#include "safefile.h"

#include <QJsonObject>

class QTextStream;

// A key as the command line shows it in what it says ("Ctrl+Alt+T"), as it is typed there.
QString shownKey(const KeyCombination& key);
// A warning on standard error when the key, bound, would be taken from every program.
void warnIfTakenFromPrograms(const KeyCombination& key, QTextStream& err);

// One writing command's change of a file: the file locked and read (the user's own merged with
// the system file; a missing one as an empty file that the change creates), and at the end
// written, or only shown with --dry-run, with what changed said as a diff or as JSON.
class FileChange
{
public:
    FileChange(const CliOptions& options, QTextStream& out, QTextStream& err);
    Q_DISABLE_COPY(FileChange)

    // False, with the reason on err, when the file cannot be locked or read.
    bool lockAndRead();
    bool isUserFile() const { return userFile; }
    bool isDryRun() const { return options.dryRun; }
    const QString& path() const { return filePath; }
    HotkeysModel& model() { return bindings; }
    // The file's bytes as read: empty when it does not exist yet.
    const QByteArray& bytes() const { return before; }
    const QByteArray& systemBytes() const { return system; }

    // Ends the command with the file's new bytes, or with the model's: writes them when they
    // differ (never on a dry run), prints the diff when asked and the JSON object on standard
    // output, and says on standard error what it did (`done`), or `unchanged` when nothing
    // changes. Gives the exit status.
    int finish(const QByteArray& after, const QString& done, const QString& unchanged);
    int finishWithModel(const QString& done, const QString& unchanged);
    // A field more of the JSON object (--json), as apply-set's plan.
    void addToJson(const QString& name, const QJsonValue& value) { extra.insert(name, value); }
    // A command that writes nothing for a reason it gave on standard error: with --json the
    // object still says so, with the fields added. Gives `status`.
    int refuse(int status);

private:
    void printDiff(const QByteArray& diff);
    // The JSON object's fields every answer has, with those added.
    QJsonObject answer(bool changed) const;

    const CliOptions& options;
    QTextStream& out;
    QTextStream& err;
    QString filePath;
    bool userFile = false;
    bool exists = false;
    QByteArray before;
    QByteArray system;
    HotkeysModel bindings;
    DirectoryLock lock;
    QJsonObject extra;
};
