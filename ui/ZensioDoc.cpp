#include "ui/ZensioDoc.h"

#include "file/GradeFile.h"
#include "file/GradeFileRead.h"
#include "services/WholeFileWriter.h"
#include "ui/SheetView.h"
#include "uikit/FileDialogService.h"
#include "uikit/MessageBoxService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace
{

const QString kUntitled = QStringLiteral("Unbenannt");
const QString kFilter = QStringLiteral("Zensio Files (*.zsn);;Alle Dateien (*)");
const QString kExtension = QStringLiteral(".zsn");

} // namespace

CZensioDoc::CZensioDoc(SheetView& view, QObject* parent) : QObject(parent), m_view(view) {}

QString CZensioDoc::title() const
{
    return m_path.isEmpty() ? kUntitled : QFileInfo(m_path).fileName();
}

void CZensioDoc::setModified(bool modified)
{
    if (m_modified == modified)
        return;
    m_modified = modified;
    emit modifiedChanged(modified);
}

void CZensioDoc::updateModified()
{
    m_view.takeEntries();
    setModified(storedState() != m_savedState);
}

std::string CZensioDoc::storedState() const
{
    return storeGradeFile(m_view.sheet());
}

void CZensioDoc::rememberSavedState()
{
    m_savedState = storedState();
    setModified(false);
}

void CZensioDoc::setPath(const QString& path)
{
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
    m_view.takeEntries();
    rememberSavedState();
    emit documentReplaced();
}

bool CZensioDoc::openDocument(const QString& path)
{
    LoadedGradeFile loaded = loadFreshGradeFile(QFile::encodeName(path).toStdString());
    switch (loaded.failure) {
    case LoadFailure::None:
        break;
    case LoadFailure::Unreadable:
    case LoadFailure::TooLarge:
        showError(QString::fromStdString(loaded.error));
        return false;
    case LoadFailure::Damaged:
        showError(QString::fromStdString(loaded.error));
        newDocument();
        return false;
    }
    for (const std::string& notice : loaded.notices)
        showError(QString::fromStdString(notice));
    m_view.sheet() = std::move(loaded.sheet);
    if (loaded.emptyFile)
        m_view.resetForm();
    else
        m_view.showLoadedSheet();
    // The state as the form reads it back, so that nothing counts as an edit that the form only shows.
    m_view.takeEntries();
    rememberSavedState();
    setPath(path);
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
    if (QFileInfo(path).suffix().isEmpty())
        path += kExtension;
    return saveTo(path);
}

bool CZensioDoc::saveTo(const QString& path)
{
    m_view.takeEntries();
    const std::string bytes = storeGradeFile(m_view.sheet());
    if (!writeWholeFile(path, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())))) {
        showError(QString::fromUtf8(kSaveFailedText));
        return false;
    }
    m_savedState = bytes;
    setModified(false);
    setPath(path);
    rememberRecentFile(path);
    return true;
}

bool CZensioDoc::maybeSave()
{
    updateModified();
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

void CZensioDoc::openRecentFile(const QString& path)
{
    if (!maybeSave())
        return;
    // A recent file that cannot be opened leaves the list, so it does not fail again.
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
