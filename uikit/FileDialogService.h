#pragma once

#include <QString>

class QWidget;

// Every file dialog of the program goes through one service, so that tests can answer them. The
// default shows Qt's file dialogs; an empty result means the user cancelled.
class FileDialogService
{
public:
    virtual ~FileDialogService() = default;

    virtual QString openFileName(QWidget* owner, const QString& caption, const QString& directory,
                                 const QString& filter) = 0;
    virtual QString saveFileName(QWidget* owner, const QString& caption, const QString& suggestion,
                                 const QString& filter) = 0;
    virtual QString existingFolder(QWidget* owner, const QString& caption, const QString& directory) = 0;

    // The service in use: the installed one, or the one that shows real dialogs.
    static FileDialogService& current();
    // Installs a service (not owned; nullptr goes back to real dialogs).
    static void install(FileDialogService* service);
};
