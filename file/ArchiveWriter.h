#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Writes the two primitives of the grade file: little-endian 32-bit integers and texts in the
// archive's UTF-16 form (the marker FF FE FF, a length prefix in UTF-16 code units, the units).
class ArchiveWriter
{
public:
    void writeInt32(std::int32_t value);
    void writeText(std::string_view utf8);

    const std::string& bytes() const { return m_bytes; }

private:
    void writeLength(std::uint64_t units);
    void writeLittleEndian(std::uint64_t value, int byteCount);

    std::string m_bytes;
};
