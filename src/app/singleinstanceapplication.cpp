#include "singleinstanceapplication.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFile>
#include <QScopeGuard>
#include <QSocketNotifier>
#include <QThread>
#include <QtEndian>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A message on the wire: its UTF-8 length as a 32-bit big-endian number, then the bytes.
// The receiver answers one byte once it has the whole message.
constexpr char acknowledgement = '\x06';
constexpr quint32 longestMessage = 1 << 20;

QString serverNameFor(const QString& id)
{
    // The id may hold anything DISPLAY holds ("/" included); a digest makes it a safe name.
    const QByteArray digest =
        QCryptographicHash::hash(id.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return QStringLiteral("zem-admin-hotkeys-%1").arg(QString::fromLatin1(digest));
}

// A directory that only this user can use, for the lock and the socket: $XDG_RUNTIME_DIR, else
// one of the user's own in the temporary directory. A path that another account owns, that
// others may write to, or that would make the socket's name too long is passed over.
QString privateDirectory(const QString& name)
{
    const uid_t uid = ::getuid();
    const auto usable = [&](const QByteArray& path) {
        struct stat info;
        // A socket path longer than sockaddr_un allows would be cut.
        const bool fits =
            path.size() + 1 + QFile::encodeName(name).size() + 5 < int(sizeof(sockaddr_un::sun_path));
        return fits && ::lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == uid &&
               (info.st_mode & 077) == 0;
    };
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && usable(runtime))
        return QFile::decodeName(runtime);
    for (const QByteArray& base : {qgetenv("TMPDIR"), QByteArray("/tmp")}) {
        if (base.isEmpty())
            continue;
        const QByteArray dir = base + "/zem-admin-hotkeys-" + QByteArray::number(uid);
        ::mkdir(dir.constData(), 0700);
        if (usable(dir))
            return QFile::decodeName(dir);
    }
    return QString();
}

} // namespace

SingleInstanceApplication::SingleInstanceApplication(const QString& id, int& argc, char** argv)
    : QApplication(argc, argv), appId(id)
{
    const QString name = serverNameFor(id);
    const QString dir = privateDirectory(name);
    if (dir.isEmpty()) {
        std::fprintf(stderr,
                     "zem-admin-hotkeys: no private directory for the instance lock; starting anyway\n");
        return;
    }
    serverName = dir + QLatin1Char('/') + name;
    // A lock the system lets go of when the editor ends, however it ends: no stale lock keeps the
    // user out, and nothing is written or synced to disk on the way to the window.
    const QByteArray lockPath = QFile::encodeName(serverName + QLatin1String(".lock"));
    lockFd = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (lockFd < 0 || ::flock(lockFd, LOCK_EX | LOCK_NB) != 0) {
        // Only another editor holding the lock makes this start a second one; a lock that cannot
        // be made must not keep the user from the editor.
        anotherRuns = lockFd >= 0 && errno == EWOULDBLOCK;
        if (!anotherRuns)
            std::fprintf(stderr, "zem-admin-hotkeys: cannot make the instance lock %s; starting anyway\n",
                         lockPath.constData());
        if (lockFd >= 0)
            ::close(lockFd);
        lockFd = -1;
        return;
    }

    listen();
}

void SingleInstanceApplication::listen()
{
    // We hold the lock, so a socket left under this name belongs to a crashed instance.
    const QByteArray path = QFile::encodeName(serverName);
    ::unlink(path.constData());
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    // Only this user may connect: the directory is the user's alone, and so is the socket.
    const mode_t mask = ::umask(077);
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::umask(mask);
    if (!bound || ::listen(fd, 8) != 0) {
        std::fprintf(stderr, "zem-admin-hotkeys: cannot listen for other instances: %s\n",
                     std::strerror(errno));
        if (fd >= 0)
            ::close(fd);
        return;
    }
    serverFd = fd;
    auto* incoming = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(incoming, &QSocketNotifier::activated, this, &SingleInstanceApplication::acceptConnections);
}

SingleInstanceApplication::~SingleInstanceApplication()
{
    if (serverFd >= 0) {
        ::close(serverFd);
        ::unlink(QFile::encodeName(serverName).constData());
    }
    // The lock's file stays: taking it away could let two later starts lock two different files.
    if (lockFd >= 0)
        ::close(lockFd);
}

bool SingleInstanceApplication::isRunning() const
{
    return anotherRuns;
}

bool SingleInstanceApplication::sendMessage(const QString& message, int timeoutMs)
{
    if (!isRunning())
        return false;
    QDeadlineTimer deadline(timeoutMs);
    const QByteArray path = QFile::encodeName(serverName);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    // The running instance may hold the lock a moment before it listens: keep trying.
    int fd = -1;
    for (;;) {
        fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
            break;
        if (fd >= 0)
            ::close(fd);
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    const auto closeSocket = qScopeGuard([fd] { ::close(fd); });
    const QByteArray payload = message.toUtf8();
    const quint32 length = qToBigEndian(quint32(payload.size()));
    const QByteArray frame = QByteArray(reinterpret_cast<const char*>(&length), sizeof length) + payload;
    for (int written = 0; written < frame.size();) {
        const ssize_t now =
            ::send(fd, frame.constData() + written, size_t(frame.size() - written), MSG_NOSIGNAL);
        if (now < 0 && errno != EINTR)
            return false;
        written += int(qMax<ssize_t>(now, 0));
    }
    pollfd reply{fd, POLLIN, 0};
    char answer = 0;
    while (::poll(&reply, 1, int(qMax<qint64>(1, deadline.remainingTime()))) < 0 && errno == EINTR) {
    }
    return (reply.revents & POLLIN) && ::recv(fd, &answer, 1, 0) == 1 && answer == acknowledgement;
}

void SingleInstanceApplication::acceptConnections()
{
    for (;;) {
        const int fd = ::accept4(serverFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0)
            return;
        auto* reader = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        auto* received = new QByteArray;
        const auto finish = [reader, received, fd] {
            reader->setEnabled(false);
            reader->deleteLater();
            delete received;
            ::close(fd);
        };
        connect(reader, &QSocketNotifier::activated, this, [this, reader, received, fd, finish] {
            char buffer[4096];
            const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
            if (got < 0 && (errno == EAGAIN || errno == EINTR))
                return;
            if (got <= 0)
                return finish();
            received->append(buffer, int(got));
            if (received->size() < int(sizeof(quint32)))
                return;
            const quint32 length = qFromBigEndian<quint32>(received->constData());
            if (length > longestMessage)
                return finish();
            if (quint32(received->size()) < sizeof(quint32) + length)
                return;
            const QString message = QString::fromUtf8(received->mid(sizeof(quint32), int(length)));
            ::send(fd, &acknowledgement, 1, MSG_NOSIGNAL);
            // A slot may open a modal dialog; the socket is not read again meanwhile.
            finish();
            emit messageReceived(message);
        });
    }
}
