/*
 * Answers file dialogs without showing them: the three kinds all go through next(), which records
 * the request and consumes one scripted name. The destructor installs null, not an earlier
 * service, so the lifetimes of two instances must not overlap.
 */
#include "tests/ui/support/ScriptedFileDialogService.h"

ScriptedFileDialogService::ScriptedFileDialogService()
{
    FileDialogService::install(this);
}

ScriptedFileDialogService::~ScriptedFileDialogService()
{
    FileDialogService::install(nullptr);
}

QString ScriptedFileDialogService::openFileName(QWidget*, const QString& caption, const QString& directory,
                                                const QString& filter)
{
    return next(caption, directory, filter);
}

QString ScriptedFileDialogService::saveFileName(QWidget*, const QString& caption, const QString& suggestion,
                                                const QString& filter)
{
    return next(caption, suggestion, filter);
}

QString ScriptedFileDialogService::existingFolder(QWidget*, const QString& caption, const QString& directory)
{
    return next(caption, directory, QString());
}

QString ScriptedFileDialogService::next(const QString& caption, const QString& proposal, const QString& filter)
{
    m_captions.append(caption);
    m_proposals.append(proposal);
    m_filters.append(filter);
    // Names are taken in the order they were set, whatever kind of dialog asks; with none left,
    // the empty name cancels.
    return m_names.isEmpty() ? QString() : m_names.takeFirst();
}

void ScriptedFileDialogService::clear()
{
    m_names.clear();
    m_captions.clear();
    m_proposals.clear();
    m_filters.clear();
}
