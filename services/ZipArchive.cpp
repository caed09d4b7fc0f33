/*
 * Opens a zip archive over bytes held by the caller and unpacks single entries through libzip. A
 * failed open leaves the archive pointer null, which isOpen() reports and read() answers with
 * Damaged. An entry is looked up, checked by its declared size, then inflated in chunks under the
 * same limit.
 */
#include "services/ZipArchive.h"

#include <zip.h>

ZipArchive::ZipArchive(const QByteArray& bytes)
{
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer, which stays the caller's.
    zip_source_t* source =
        zip_source_buffer_create(bytes.constData(), static_cast<zip_uint64_t>(bytes.size()), 0, &error);
    if (source != nullptr) {
        m_archive = zip_open_from_source(source, ZIP_RDONLY, &error);
        // The archive owns the source once it is open; before, the source is ours to free.
        if (m_archive == nullptr)
            zip_source_free(source);
    }
    zip_error_fini(&error);
}

ZipArchive::~ZipArchive()
{
    if (m_archive != nullptr)
        zip_discard(m_archive);
}

ZipArchive::Entry ZipArchive::read(const std::string& name, std::size_t limit, QByteArray& bytes) const
{
    bytes.clear();
    if (m_archive == nullptr)
        return Entry::Damaged;
    zip_stat_t status;
    zip_stat_init(&status);
    if (zip_stat(m_archive, name.c_str(), ZIP_FL_NOCASE, &status) != 0)
        return Entry::Missing;
    // An early way out only; the declared size may be absent or wrong, so the loop below counts
    // for itself.
    if ((status.valid & ZIP_STAT_SIZE) != 0 && status.size > limit)
        return Entry::TooLarge;
    zip_file_t* file = zip_fopen(m_archive, name.c_str(), ZIP_FL_NOCASE);
    if (file == nullptr)
        return Entry::Damaged;
    char chunk[65536];
    Entry result = Entry::Read;
    for (;;) {
        const zip_int64_t count = zip_fread(file, chunk, sizeof chunk);
        if (count < 0) {
            result = Entry::Damaged;
            break;
        }
        if (count == 0)
            break;
        // Tested before appending: with a limit of 100000, one full chunk of 65536 fits and a
        // second would make 131072, so it is refused. An entry of exactly the limit is accepted.
        if (static_cast<std::size_t>(bytes.size()) + static_cast<std::size_t>(count) > limit) {
            result = Entry::TooLarge;
            break;
        }
        bytes.append(chunk, static_cast<qsizetype>(count));
    }
    zip_fclose(file);
    // Callers get a whole entry or nothing, never the part read before a failure.
    if (result != Entry::Read)
        bytes.clear();
    return result;
}
