#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

// Whether the program of a command line is installed: a name found as an executable file in a
// directory of PATH, or a path to an executable file. Each directory is listed once, and a file
// is looked at only where a listing names it, so that thousands of commands naming thousands of
// programs cost a listing of each directory rather than a look at each program in each one. The
// answers are those QStandardPaths::findExecutable gives. A directory that may be searched but
// not listed (mode 711) is asked program by program, and a directory that changed (by its
// modification time, looked at most once a second) is listed again.
class InstalledPrograms
{
public:
    // Directories are looked at again at most every `recheckMs` milliseconds.
    explicit InstalledPrograms(int recheckMs = 1000) : recheckMs(recheckMs) {}
    bool isInstalled(const QString& command);

    // The one every caller shares: its listings are worth keeping for the life of the process.
    static InstalledPrograms& shared();

private:
    struct Directory
    {
        qint64 modified = -1;   // nanoseconds; -1 where the directory is not there
        bool listed = false;    // else it can be searched only, program by program
        QSet<QByteArray> names; // the files and links it holds
    };

    // Looks at the directories again when it is time: a changed PATH or a changed directory
    // forgets the answers given.
    void revalidate();
    const Directory& directory(const QString& path);
    // `encoded` is the name in the file system's encoding.
    bool isExecutableIn(const QString& dir, const QString& name, const QByteArray& encoded);

    QString path;
    QStringList searched; // PATH's directories, in order
    QHash<QString, Directory> directories;
    QHash<QString, bool> answers; // by program
    QElapsedTimer sinceValidated;
    int recheckMs;
};
