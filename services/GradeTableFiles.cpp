/*
 * Turns a list of paths into the entries a grade table works on, in the order of the paths, so an
 * index into one is an index into the other. A file that fails to open or load still gets its
 * entry, with an error where the sheet would be.
 */
#include "services/GradeTableFiles.h"

#include "file/GradeFile.h"
#include "file/GradeFileRead.h"
#include "file/GradeFileRewrite.h"
#include "file/GradeFolder.h"

#include <QByteArray>
#include <QCryptographicHash>

namespace
{

constexpr qsizetype kStampDigits = 16;

} // namespace

std::vector<GradeTableFile> readGradeTableFiles(const std::vector<std::string>& paths)
{
    std::vector<GradeTableFile> files;
    files.reserve(paths.size());
    for (const std::string& path : paths) {
        GradeTableFile file;
        file.path = path;
        file.student.fileName = fileNameOf(path);
        GradeFileBytes read = readGradeFileBytes(path);
        if (read.failure != LoadFailure::None) {
            file.student.error = kOpenFailedText;
            files.push_back(std::move(file));
            continue;
        }
        // From here on the bytes live in file.bytes, which the load, the stamp and the rewrite
        // test below read; read.bytes is spent.
        file.bytes = std::move(read.bytes);
        LoadedGradeFile loaded = loadFreshGradeFileBytes(file.bytes);
        if (loaded.ok()) {
            file.student.readable = true;
            file.student.sheet = std::move(loaded.sheet);
            file.student.stamp = gradeFileStamp(file.bytes);
            file.student.rewritable = rewritesUnchanged(file.bytes);
        } else {
            file.student.error = loaded.error;
        }
        files.push_back(std::move(file));
    }
    return files;
}

std::string gradeFileStamp(std::string_view bytes)
{
    // The view lends the bytes without a copy. Sixteen hex digits cover the first 8 of the hash's
    // 32 bytes.
    const QByteArray hash = QCryptographicHash::hash(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
                                                     QCryptographicHash::Sha256);
    return hash.toHex().left(kStampDigits).toStdString();
}
