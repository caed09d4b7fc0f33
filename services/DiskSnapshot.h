#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// What a document's file held when it was last loaded or saved, to tell when someone else (another
// window, another computer on a shared folder) has changed it since.
class DiskSnapshot
{
public:
    // Remembers the file as it is now; a missing or unreadable file is remembered as missing.
    void take(const QString& path);
    // Remembers what a save has just written to path.
    void takeWritten(const QString& path, const QByteArray& bytes);
    void clear();
    QString path() const { return m_path; }

    // True when the file's bytes differ from the remembered ones. A file that is gone counts as
    // unchanged: there is nothing on disk that a save would lose.
    bool changedOnDisk();

private:
    struct Stamp {
        qint64 size = -1;
        QDateTime modified;
        bool operator==(const Stamp&) const = default;
    };
    static Stamp stampOf(const QString& path);

    QString m_path;
    bool m_existed = false;
    QByteArray m_bytes;
    Stamp m_stamp;
};
