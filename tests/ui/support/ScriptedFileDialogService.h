#pragma once

#include "uikit/FileDialogService.h"

#include <QStringList>

// The file dialogs of the tests: each dialog takes the next scripted file or folder name (an empty
// one cancels) and is recorded by its caption, the folder or file it proposed and its filter; a
// folder chooser records an empty filter. Installs itself while it
// lives.
class ScriptedFileDialogService : public FileDialogService
{
public:
    ScriptedFileDialogService();
    ~ScriptedFileDialogService() override;

    void setNextFileName(const QString& path) { m_names.append(path); }
    QString openFileName(QWidget* owner, const QString& caption, const QString& directory,
                         const QString& filter) override;
    QString saveFileName(QWidget* owner, const QString& caption, const QString& suggestion,
                         const QString& filter) override;
    QString existingFolder(QWidget* owner, const QString& caption, const QString& directory) override;

    const QStringList& captions() const { return m_captions; }
    const QStringList& proposals() const { return m_proposals; }
    const QStringList& filters() const { return m_filters; }
    int unusedNames() const { return static_cast<int>(m_names.size()); }
    void clear();

private:
    QString next(const QString& caption, const QString& proposal, const QString& filter);

    QStringList m_names;
    QStringList m_captions;
    QStringList m_proposals;
    QStringList m_filters;
};
