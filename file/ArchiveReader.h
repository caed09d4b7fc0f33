#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Reads the primitives of the grade file from bytes in memory. Every length is checked against
// the bytes that remain before anything is allocated, so no input can make the reader reserve
// more than the input's own size. The first failure sticks: later reads fail at once.
class ArchiveReader
{
public:
    enum class Error {
        None,
        // The bytes ended before the field did.
        EndOfFile,
        // The bytes cannot be a field, such as a 64-bit text length beyond 31 bits.
        BadFormat,
    };

    explicit ArchiveReader(std::string_view bytes);

    bool readInt32(std::int32_t& value);
    // Accepts the UTF-16 form that the program writes and the older single-byte form.
    bool readText(std::string& utf8);

    Error error() const { return m_error; }
    bool failed() const { return m_error != Error::None; }
    // True when every byte has been read.
    bool atEnd() const { return m_position == m_bytes.size(); }

private:
    bool readLittleEndian(std::uint64_t& value, int byteCount);
    bool readLength(std::uint64_t& length, bool& wide);
    bool fail(Error error);

    std::string_view m_bytes;
    std::size_t m_position = 0;
    Error m_error = Error::None;
};
