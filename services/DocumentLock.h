#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// Who holds a document open, as the lock file beside it tells.
struct LockHolder {
    QString user;
    QString host;
    qint64 processId = 0;
    QDateTime since;

    bool operator==(const LockHolder&) const = default;
};

// The lock file beside an open document, as office programs keep one: ".~lock.<name>#" in the
// document's folder names the user, computer and process that hold the document and since when.
// A lock only warns: writing it may fail (a read-only folder) without keeping anyone from the
// document, and a stale lock (its process gone on this computer, or older than a day) is ignored.
class DocumentLock
{
public:
    DocumentLock() = default;
    DocumentLock(const DocumentLock&) = delete;
    DocumentLock& operator=(const DocumentLock&) = delete;
    ~DocumentLock();

    static QString lockPathFor(const QString& documentPath);
    // The holder of a live lock of another program on the document; nothing when there is no
    // lock, it is this program's own, it cannot be read or it is stale.
    static std::optional<LockHolder> foreignHolder(const QString& documentPath);
    // This program as the holder.
    static LockHolder ownHolder();

    // Releases the lock held so far and locks documentPath, unless another program's live lock
    // is there (it stays, so that a third program is told of the first holder). False when the
    // lock file could not be written.
    bool acquire(const QString& documentPath);
    // Removes the lock file if it is still this program's.
    void release();
    QString lockedDocument() const { return m_documentPath; }

private:
    QString m_documentPath;
};
