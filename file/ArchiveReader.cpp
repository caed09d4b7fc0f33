/*
 * Decodes little-endian integers and length-prefixed texts from a byte view, moving one shared
 * position forward. readText gets length and encoding from readLength, checks them against the
 * rest and converts the text to UTF-8; raw numbers come through readLittleEndian. The view does
 * not own its bytes, so they must outlive the reader.
 */
#include "file/ArchiveReader.h"

#include "core/TextEncoding.h"

namespace
{

constexpr std::uint64_t kLargestLength = 0x7FFFFFFF;

} // namespace

ArchiveReader::ArchiveReader(std::string_view bytes) : m_bytes(bytes) {}

bool ArchiveReader::readInt32(std::int32_t& value)
{
    std::uint64_t raw = 0;
    if (!readLittleEndian(raw, 4))
        return false;
    // Going through the unsigned type keeps the bit pattern: FF FF FF FF becomes -1.
    value = static_cast<std::int32_t>(static_cast<std::uint32_t>(raw));
    return true;
}

bool ArchiveReader::readText(std::string& utf8)
{
    std::uint64_t length = 0;
    bool wide = false;
    if (!readLength(length, wide))
        return false;
    const std::size_t remaining = m_bytes.size() - m_position;
    const std::uint64_t unitSize = wide ? 2 : 1;
    // Dividing the rest, instead of multiplying length, avoids an overflow. With 5 bytes left and
    // UTF-16, 5 / 2 is 2, so a length of 3 fails.
    if (length > remaining / unitSize)
        return fail(Error::EndOfFile);

    const auto byteCount = static_cast<std::size_t>(length * unitSize);
    const std::string_view raw = m_bytes.substr(m_position, byteCount);
    m_position += byteCount;
    if (!wide) {
        utf8 = windows1252ToUtf8(raw);
        return true;
    }
    std::u16string units(static_cast<std::size_t>(length), u'\0');
    for (std::size_t i = 0; i < units.size(); ++i) {
        // Where char is signed, a byte from 0x80 up would be negative without this cast, and its
        // sign bits would spill into the high byte.
        const auto low = static_cast<unsigned char>(raw[2 * i]);
        const auto high = static_cast<unsigned char>(raw[2 * i + 1]);
        units[i] = static_cast<char16_t>(low | (high << 8));
    }
    utf8 = utf16ToUtf8(units);
    return true;
}

bool ArchiveReader::readLength(std::uint64_t& length, bool& wide)
{
    // The prefix escalates: a byte, then 16, 32 and 64 bits, each all-ones value announcing the
    // next width. After the first byte, 0xFFFE marks UTF-16 and the prefix starts over once.
    wide = false;
    std::uint64_t value = 0;
    for (;;) {
        if (!readLittleEndian(value, 1))
            return false;
        if (value < 0xFF) {
            length = value;
            return true;
        }
        if (!readLittleEndian(value, 2))
            return false;
        // The bytes FF FE FF 03 set wide and then give length 3. A second 0xFFFE is no marker any
        // more but a plain length of 65534.
        if (value != 0xFFFE || wide)
            break;
        wide = true;
    }
    if (value < 0xFFFF) {
        length = value;
        return true;
    }
    if (!readLittleEndian(value, 4))
        return false;
    if (value < 0xFFFFFFFF) {
        length = value;
        return true;
    }
    if (!readLittleEndian(value, 8))
        return false;
    if (value > kLargestLength)
        return fail(Error::BadFormat);
    length = value;
    return true;
}

bool ArchiveReader::readLittleEndian(std::uint64_t& value, int byteCount)
{
    if (failed())
        return false;
    const auto count = static_cast<std::size_t>(byteCount);
    // The position never passes the end, so the subtraction cannot wrap. A read that is too long
    // consumes nothing.
    if (m_bytes.size() - m_position < count)
        return fail(Error::EndOfFile);
    value = 0;
    for (std::size_t i = 0; i < count; ++i)
        value |= static_cast<std::uint64_t>(static_cast<unsigned char>(m_bytes[m_position + i])) << (8 * i);
    m_position += count;
    return true;
}

bool ArchiveReader::fail(Error error)
{
    if (m_error == Error::None)
        m_error = error;
    return false;
}
