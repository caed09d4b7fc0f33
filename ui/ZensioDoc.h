#pragma once

#include "services/DiskSnapshot.h"
#include "services/DocumentLock.h"
#include "ui/RecentFileList.h"

#include <QDir>
#include <QFileSystemWatcher>
#include <QObject>
#include <QString>

#include <string>

class SheetView;
struct LoadedGradeFile;
class QWidget;

// The document of the single-document window: the path of the grade file, its title and the
// modified mark. It owns no data of its own; storing and loading go through the form's sheet.
// It holds a lock file beside its file, watches the file for changes made by someone else and
// asks before a save would overwrite them.
class CZensioDoc : public QObject
{
    Q_OBJECT
public:
    explicit CZensioDoc(SheetView& view, QObject* parent = nullptr);

    QString path() const { return m_path; }
    // The file name, or "Unbenannt" for a new document.
    QString title() const;
    bool isModified() const { return m_modified; }
    // Takes the form's entries and marks the document modified exactly when they differ from
    // what was last begun, loaded or saved.
    void updateModified();
    RecentFileList& recentFiles() { return m_recentFiles; }

    // The steps behind the file commands.
    void newDocument();
    // Loads a grade file into the form. A file that cannot be read leaves everything as it was;
    // a damaged one gives its message and a new document.
    bool openDocument(const QString& path);
    // The same for a path in the file system's bytes. A name that is not valid UTF-8 cannot be
    // saved, locked or watched through Qt's file classes: such a file is read, shown under its
    // name with replacement characters, and saving it asks for a name.
    bool openNativeDocument(const std::string& nativePath);
    bool save();
    bool saveAs();
    bool saveTo(const QString& path);
    // "Änderungen in %1 speichern?" when the document is modified; false when the action that
    // asks should stop (Cancel, or a save that failed).
    bool maybeSave();
    // Loads the file again after it changed on disk; asks first when the form has unsaved
    // changes.
    bool reload();
    // Lets go of the file as the window closes: its lock is removed and it is no longer watched.
    void releaseFile();

    // The commands: each asks to save first where a document would be replaced.
    void fileNew();
    void fileOpen();
    void fileSave();
    void fileSaveAs();
    void openRecentFile(const QString& path);
    void openDroppedFile(const QString& path);

signals:
    void titleChanged(const QString& title);
    void modifiedChanged(bool modified);
    void recentFilesChanged();
    // A new or loaded document stands in the form.
    void documentReplaced();
    // The open file was changed on disk by someone else since it was loaded or saved.
    void changedOnDisk();

private:
    enum class OpenResult { Opened, Failed, Declined };
    enum class LockCheck { Ask, Skip };
    OpenResult openFile(const QString& path, LockCheck lockCheck);
    // Puts a loaded file into the form, or shows why it cannot be.
    OpenResult showLoaded(LoadedGradeFile loaded);
    // False when another program holds the file and the user chose not to open it.
    bool confirmOpenLocked(const QString& path);
    bool confirmOverwrite(const QString& path);
    // Locks and watches the file just loaded or saved, or none for an empty path.
    void holdFile(const QString& path);
    void checkDisk();
    void setModified(bool modified);
    // What a save would write now, to compare with the state last begun, loaded or saved.
    std::string storedState() const;
    void rememberSavedState();
    // shownPath is the readable path of a document read from a name Qt cannot keep.
    void setPath(const QString& path, const QString& shownPath = QString());
    void showError(const QString& text) const;
    void rememberRecentFile(const QString& path);
    QString proposedNewPath() const;
    QDir lastFolder() const;

    SheetView& m_view;
    QString m_path;
    // Empty unless the document was read from a file whose name is not valid UTF-8.
    QString m_shownPath;
    bool m_modified = false;
    std::string m_savedState;
    RecentFileList m_recentFiles;
    DiskSnapshot m_disk;
    DocumentLock m_lock;
    QFileSystemWatcher m_watcher;
};
