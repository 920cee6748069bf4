#pragma once

#include <QByteArray>
#include <QString>

// The system's words for an error number.
QString systemReason(int error);

// The place a write lands on: the directory that holds the file, opened once, and the file's
// name in it. Every step from the root down is a directory opened without following a link,
// and every link is read and checked, so that a link swapped in after the check is never
// followed: whatever is done then is done on the directory that was checked.
class WritePlace
{
public:
    WritePlace() = default;
    ~WritePlace();
    Q_DISABLE_COPY(WritePlace)

    // Follows the path's links, the last one too unless `followLast` is false. False, with the
    // reason, where a step cannot be taken or may not be.
    bool resolve(const QString& path, bool followLast, QString* reason);
    int dir() const { return dirFd; }
    const QByteArray& name() const { return fileName; }
    // The path the place stands for, for messages.
    QString shown() const;
    int takeDir()
    {
        const int fd = dirFd;
        dirFd = -1;
        return fd;
    }

private:
    void closeDir();
    // Makes the directory opened (or the error of opening it) the current step.
    bool enter(int next, QString* reason);

    int dirFd = -1;
    QByteArray dirPath;
    QByteArray fileName;
};
