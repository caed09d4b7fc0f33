/*
 * Appends integers and UTF-16 texts to a growing byte string, low byte first, with
 * writeLittleEndian as the one place that adds bytes.
 */
#include "file/ArchiveWriter.h"

#include "core/TextEncoding.h"

void ArchiveWriter::writeInt32(std::int32_t value)
{
    writeLittleEndian(static_cast<std::uint32_t>(value), 4);
}

void ArchiveWriter::writeText(std::string_view utf8)
{
    // Converted first because the prefix counts code units, not UTF-8 bytes: a character beyond
    // U+FFFF counts as two.
    const std::u16string units = utf8ToUtf16(utf8);
    writeLittleEndian(0xFF, 1);
    writeLittleEndian(0xFFFE, 2);
    writeLength(units.size());
    for (char16_t unit : units)
        writeLittleEndian(unit, 2);
}

void ArchiveWriter::writeLength(std::uint64_t units)
{
    if (units < 0xFF) {
        writeLittleEndian(units, 1);
        return;
    }
    writeLittleEndian(0xFF, 1);
    // 65534 is the marker value 0xFFFE, so it takes the 32-bit form; 255 still fits here, as FF FF
    // 00.
    if (units <= 0xFFFD) {
        writeLittleEndian(units, 2);
        return;
    }
    writeLittleEndian(0xFFFF, 2);
    if (units < 0xFFFFFFFF) {
        writeLittleEndian(units, 4);
        return;
    }
    writeLittleEndian(0xFFFFFFFF, 4);
    writeLittleEndian(units, 8);
}

void ArchiveWriter::writeLittleEndian(std::uint64_t value, int byteCount)
{
    for (int i = 0; i < byteCount; ++i)
        m_bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}
