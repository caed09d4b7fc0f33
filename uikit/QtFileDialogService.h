/*
 * Declares the file dialog service that shows real dialogs; it holds no state, so one instance can
 * serve every caller, with the owner window passed on each call.
 */
#pragma once

#include "uikit/FileDialogService.h"

// Shows QFileDialog's dialogs.
class QtFileDialogService : public FileDialogService
{
public:
    QString openFileName(QWidget* owner, const QString& caption, const QString& directory,
                         const QString& filter) override;
    QString saveFileName(QWidget* owner, const QString& caption, const QString& suggestion,
                         const QString& filter) override;
    QString existingFolder(QWidget* owner, const QString& caption, const QString& directory) override;
};
