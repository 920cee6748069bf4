// Replacing a file all or nothing, with its attributes, on the directory a path really leads to
// (writeplace.h); and the lock every writer holds on a file's directory.
#include "safefile.h"

#include "hotkeysfile.h"
#include "writeplace.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

// Its messages, in a context of their own.
struct SafeFile
{
    Q_DECLARE_TR_FUNCTIONS(SafeFile)
};

bool writeAll(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (written == 0) {
            errno = ENOSPC;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

} // namespace

namespace {

// Why the existing file must not be replaced; empty when it may be.
QString refusal(const QString& target, const struct stat& old)
{
    if (!(old.st_mode & S_IWUSR))
        return SafeFile::tr("%1 is read-only: its owner's write permission is off").arg(target);
    if (::geteuid() != 0 && old.st_uid != ::geteuid())
        return SafeFile::tr("%1 belongs to another account").arg(target);
    if (old.st_nlink > 1)
        return SafeFile::tr("%1 has %2 hard links; replacing it would part it from the others")
            .arg(target)
            .arg(qulonglong(old.st_nlink));
    return QString();
}

// The extended attributes of one file onto another: ACLs, and whatever else is attached.
bool copyAttributes(int from, int to)
{
    const ssize_t size = ::flistxattr(from, nullptr, 0);
    if (size <= 0)
        return size == 0 || errno == ENOTSUP;
    QByteArray names(int(size), '\0');
    const ssize_t listed = ::flistxattr(from, names.data(), size_t(names.size()));
    if (listed < 0)
        return false;
    for (const QByteArray& name : names.left(int(listed)).split('\0')) {
        if (name.isEmpty())
            continue;
        const ssize_t length = ::fgetxattr(from, name.constData(), nullptr, 0);
        if (length < 0)
            return false;
        QByteArray value(int(length), '\0');
        if (::fgetxattr(from, name.constData(), value.data(), size_t(value.size())) != length ||
            ::fsetxattr(to, name.constData(), value.constData(), size_t(value.size()), 0) != 0) {
            // The security and trusted names belong to the system; an ordinary account may read
            // but not set them, and they are not the user's to keep.
            if (errno == EPERM && (name.startsWith("security.") || name.startsWith("trusted.")))
                continue;
            return false;
        }
    }
    return true;
}

// Writes, flushes and closes the temporary file, then gives it the name, both in the directory
// the place resolved to. Failures unlink it.
bool finish(int fd, const WritePlace& place, const QByteArray& temporary, const QByteArray& bytes, bool ok,
            QString* reason)
{
    ok = ok && writeAll(fd, bytes) && ::fsync(fd) == 0;
    int error = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::renameat(place.dir(), temporary.constData(), place.dir(), place.name().constData()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlinkat(place.dir(), temporary.constData(), 0);
        *reason = systemReason(error);
        return false;
    }
    // The new name is on disk only once the directory is.
    ::fsync(place.dir());
    return true;
}

// A new file beside the place's, under a name no other has; -1, with errno, when none can be made.
int temporaryBeside(const WritePlace& place, QByteArray* temporary)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray suffix(6, 'x');
        for (char& c : suffix)
            c = letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
        *temporary = '.' + place.name() + '.' + suffix;
        const int fd = ::openat(place.dir(), temporary->constData(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

} // namespace

bool writeFileSafely(const QString& path, const QByteArray& bytes, QString* reason)
{
    if (path.isEmpty()) {
        *reason = noFileNameReason();
        return false;
    }
    if (bytes.size() > largestHotkeysFile) {
        *reason = SafeFile::tr("The file would be larger than 16 MiB");
        return false;
    }
    WritePlace place;
    if (!place.resolve(path, true, reason))
        return false;
    struct stat old;
    const bool exists = ::fstatat(place.dir(), place.name().constData(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    if (exists && (S_ISDIR(old.st_mode) || S_ISLNK(old.st_mode))) {
        // A directory is no file; a link where none was a moment ago was put there meanwhile.
        *reason = systemReason(S_ISDIR(old.st_mode) ? EISDIR : ELOOP);
        return false;
    }
    if (exists) {
        *reason = refusal(place.shown(), old);
        if (!reason->isEmpty())
            return false;
    }

    QByteArray temporary;
    const int fd = temporaryBeside(place, &temporary);
    if (fd < 0) {
        *reason = systemReason(errno);
        return false;
    }
    bool ok = true;
    if (exists) {
        // Only root may give the file away; anyone may keep a group they belong to.
        if (::geteuid() == 0)
            ok = ::fchown(fd, old.st_uid, old.st_gid) == 0;
        else if (::fchown(fd, uid_t(-1), old.st_gid) != 0 && errno != EPERM)
            ok = false;
        ok = ok && ::fchmod(fd, old.st_mode & 07777) == 0;
        if (ok) {
            const int from =
                ::openat(place.dir(), place.name().constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
            ok = from >= 0 && copyAttributes(from, fd);
            if (from >= 0)
                ::close(from);
        }
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ok = ::fchmod(fd, 0666 & ~mask) == 0;
    }
    return finish(fd, place, temporary, bytes, ok, reason);
}

bool writeNewFile(const QString& path, const QByteArray& bytes, mode_t mode, QString* reason)
{
    WritePlace place;
    if (!place.resolve(path, false, reason))
        return false;
    QByteArray temporary;
    const int fd = temporaryBeside(place, &temporary);
    if (fd < 0) {
        *reason = systemReason(errno);
        return false;
    }
    return finish(fd, place, temporary, bytes, ::fchmod(fd, mode & 07777) == 0, reason);
}

DirectoryLock::~DirectoryLock()
{
    unlock();
}

bool DirectoryLock::lock(const QString& path, QString* reason, int timeoutMs)
{
    unlock();
    // The directory the file finally lies in, reached as a write reaches it.
    WritePlace place;
    if (!place.resolve(path, true, reason))
        return false;
    const QString dir = QFileInfo(place.shown()).absolutePath();
    fd = place.takeDir();
    QElapsedTimer waited;
    waited.start();
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || waited.elapsed() >= timeoutMs) {
            const int error = errno;
            unlock();
            *reason = error == EWOULDBLOCK
                          ? SafeFile::tr("Another program is writing a hotkeys file in %1; gave up "
                                         "waiting after %2 seconds")
                                .arg(dir)
                                .arg(timeoutMs / 1000)
                          : systemReason(error);
            return false;
        }
        QThread::msleep(10);
    }
    return true;
}

void DirectoryLock::unlock()
{
    if (fd >= 0) {
        ::close(fd); // closing drops the lock
        fd = -1;
    }
}
