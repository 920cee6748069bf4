// Where a write lands: a path followed one directory at a time, with root's rule for other
// accounts' links.
#include "writeplace.h"

#include "hotkeysfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Its messages, in the context of the safe writes they belong to.
struct SafeFile
{
    Q_DECLARE_TR_FUNCTIONS(SafeFile)
};

// An account's name for messages, or its number where it has none.
QString accountName(uid_t uid)
{
    const struct passwd* entry = ::getpwuid(uid);
    return entry ? QString::fromLocal8Bit(entry->pw_name) : QString::number(uid);
}

QByteArray parentOf(const QByteArray& path)
{
    const int slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

// Root following another account's link would write where that account chose: the link is
// followed only to what that account owns itself (its dotfiles kept in a repository of its own),
// never into a file of root's or of a third account. The link stands in `dir`.
QString foreignLinkTarget(int dir, const struct stat& linkStat, const QByteArray& target,
                          const QString& shownLink)
{
    if (::geteuid() != 0 || linkStat.st_uid == 0)
        return QString();
    // What the link points to; for a file still to be made, the directory it would be made in.
    struct stat pointed;
    if (::fstatat(dir, target.constData(), &pointed, AT_SYMLINK_NOFOLLOW) != 0 &&
        ::fstatat(dir, parentOf(target).constData(), &pointed, 0) != 0)
        return QString(); // nothing there to be written through: resolving it fails on its own
    if (pointed.st_uid == linkStat.st_uid)
        return QString();
    return SafeFile::tr("%1 is a symbolic link of %2 to %3, which belongs to %4; root does not write "
                        "through it")
        .arg(shownLink, accountName(linkStat.st_uid), printableText(QFile::decodeName(target)),
             accountName(pointed.st_uid));
}

} // namespace

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

WritePlace::~WritePlace()
{
    closeDir();
}

void WritePlace::closeDir()
{
    if (dirFd >= 0)
        ::close(dirFd);
    dirFd = -1;
}

bool WritePlace::enter(int next, QString* reason)
{
    if (next < 0) {
        *reason = systemReason(errno);
        return false;
    }
    closeDir();
    dirFd = next;
    return true;
}

QString WritePlace::shown() const
{
    return QFile::decodeName(dirPath + (dirPath.endsWith('/') ? "" : "/") + fileName);
}

bool WritePlace::resolve(const QString& path, bool followLast, QString* reason)
{
    const QByteArray absolute = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    QList<QByteArray> steps = absolute.split('/');
    if (!enter(::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC), reason))
        return false;
    dirPath = "/";
    int hops = 0;
    while (!steps.isEmpty()) {
        const QByteArray step = steps.takeFirst();
        if (step.isEmpty() || step == ".")
            continue;
        const bool last = std::none_of(steps.cbegin(), steps.cend(),
                                       [](const QByteArray& s) { return !s.isEmpty() && s != "."; });
        if (step == "..") {
            if (!enter(::openat(dirFd, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC), reason))
                return false;
            dirPath = parentOf(dirPath);
            continue;
        }
        struct stat info;
        const bool exists = ::fstatat(dirFd, step.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0;
        if (!exists && !(last && errno == ENOENT)) {
            *reason = systemReason(errno);
            return false;
        }
        if (exists && S_ISLNK(info.st_mode) && (followLast || !last)) {
            QByteArray target(PATH_MAX, '\0');
            const ssize_t length =
                ::readlinkat(dirFd, step.constData(), target.data(), size_t(target.size()));
            if (length < 0 || ++hops > 40) {
                *reason = systemReason(length < 0 ? errno : ELOOP);
                return false;
            }
            target.truncate(int(length));
            const QString shownLink = QFile::decodeName(dirPath + (dirPath.endsWith('/') ? "" : "/") + step);
            *reason = foreignLinkTarget(dirFd, info, target, shownLink);
            if (!reason->isEmpty())
                return false;
            steps = target.split('/') + steps;
            if (target.startsWith('/')) {
                if (!enter(::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC), reason))
                    return false;
                dirPath = "/";
            }
            continue;
        }
        if (last) {
            fileName = step;
            return true;
        }
        if (!enter(::openat(dirFd, step.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC),
                   reason))
            return false;
        dirPath += (dirPath.endsWith('/') ? "" : "/") + step;
    }
    // The path names a directory, not a file in one.
    *reason = systemReason(EISDIR);
    return false;
}
