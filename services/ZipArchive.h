#pragma once

#include <QByteArray>

#include <cstddef>
#include <string>

struct zip;

// A zip archive in memory, read-only, with every entry read under a size limit: the declared
// size is checked first and the inflated bytes are counted as they come, so that an archive
// that inflates without end (a zip bomb) costs no more memory than the limit.
class ZipArchive
{
public:
    enum class Entry { Read, Missing, TooLarge, Damaged };

    // bytes must outlive the archive.
    explicit ZipArchive(const QByteArray& bytes);
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    // False when the bytes are no zip archive.
    bool isOpen() const { return m_archive != nullptr; }
    // Reads the entry of that name (case ignored) into bytes, at most limit bytes.
    Entry read(const std::string& name, std::size_t limit, QByteArray& bytes) const;

private:
    zip* m_archive = nullptr;
};
