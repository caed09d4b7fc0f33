/*
 * Keeps a small text file beside an open document and reads those of other programs. acquire()
 * drops the previous lock, looks for a live foreign one and otherwise writes its own; release(),
 * also called by the destructor, removes it again. m_documentPath is set only after this object
 * has written a lock, so an empty path means there is nothing to remove. Ownership is judged by
 * host and process ID, not by the object, so two locks within one process count as the same
 * holder.
 */
#include "services/DocumentLock.h"

#include "services/WholeFileWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostInfo>
#include <QStringList>

#include <cerrno>
#include <csignal>

namespace
{

const QString kLockPrefix = QStringLiteral(".~lock.");
const QString kLockSuffix = QStringLiteral("#");
const QByteArray kFirstLine = "Zensio-Sperre";
// A lock file is a few lines; anything larger is no lock of ours.
constexpr qint64 kLargestLockFile = 4096;
constexpr qint64 kStaleAfterSeconds = 24 * 60 * 60;

QString userName()
{
    for (const char* variable : {"USER", "LOGNAME", "USERNAME"}) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty())
            return name;
    }
    return QStringLiteral("?");
}

QByteArray lockText(const LockHolder& holder)
{
    return kFirstLine + "\nuser=" + holder.user.toUtf8() + "\nhost=" + holder.host.toUtf8() +
           "\npid=" + QByteArray::number(holder.processId) + "\nsince=" + holder.since.toString(Qt::ISODate).toUtf8() +
           "\n";
}

std::optional<LockHolder> readLock(const QString& lockPath)
{
    QFile file(lockPath);
    if (!QFileInfo(lockPath).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QList<QByteArray> lines = file.read(kLargestLockFile).split('\n');
    if (lines.isEmpty() || lines.first() != kFirstLine)
        return std::nullopt;
    LockHolder holder;
    // The marker line has no '=' and is skipped; unknown keys are ignored, and the fields may come
    // in any order.
    for (const QByteArray& line : lines) {
        const qsizetype equals = line.indexOf('=');
        if (equals < 0)
            continue;
        const QByteArray key = line.left(equals);
        const QString value = QString::fromUtf8(line.mid(equals + 1));
        if (key == "user")
            holder.user = value;
        else if (key == "host")
            holder.host = value;
        else if (key == "pid")
            holder.processId = value.toLongLong();
        else if (key == "since")
            holder.since = QDateTime::fromString(value, Qt::ISODate);
    }
    if (!holder.since.isValid())
        return std::nullopt;
    return holder;
}

bool processIsGone(qint64 processId)
{
    // A missing or unreadable pid reads as 0. kill() would take 0 or a negative number as a group
    // of processes, so it must not get that far.
    if (processId <= 0)
        return true;
    // EPERM means the process lives but belongs to someone else.
    return ::kill(static_cast<pid_t>(processId), 0) != 0 && errno == ESRCH;
}

bool isStale(const LockHolder& holder, const LockHolder& own)
{
    // Age is the one test that works for a lock from another computer, whose processes cannot be
    // asked: a lock taken 25 hours ago gives 90000 seconds, above the limit of 86400.
    if (holder.since.secsTo(own.since) > kStaleAfterSeconds)
        return true;
    return holder.host == own.host && processIsGone(holder.processId);
}

bool isOwn(const LockHolder& holder, const LockHolder& own)
{
    return holder.host == own.host && holder.processId == own.processId;
}

} // namespace

DocumentLock::~DocumentLock()
{
    release();
}

QString DocumentLock::lockPathFor(const QString& documentPath)
{
    const QFileInfo document(documentPath);
    return document.absoluteDir().filePath(kLockPrefix + document.fileName() + kLockSuffix);
}

LockHolder DocumentLock::ownHolder()
{
    return {userName(), QHostInfo::localHostName(), QCoreApplication::applicationPid(), QDateTime::currentDateTime()};
}

std::optional<LockHolder> DocumentLock::foreignHolder(const QString& documentPath)
{
    const std::optional<LockHolder> holder = readLock(lockPathFor(documentPath));
    const LockHolder own = ownHolder();
    if (!holder || isOwn(*holder, own) || isStale(*holder, own))
        return std::nullopt;
    return holder;
}

bool DocumentLock::acquire(const QString& documentPath)
{
    const QString path = QFileInfo(documentPath).absoluteFilePath();
    if (path == m_documentPath)
        return true;
    release();
    // m_documentPath stays empty here, so release() later leaves the other program's file alone.
    if (foreignHolder(path))
        return true;
    if (!writeWholeFile(lockPathFor(path), lockText(ownHolder())))
        return false;
    m_documentPath = path;
    return true;
}

void DocumentLock::release()
{
    if (m_documentPath.isEmpty())
        return;
    const QString lockPath = lockPathFor(m_documentPath);
    m_documentPath.clear();
    // Read again before removing: once this lock is older than a day, another program may have
    // taken it as stale and put its own in its place.
    const std::optional<LockHolder> holder = readLock(lockPath);
    if (holder && isOwn(*holder, ownHolder()))
        QFile::remove(lockPath);
}
