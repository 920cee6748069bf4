/*
 * Answers whether a command line's program is installed, keeping answers by program and listings
 * by directory. isInstalled first calls revalidate, which at most once per recheckMs rereads PATH
 * and drops the listings of directories whose modification time changed; any change clears all
 * answers. A program containing a slash is then checked in its own directory, and any other
 * program in each PATH directory in turn. directory() lists each directory once, and
 * isExecutableIn looks at a file only where the listing names it or where no listing could be
 * made.
 */
#include "installedprograms.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <dirent.h>
#include <sys/stat.h>

namespace {

// The directory's modification time in nanoseconds; -1 where there is no directory.
qint64 modificationOf(const QString& dir)
{
    struct stat info;
    if (::stat(QFile::encodeName(dir).constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return -1;
    // Example: 5 seconds and 20 nanoseconds give 5000000020. A directory that appears or vanishes
    // compares unequal to its stored time, because a missing one gives -1.
    return qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
}

// PATH's directories as QStandardPaths reads them: empty ones left out, each cleaned.
QStringList directoriesOf(const QString& path)
{
    QStringList dirs;
    for (const QString& raw : path.split(QDir::listSeparator(), Qt::SkipEmptyParts)) {
        QString dir = QDir::cleanPath(raw);
        // Example: "/usr/bin::/opt//tools/" gives "/usr/bin" and "/opt/tools". "/" keeps its only
        // slash.
        if (dir.size() > 1 && dir.endsWith(QLatin1Char('/')))
            dir.chop(1);
        dirs << dir;
    }
    return dirs;
}

// The program a command line runs: its first word, as QProcess::splitCommand reads it. Only a
// line with a quote needs the whole reading.
QString programOf(const QString& command)
{
    if (command.contains(QLatin1Char('"')))
        return QProcess::splitCommand(command).value(0);
    // Example: "  firefox --new-window" gives "firefox". A blank line gives an empty program,
    // which isInstalled answers false without searching.
    int start = 0;
    while (start < command.size() && command.at(start).isSpace())
        ++start;
    int end = start;
    while (end < command.size() && !command.at(end).isSpace())
        ++end;
    return command.mid(start, end - start);
}

} // namespace

InstalledPrograms& InstalledPrograms::shared()
{
    static InstalledPrograms programs;
    return programs;
}

void InstalledPrograms::revalidate()
{
    // The timer is invalid before the first call, so that call always validates. Later, a change
    // within recheckMs of the last check goes unseen until the interval passes.
    if (sinceValidated.isValid() && sinceValidated.elapsed() < recheckMs)
        return;
    sinceValidated.start();
    const QString now = QString::fromLocal8Bit(qgetenv("PATH"));
    bool changed = now != path;
    if (changed) {
        path = now;
        searched = directoriesOf(path);
    }
    for (auto it = directories.begin(); it != directories.end();) {
        if (modificationOf(it.key()) != it->modified) {
            // A dropped listing is made again only when directory() next asks for it.
            it = directories.erase(it);
            changed = true;
        } else {
            ++it;
        }
    }
    if (changed)
        answers.clear();
}

const InstalledPrograms::Directory& InstalledPrograms::directory(const QString& dir)
{
    const auto known = directories.constFind(dir);
    if (known != directories.cend())
        return *known;
    Directory listing;
    listing.modified = modificationOf(dir);
    // A missing directory stays marked as listed with no names, so every lookup in it fails
    // without looking at files. A directory that exists but cannot be opened is marked unlisted,
    // so each file in it is looked at directly.
    listing.listed = true;
    if (listing.modified >= 0) {
        if (DIR* stream = ::opendir(QFile::encodeName(dir).constData())) {
            while (const dirent* entry = ::readdir(stream))
                listing.names.insert(QByteArray(entry->d_name));
            ::closedir(stream);
        } else {
            listing.listed = false;
        }
    }
    return *directories.insert(dir, listing);
}

bool InstalledPrograms::isExecutableIn(const QString& dir, const QString& name, const QByteArray& encoded)
{
    const Directory& listing = directory(dir);
    if (listing.listed && !listing.names.contains(encoded))
        return false;
    const QFileInfo file(dir + QLatin1Char('/') + name);
    return file.isFile() && file.isExecutable();
}

bool InstalledPrograms::isInstalled(const QString& command)
{
    revalidate();
    const QString program = programOf(command);
    const auto known = answers.constFind(program);
    if (known != answers.cend())
        return *known;
    bool installed = false;
    if (program.contains(QLatin1Char('/'))) {
        const QFileInfo file(program);
        installed = isExecutableIn(file.absolutePath(), file.fileName(), QFile::encodeName(file.fileName()));
    } else if (!program.isEmpty()) {
        const QByteArray encoded = QFile::encodeName(program);
        for (const QString& dir : qAsConst(searched)) {
            // A relative directory is one of the working directory, which may have changed.
            const QString absolute = dir.startsWith(QLatin1Char('/')) ? dir : QDir(dir).absolutePath();
            // The first PATH directory holding an executable wins. The answer stays until
            // revalidate clears the answers.
            if ((installed = isExecutableIn(absolute, program, encoded)))
                break;
        }
    }
    answers.insert(program, installed);
    return installed;
}
