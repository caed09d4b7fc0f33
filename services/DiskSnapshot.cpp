#include "services/DiskSnapshot.h"

#include <QFile>
#include <QFileInfo>

#include <optional>

namespace
{

// Far beyond any grade file; a file this large differs from every remembered one.
constexpr qint64 kLargestCompared = 4 * 1024 * 1024;

std::optional<QByteArray> readFile(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.read(kLargestCompared + 1);
}

} // namespace

DiskSnapshot::Stamp DiskSnapshot::stampOf(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return {};
    return {info.size(), info.lastModified()};
}

void DiskSnapshot::take(const QString& path)
{
    m_path = path;
    m_stamp = stampOf(path);
    const std::optional<QByteArray> bytes = readFile(path);
    m_existed = bytes.has_value();
    m_bytes = bytes.value_or(QByteArray());
}

void DiskSnapshot::takeWritten(const QString& path, const QByteArray& bytes)
{
    m_path = path;
    m_existed = true;
    m_bytes = bytes;
    m_stamp = stampOf(path);
}

void DiskSnapshot::clear()
{
    *this = DiskSnapshot();
}

bool DiskSnapshot::changedOnDisk()
{
    if (m_path.isEmpty())
        return false;
    const Stamp stamp = stampOf(m_path);
    // Size and time alike: the bytes are taken as unchanged without reading them.
    if (m_existed && stamp == m_stamp)
        return false;
    const std::optional<QByteArray> bytes = readFile(m_path);
    if (!bytes)
        return false;
    if (m_existed && *bytes == m_bytes) {
        // Touched, not changed.
        m_stamp = stamp;
        return false;
    }
    return true;
}
