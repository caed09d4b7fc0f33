/*
 * Forwards each request to the matching static QFileDialog function, which blocks until the user
 * is done and returns a null string on cancel; that is the empty result the interface promises.
 */
#include "uikit/QtFileDialogService.h"

#include <QFileDialog>

QString QtFileDialogService::openFileName(QWidget* owner, const QString& caption, const QString& directory,
                                          const QString& filter)
{
    return QFileDialog::getOpenFileName(owner, caption, directory, filter);
}

QString QtFileDialogService::saveFileName(QWidget* owner, const QString& caption, const QString& suggestion,
                                          const QString& filter)
{
    // The suggestion goes in as the starting path, so it may name a folder, a file or both.
    return QFileDialog::getSaveFileName(owner, caption, suggestion, filter);
}

QString QtFileDialogService::existingFolder(QWidget* owner, const QString& caption, const QString& directory)
{
    return QFileDialog::getExistingDirectory(owner, caption, directory);
}
