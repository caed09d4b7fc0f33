#include "tests/ui/support/ScriptedFileDialogService.h"

ScriptedFileDialogService::ScriptedFileDialogService()
{
    FileDialogService::install(this);
}

ScriptedFileDialogService::~ScriptedFileDialogService()
{
    FileDialogService::install(nullptr);
}

QString ScriptedFileDialogService::openFileName(QWidget*, const QString& caption, const QString&, const QString& filter)
{
    return next(caption, filter);
}

QString ScriptedFileDialogService::saveFileName(QWidget*, const QString& caption, const QString&, const QString& filter)
{
    return next(caption, filter);
}

QString ScriptedFileDialogService::existingFolder(QWidget*, const QString& caption, const QString&)
{
    return next(caption, QString());
}

QString ScriptedFileDialogService::next(const QString& caption, const QString& filter)
{
    m_captions.append(caption);
    m_filters.append(filter);
    return m_names.isEmpty() ? QString() : m_names.takeFirst();
}

void ScriptedFileDialogService::clear()
{
    m_names.clear();
    m_captions.clear();
    m_filters.clear();
}
