/*
 * Lets a callback build a workbook in a temporary file, then renames that file over the target.
 * Each failing step returns early, and the temporary file then removes itself while the target
 * stays untouched. The workbook must be closed before the rename, because closing is what writes
 * its contents.
 */
#include "services/XlsxFile.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>
#include <xlsxwriter.h>

namespace
{

// The workbook; closing it writes the file.
class Workbook
{
public:
    explicit Workbook(const QByteArray& fileName) : m_book(workbook_new(fileName.constData())) {}
    ~Workbook()
    {
        if (m_book != nullptr)
            workbook_close(m_book);
    }
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    lxw_workbook* get() const { return m_book; }
    // True when every byte reached the file.
    bool close()
    {
        // Dropping the pointer first keeps the destructor from closing, and so freeing, the same
        // book twice.
        lxw_workbook* book = m_book;
        m_book = nullptr;
        return workbook_close(book) == LXW_NO_ERROR;
    }

private:
    lxw_workbook* m_book;
};

} // namespace

bool writeXlsxFile(const QString& path, const std::function<bool(lxw_workbook*)>& fill)
{
    const QFileInfo target(path);
    // It lies in the target's own folder because rename() does not work across file systems.
    QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/.zensio-XXXXXX.xlsx"));
    if (!temporary.open())
        return false;
    temporary.close();
    const QByteArray temporaryName = QFile::encodeName(temporary.fileName());
    {
        Workbook book(temporaryName);
        if (book.get() == nullptr || !fill(book.get()) || !book.close())
            return false;
    }
    // QTemporaryFile creates its file for the owner alone, so the old file's permissions are
    // carried over, and a new file becomes readable for group and others.
    const QFileDevice::Permissions permissions = target.exists() ? target.permissions()
                                                                 : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                                       QFileDevice::ReadGroup | QFileDevice::ReadOther;
    if (!QFile::setPermissions(temporary.fileName(), permissions) ||
        std::rename(temporaryName.constData(), QFile::encodeName(path).constData()) != 0)
        return false;
    temporary.setAutoRemove(false);
    return true;
}
