/*
 * Keeps a SheetView's sheet, its file path and its modified flag in step while documents are
 * created, opened and saved. The menu, recent-file and drop commands ask maybeSave() before they
 * replace the sheet; openDocument() and newDocument() do not ask and drop unsaved entries. Opening
 * and saving set the path, the flag and the recent list only after the file work has succeeded. An
 * empty path marks an untitled document.
 */
#include "ZensioDoc.h"

#include "FileDialogService.h"
#include "GradeFile.h"
#include "MessageBoxService.h"
#include "SheetView.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace
{

const QString kUntitled = QStringLiteral("Unbenannt");
const QString kFilter = QStringLiteral("Zensio Files (*.zsn);;Alle Dateien (*)");
const QString kExtension = QStringLiteral(".zsn");

QString cannotOpenText(const QString& path)
{
    return QStringLiteral("Die Datei %1 kann nicht geöffnet werden.").arg(QDir::toNativeSeparators(path));
}

} // namespace

CZensioDoc::CZensioDoc(SheetView& view, QObject* parent) : QObject(parent), m_view(view) {}

QString CZensioDoc::title() const
{
    return m_path.isEmpty() ? kUntitled : QFileInfo(m_path).fileName();
}

// Signals real changes only, so it can be called after every load or save, whatever the flag was
// before.
void CZensioDoc::setModified(bool modified)
{
    if (m_modified == modified)
        return;
    m_modified = modified;
    emit modifiedChanged(modified);
}

void CZensioDoc::setPath(const QString& path)
{
    // Stored as an absolute path, so a later change of the working directory cannot send the next
    // save elsewhere.
    m_path = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    emit titleChanged(title());
}

void CZensioDoc::showError(const QString& text) const
{
    showMessageBox(m_view.dialogOwner(), text, QString(), MessageIcon::Warning);
}

void CZensioDoc::newDocument()
{
    setPath(QString());
    m_view.resetForm();
    setModified(false);
    emit documentReplaced();
}

// Shows its own message for each failure, so a caller only has to return.
bool CZensioDoc::readFile(const QString& path, QByteArray& bytes) const
{
    // Only a regular file can be a grade file; a device or pipe could be read without end.
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        showError(cannotOpenText(path));
        return false;
    }
    // One byte more than the limit is enough to tell the cases apart: a file of exactly
    // kMaxFileSize bytes passes, a longer one yields kMaxFileSize + 1 and is refused without
    // reading the rest.
    bytes = file.read(kMaxFileSize + 1);
    // read() hands back what it got before an error, so the error state has to be asked or a
    // cut-off file would pass as a short one.
    if (file.error() != QFileDevice::NoError) {
        showError(cannotOpenText(path));
        return false;
    }
    if (bytes.size() > kMaxFileSize) {
        showError(QString::fromUtf8(kOpenFailedText));
        return false;
    }
    return true;
}

bool CZensioDoc::openDocument(const QString& path)
{
    QByteArray bytes;
    if (!readFile(path, bytes))
        return false;
    const GradeFileLoad load =
        loadGradeFile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), m_view.sheet());
    // A file that was read but refused ends in a new untitled document, while an unreadable one
    // returned above with the current document untouched.
    if (!load.ok) {
        showError(QString::fromStdString(load.error));
        newDocument();
        return false;
    }
    for (const std::string& notice : load.notices)
        showError(QString::fromStdString(notice));
    if (load.emptyFile)
        m_view.resetForm();
    else
        m_view.showLoadedSheet();
    // Also for a load flagged emptyFile: the form starts reset, but the next save goes to this
    // file.
    setPath(path);
    setModified(false);
    rememberRecentFile(path);
    emit documentReplaced();
    return true;
}

bool CZensioDoc::save()
{
    return m_path.isEmpty() ? saveAs() : saveTo(m_path);
}

bool CZensioDoc::saveAs()
{
    const QString suggestion = m_path.isEmpty() ? QDir::home().filePath(kUntitled + kExtension) : m_path;
    QString path = FileDialogService::current().saveFileName(m_view.dialogOwner(), QStringLiteral("Speichern unter"),
                                                             suggestion, kFilter);
    if (path.isEmpty())
        return false;
    // "anna" becomes "anna.zsn", while "anna.txt" keeps the ending the user typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += kExtension;
    return saveTo(path);
}

bool CZensioDoc::saveTo(const QString& path)
{
    m_view.takeEntries();
    const std::string bytes = storeGradeFile(m_view.sheet());
    QSaveFile file(path);
    // The data goes to a temporary file that only commit() puts in place of the old one. A failed
    // open or a short write stops the chain before that, so the old file survives.
    const bool written =
        file.open(QIODevice::WriteOnly) &&
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size()) &&
        file.commit();
    // Path and modified flag stay as they were, so the entries still count as unsaved.
    if (!written) {
        showError(QString::fromUtf8(kSaveFailedText));
        return false;
    }
    setPath(path);
    setModified(false);
    rememberRecentFile(path);
    return true;
}

// True means the caller may replace the sheet: nothing was changed, the user chose No, or the save
// succeeded. A cancelled file dialog or a failed write gives false, just as Cancel does.
bool CZensioDoc::maybeSave()
{
    if (!m_modified)
        return true;
    const MessageAnswer answer =
        showMessageBox(m_view.dialogOwner(), QStringLiteral("Änderungen in %1 speichern?").arg(title()), QString(),
                       MessageIcon::Warning, MessageButtons::YesNoCancel);
    if (answer == MessageAnswer::Cancel)
        return false;
    return answer == MessageAnswer::No || save();
}

void CZensioDoc::fileNew()
{
    if (maybeSave())
        newDocument();
}

void CZensioDoc::fileOpen()
{
    if (!maybeSave())
        return;
    const QString directory = m_path.isEmpty() ? QDir::currentPath() : QFileInfo(m_path).absolutePath();
    const QString path =
        FileDialogService::current().openFileName(m_view.dialogOwner(), QStringLiteral("Öffnen"), directory, kFilter);
    if (!path.isEmpty())
        openDocument(path);
}

void CZensioDoc::fileSave()
{
    save();
}

void CZensioDoc::fileSaveAs()
{
    saveAs();
}

// Cancelling the question about unsaved changes leaves the document and the list alone.
void CZensioDoc::openRecentFile(const QString& path)
{
    if (!maybeSave())
        return;
    // A recent file that cannot be opened leaves the list, as the framework does.
    if (!openDocument(path)) {
        m_recentFiles.remove(path);
        emit recentFilesChanged();
    }
}

void CZensioDoc::openDroppedFile(const QString& path)
{
    if (maybeSave())
        openDocument(path);
}

void CZensioDoc::rememberRecentFile(const QString& path)
{
    m_recentFiles.add(path);
    emit recentFilesChanged();
}
