/*
 * Runs one import of a grade table from the file dialog to the shown outcome. The steps build on
 * each other: choose a table, settle unsaved changes of the open student, read the table, preview
 * it, then write on request and reload. An empty folder, a cancelled dialog or a refused table
 * ends the run early.
 */
#include "ui/GradeTableImportCommand.h"

#include "services/GradeTableImport.h"
#include "ui/GradeTablePreviewDialog.h"
#include "ui/YearOverviewModel.h"
#include "ui/ZensioDoc.h"
#include "uikit/FileDialogService.h"
#include "uikit/MessageBoxService.h"
#include "uikit/WaitCursor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

namespace
{

const QString kImportFilter =
    QStringLiteral("Notentabellen (*.xlsx *.csv);;Excel-Arbeitsmappe (*.xlsx);;CSV-Datei (*.csv)");

} // namespace

GradeTableImportCommand::GradeTableImportCommand(QWidget& owner, const YearOverviewModel& model, CZensioDoc& document)
    : m_owner(owner), m_model(model), m_document(document)
{
}

void GradeTableImportCommand::run()
{
    // The whole run works with this copy of the folder, even if the model moves on to another one.
    const QString folder = m_model.folder();
    if (folder.isEmpty())
        return;
    const QString table = FileDialogService::current().openFileName(
        &m_owner, QStringLiteral("Notentabelle importieren"), QFileInfo(folder).absolutePath(), kImportFilter);
    if (table.isEmpty() || !savedOpenStudent(folder))
        return;
    // Built inside the block for the wait cursor but needed after it, hence the pointer.
    std::unique_ptr<GradeTableImport> import;
    {
        const WaitCursor wait;
        import = std::make_unique<GradeTableImport>(table, folder);
    }
    if (!import->preview().refusal.empty()) {
        showMessageBox(&m_owner, QString::fromStdString(import->preview().refusal), QString(), MessageIcon::Error);
        return;
    }
    GradeTablePreviewDialog dialog(QFileInfo(table).fileName(), import->preview(), import->students(), &m_owner);
    // This class is no QObject, so the dialog itself serves as the context and the connection ends
    // with it.
    QObject::connect(&dialog, &GradeTablePreviewDialog::applyRequested, &dialog, [&] {
        GradeTableOutcome outcome;
        {
            const WaitCursor wait;
            // Writes through the same object that made the preview, so both rest on one reading of
            // the table.
            outcome = import->apply();
        }
        QStringList written;
        for (const GradeFileEvaluation& evaluation : outcome.evaluations)
            written.append(QFile::decodeName(QByteArray::fromStdString(evaluation.path)));
        // Reloads behind the open dialog, so the window is already current when the outcome
        // appears.
        reloadOpenStudent(written);
        dialog.showOutcome(outcome);
    });
    dialog.exec();
}

// True means go on: no file is open, it lies elsewhere, or maybeSave agreed.
bool GradeTableImportCommand::savedOpenStudent(const QString& folder)
{
    const QString open = m_document.path();
    if (open.isEmpty() || QFileInfo(open).absoluteDir() != QDir(folder))
        return true;
    return m_document.maybeSave();
}

void GradeTableImportCommand::reloadOpenStudent(const QStringList& written)
{
    const QString open = m_document.path();
    if (open.isEmpty())
        return;
    for (const QString& path : written) {
        // The save question came before the preview, so nothing unsaved is lost here.
        if (QFileInfo(path) == QFileInfo(open)) {
            m_document.openDocument(open);
            return;
        }
    }
}
