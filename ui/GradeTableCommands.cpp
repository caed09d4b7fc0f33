/*
 * Adds the export and import of grade tables to the year overview's menu. Export collects the file
 * paths of the students the filter shows and hands them to the export service. Import reads a
 * table against the year's folder, shows a preview and writes when the user applies it; around
 * that it saves the open student's file first and reloads it afterwards. Signals of the filter and
 * the model keep the two menu entries enabled to match.
 */
#include "ui/GradeTableCommands.h"

#include "file/GradeFolder.h"
#include "services/GradeTableExport.h"
#include "services/GradeTableImport.h"
#include "ui/GradeTablePreviewDialog.h"
#include "ui/YearOverviewFilter.h"
#include "ui/YearOverviewModel.h"
#include "ui/YearOverviewWindow.h"
#include "ui/ZensioDoc.h"
#include "uikit/FileDialogService.h"
#include "uikit/MessageBoxService.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>

#include <memory>

namespace
{

// The first entry is the one a file dialog usually starts with, so xlsx comes before csv here.
const QString kExportFilter = QStringLiteral("Excel-Arbeitsmappe (*.xlsx);;CSV-Datei, UTF-8 (*.csv)");
const QString kImportFilter =
    QStringLiteral("Notentabellen (*.xlsx *.csv);;Excel-Arbeitsmappe (*.xlsx);;CSV-Datei (*.csv)");

QString fromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Shows the wait cursor while the files are read.
class WaitCursor
{
public:
    // Override cursors form a stack, so each set needs exactly one restore. The destructor gives
    // it even when the reading throws, and a copy would restore twice, hence no copying.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

GradeTableCommands::GradeTableCommands(YearOverviewWindow& window, CZensioDoc& document)
    : QObject(&window), m_window(window), m_document(document)
{
    // The export takes the shown students, so it follows the filter as well as the folder.
    for (const auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(&window.filter(), signal, this, &GradeTableCommands::updateActions);
    // A reset replaces the rows without rowsInserted or rowsRemoved, so it needs its own
    // connection.
    connect(&window.filter(), &QAbstractItemModel::modelReset, this, &GradeTableCommands::updateActions);
    connect(&window.model(), &YearOverviewModel::loadingFinished, this, &GradeTableCommands::updateActions);
}

// Creates both actions, which the menu owns; the pointers kept here serve updateActions.
void GradeTableCommands::addTo(QMenu& menu)
{
    m_export = menu.addAction(QStringLiteral("Notentabelle e&xportieren..."));
    m_export->setObjectName(QStringLiteral("exportGrades"));
    connect(m_export, &QAction::triggered, this, &GradeTableCommands::exportTable);
    m_import = menu.addAction(QStringLiteral("Notentabelle &importieren..."));
    m_import->setObjectName(QStringLiteral("importGrades"));
    connect(m_import, &QAction::triggered, this, &GradeTableCommands::importTable);
    updateActions();
}

void GradeTableCommands::updateActions()
{
    // The connections exist from the constructor on, so a signal can arrive before addTo has made
    // the actions. m_export stands for both, as addTo sets them together.
    if (m_export == nullptr)
        return;
    m_export->setEnabled(m_window.filter().rowCount() > 0);
    m_import->setEnabled(!m_window.model().folder().isEmpty());
}

void GradeTableCommands::exportTable()
{
    const YearOverviewModel& model = m_window.model();
    const YearOverviewFilter& filter = m_window.filter();
    std::vector<std::string> paths;
    // Walks the filter's rows and maps each to its model row, so the table keeps the order shown
    // on screen.
    for (int row = 0; row < filter.rowCount(); ++row) {
        const int source = filter.sourceRow(row);
        // Students whose file could not be read are left out, so the list can be empty although
        // rows are shown.
        if (model.student(source).readable)
            paths.push_back(QFile::encodeName(model.path(source)).toStdString());
    }
    if (paths.empty())
        return;
    // Appending to the folder's path proposes a file beside the folder, not in it: "/a/Q4" gives
    // "/a/Q4-Noten.xlsx".
    QString path =
        FileDialogService::current().saveFileName(&m_window, QStringLiteral("Notentabelle exportieren"),
                                                  model.folder() + QStringLiteral("-Noten.xlsx"), kExportFilter);
    if (path.isEmpty())
        return;
    // A name with neither ending gets .xlsx added: "noten.txt" becomes "noten.txt.xlsx", while
    // "noten.CSV" stays.
    if (!path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive) &&
        !path.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive))
        path += QStringLiteral(".xlsx");
    // Declared outside the block, so that the wait cursor is gone before an error message opens.
    GradeTableExportResult result;
    {
        const WaitCursor wait;
        result = exportGradeTable(path, paths);
    }
    if (!result.written)
        showMessageBox(&m_window, fromUtf8(result.error), QString(), MessageIcon::Error);
}

void GradeTableCommands::importTable()
{
    const QString folder = m_window.model().folder();
    if (folder.isEmpty())
        return;
    const QString table = FileDialogService::current().openFileName(
        &m_window, QStringLiteral("Notentabelle importieren"), QFileInfo(folder).absolutePath(), kImportFilter);
    // The order matters: a user who cancels the file dialog is not asked to save, and a refused
    // save ends the import before the table is read.
    if (table.isEmpty() || !savedOpenStudent(folder))
        return;
    std::unique_ptr<GradeTableImport> import;
    {
        const WaitCursor wait;
        import = std::make_unique<GradeTableImport>(table, folder);
    }
    // A refusal concerns the table as a whole, so there is no preview to show.
    if (!import->preview().refusal.empty()) {
        showMessageBox(&m_window, fromUtf8(import->preview().refusal), QString(), MessageIcon::Error);
        return;
    }
    GradeTablePreviewDialog dialog(QFileInfo(table).fileName(), import->preview(), import->students(), &m_window);
    // The lambda captures locals by reference. That holds because exec blocks below, so import and
    // dialog outlive each call.
    connect(&dialog, &GradeTablePreviewDialog::applyRequested, this, [&] {
        GradeTableOutcome outcome;
        {
            const WaitCursor wait;
            outcome = import->apply();
        }
        // The files that were evaluated are taken as the ones written; their paths turn back from
        // the file system's encoding into QString.
        QStringList written;
        for (const GradeFileEvaluation& evaluation : outcome.evaluations)
            written.append(QFile::decodeName(QByteArray::fromStdString(evaluation.path)));
        // Comes after the wait block, as opening a document may show messages of its own.
        reloadOpenStudent(written);
        dialog.showOutcome(outcome);
    });
    dialog.exec();
}

bool GradeTableCommands::savedOpenStudent(const QString& folder)
{
    const QString open = m_document.path();
    // Compares the directory that directly holds the file, so a student from a subfolder does not
    // trigger the question.
    if (open.isEmpty() || QFileInfo(open).absoluteDir() != QDir(folder))
        return true;
    return m_document.maybeSave();
}

// Does nothing unless the open file is among the written ones, so an import that leaves it alone
// does not disturb the window.
void GradeTableCommands::reloadOpenStudent(const QStringList& written)
{
    const QString open = m_document.path();
    if (open.isEmpty())
        return;
    for (const QString& path : written) {
        // The save question came before the preview, so nothing unsaved is lost here.
        if (QFileInfo(path) == QFileInfo(open)) {
            // Uses the document's own spelling of the path. The QFileInfo comparison above matches
            // files, so the two strings may differ.
            m_document.openDocument(open);
            return;
        }
    }
}
