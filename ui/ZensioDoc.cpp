/*
 * Ties the form's sheet to a grade file on disk: it loads and saves the file, locks and watches
 * it, and works out whether the form holds unsaved changes. Loading runs through showLoaded, which
 * fills the sheet and records the saved state; only when that has succeeded do the path, the disk
 * snapshot, the lock and the watches move to the new file. Saving runs through saveTo, which
 * compares the snapshot first, writes, and then renews the same members. The modified mark comes
 * from comparing stored bytes, so the form's entries must be taken into the sheet before each
 * comparison. An empty m_path means there is no file to save to, and save, reload and checkDisk
 * branch on it.
 */
#include "ui/ZensioDoc.h"

#include "core/SheetFileName.h"
#include "file/GradeFile.h"
#include "file/GradeFileRead.h"
#include "services/WholeFileWriter.h"
#include "ui/SheetView.h"
#include "uikit/FileDialogService.h"
#include "uikit/MessageBoxService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <optional>

namespace
{

const QString kUntitled = QStringLiteral("Unbenannt");
const QString kFilter = QStringLiteral("Zensio-Dateien (*.zsn);;Alle Dateien (*)");
const QString kExtension = QStringLiteral(".zsn");
const QString kOverwriteQuestion =
    QStringLiteral("Die Datei %1 wurde seit dem Öffnen oder letzten Speichern von jemand anderem geändert, "
                   "in einem anderen Fenster oder auf einem anderen Computer.\n\n"
                   "Wenn Sie sie überschreiben, gehen diese Änderungen verloren.");
const QString kReloadQuestion = QStringLiteral("Ihre ungespeicherten Änderungen an %1 gehen beim Neuladen verloren. "
                                               "Trotzdem neu laden?");
const QString kLockedQuestion =
    QStringLiteral("Die Datei %1 ist bereits geöffnet: von %2 auf dem Computer %3 seit %4.\n\n"
                   "Wenn Sie die Datei trotzdem öffnen, können Sie sich beim Speichern gegenseitig "
                   "Änderungen überschreiben. Trotzdem öffnen?");

} // namespace

CZensioDoc::CZensioDoc(SheetView& view, QObject* parent) : QObject(parent), m_view(view)
{
    // Both signals pass a path that checkDisk does not take; it looks at m_path whichever watch
    // fired.
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &CZensioDoc::checkDisk);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &CZensioDoc::checkDisk);
}

QString CZensioDoc::title() const
{
    if (!m_path.isEmpty())
        return QFileInfo(m_path).fileName();
    return m_shownPath.isEmpty() ? kUntitled : QFileInfo(m_shownPath).fileName();
}

void CZensioDoc::setModified(bool modified)
{
    // The signal goes out only on a real change, so updateModified may be called as often as
    // wanted.
    if (m_modified == modified)
        return;
    m_modified = modified;
    emit modifiedChanged(modified);
}

void CZensioDoc::updateModified()
{
    // The sheet lags behind the controls until the entries are taken. As the stored bytes are
    // compared, an entry changed from 5 to 7 and back to 5 leaves the document unmodified.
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

void CZensioDoc::setPath(const QString& path, const QString& shownPath)
{
    // The absolute form is needed later: saveTo hands confirmOverwrite an absolute path, and
    // checkDisk looks for m_path among the watched files. Leaving out shownPath clears it, so a
    // document saved under a usable name drops its replaced one.
    m_path = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    m_shownPath = shownPath;
    emit titleChanged(title());
}

void CZensioDoc::showError(const QString& text) const
{
    showMessageBox(m_view.dialogOwner(), text, QString(), MessageIcon::Warning);
}

void CZensioDoc::newDocument()
{
    holdFile(QString());
    m_disk.clear();
    setPath(QString());
    m_view.resetForm();
    // The blank form is read back before its state is remembered, so that whatever the controls
    // show by default does not count as an edit.
    m_view.takeEntries();
    rememberSavedState();
    emit documentReplaced();
}

bool CZensioDoc::openDocument(const QString& path)
{
    return openFile(path, LockCheck::Ask) == OpenResult::Opened;
}

bool CZensioDoc::openNativeDocument(const std::string& nativePath)
{
    const QString path = QFile::decodeName(nativePath.c_str());
    // The name must survive the way to QString and back. On a UTF-8 system a lone byte FC decodes
    // to U+FFFD, which encodes as EF BF BD, so the comparison fails and the file is read by its
    // bytes instead.
    if (QFile::encodeName(path).toStdString() == nativePath)
        return openDocument(path);
    if (showLoaded(loadFreshGradeFile(nativePath)) != OpenResult::Opened)
        return false;
    // Under the replaced name it would lock, watch and save another file than the one read.
    holdFile(QString());
    m_disk.clear();
    // With the path empty, save turns to saveAs, which offers the shown path as its suggestion.
    setPath(QString(), QFileInfo(path).absoluteFilePath());
    emit documentReplaced();
    return true;
}

CZensioDoc::OpenResult CZensioDoc::openFile(const QString& path, LockCheck lockCheck)
{
    if (lockCheck == LockCheck::Ask && !confirmOpenLocked(path))
        return OpenResult::Declined;
    // Taken before the load: a change that slips in between is asked about on save, never lost.
    DiskSnapshot snapshot;
    // Kept in a local until the load has succeeded, so an unreadable file leaves m_disk describing
    // the document that is still open.
    snapshot.take(QFileInfo(path).absoluteFilePath());
    const OpenResult result = showLoaded(loadFreshGradeFile(QFile::encodeName(path).toStdString()));
    if (result != OpenResult::Opened)
        return result;
    // Set before holdFile, which gets the absolute m_path and not the path as passed in.
    setPath(path);
    m_disk = snapshot;
    holdFile(m_path);
    rememberRecentFile(path);
    emit documentReplaced();
    return OpenResult::Opened;
}

CZensioDoc::OpenResult CZensioDoc::showLoaded(LoadedGradeFile loaded)
{
    switch (loaded.failure) {
    case LoadFailure::None:
        break;
    case LoadFailure::Unreadable:
    case LoadFailure::TooLarge:
        showError(QString::fromStdString(loaded.error));
        return OpenResult::Failed;
    // Unlike an unreadable file, a damaged one replaces the open document with a new one, yet the
    // result is still Failed, so openRecentFile drops it from the list.
    case LoadFailure::Damaged:
        showError(QString::fromStdString(loaded.error));
        newDocument();
        return OpenResult::Failed;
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
    return OpenResult::Opened;
}

bool CZensioDoc::reload()
{
    if (m_path.isEmpty())
        return false;
    // m_modified may be out of date until the form has been compared, and the question below
    // depends on it.
    updateModified();
    if (m_modified && !askQuestion(m_view.dialogOwner(), kReloadQuestion.arg(title())))
        return false;
    return openFile(m_path, LockCheck::Skip) == OpenResult::Opened;
}

void CZensioDoc::releaseFile()
{
    // The path and the form stay as they are; a later saveTo would lock and watch the file again.
    holdFile(QString());
}

bool CZensioDoc::confirmOpenLocked(const QString& path)
{
    const std::optional<LockHolder> holder = DocumentLock::foreignHolder(path);
    if (!holder)
        return true;
    // One arg call with several strings fills all places in a single pass, so a file name
    // containing "%2" is not itself filled in.
    const QString text = kLockedQuestion.arg(
        QFileInfo(path).fileName(), holder->user, holder->host,
        QLocale(QLocale::German).toString(holder->since.toLocalTime(), QStringLiteral("dd.MM.yyyy HH:mm")));
    return askQuestion(m_view.dialogOwner(), text);
}

bool CZensioDoc::confirmOverwrite(const QString& path)
{
    // The snapshot describes one file only. For another path there is no earlier state to compare
    // with, so nothing is asked here.
    if (path != m_disk.path() || !m_disk.changedOnDisk())
        return true;
    return showMessageBox(m_view.dialogOwner(), kOverwriteQuestion.arg(title()), QString(), MessageIcon::Warning,
                          MessageButtons::OverwriteCancel) == MessageAnswer::Yes;
}

void CZensioDoc::holdFile(const QString& path)
{
    // QFileSystemWatcher prints a warning when asked to remove an empty list, hence the checks.
    if (!m_watcher.files().isEmpty())
        m_watcher.removePaths(m_watcher.files());
    if (!m_watcher.directories().isEmpty())
        m_watcher.removePaths(m_watcher.directories());
    if (path.isEmpty()) {
        m_lock.release();
        return;
    }
    // A lock that cannot be written (a read-only folder) only leaves the others unwarned.
    m_lock.acquire(path);
    // The folder too: a file replaced by renaming another over it loses its own watch.
    m_watcher.addPath(path);
    m_watcher.addPath(QFileInfo(path).absolutePath());
}

void CZensioDoc::checkDisk()
{
    if (m_path.isEmpty())
        return;
    // The watcher drops a file that was deleted or replaced, so the watch is renewed once a file
    // stands at the path again.
    if (!m_watcher.files().contains(m_path) && QFileInfo(m_path).isFile())
        m_watcher.addPath(m_path);
    // The folder's watch fires for other files too, so the snapshot decides. It is renewed in
    // saveTo, which keeps the document's own saves from being reported.
    if (m_disk.changedOnDisk())
        emit changedOnDisk();
}

bool CZensioDoc::save()
{
    return m_path.isEmpty() ? saveAs() : saveTo(m_path);
}

bool CZensioDoc::saveAs()
{
    QString suggestion = m_path.isEmpty() ? m_shownPath : m_path;
    if (suggestion.isEmpty())
        suggestion = proposedNewPath();
    QString path = FileDialogService::current().saveFileName(m_view.dialogOwner(), QStringLiteral("Speichern unter"),
                                                             suggestion, kFilter);
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).suffix().isEmpty())
        path += kExtension;
    return saveTo(path);
}

// A new student is saved as "Nachname_Vorname_Klasse.zsn" beside the file used last.
QString CZensioDoc::proposedNewPath() const
{
    m_view.takeEntries();
    const QString stem = QString::fromStdString(proposedFileStem(m_view.sheet()));
    return lastFolder().filePath((stem.isEmpty() ? kUntitled : stem) + kExtension);
}

QDir CZensioDoc::lastFolder() const
{
    const QStringList recent = m_recentFiles.files();
    if (!recent.isEmpty() && QFileInfo(recent.first()).dir().exists())
        return QFileInfo(recent.first()).dir();
    return QDir::home();
}

bool CZensioDoc::saveTo(const QString& path)
{
    m_view.takeEntries();
    // The bytes are fixed before the question is asked; the same bytes are written, remembered as
    // the saved state and given to the snapshot.
    const std::string bytes = storeGradeFile(m_view.sheet());
    const QString absolutePath = QFileInfo(path).absoluteFilePath();
    if (!confirmOverwrite(absolutePath))
        return false;
    const QByteArray written(bytes.data(), static_cast<qsizetype>(bytes.size()));
    // A failed write returns before any member changes, so the document keeps its old path, lock
    // and modified mark.
    if (!writeWholeFile(path, written)) {
        showError(QString::fromUtf8(kSaveFailedText));
        return false;
    }
    m_savedState = bytes;
    m_disk.takeWritten(absolutePath, written);
    setModified(false);
    setPath(path);
    holdFile(m_path);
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
    // After Yes the result of save counts, so a cancelled file dialog or a failed write also stops
    // the action that asked.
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
    if (openFile(path, LockCheck::Ask) == OpenResult::Failed) {
        // A declined lock question is not a failure and keeps the entry in the list.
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
