#include "ui/YearOverviewWindow.h"

#include "print/GradeFileReport.h"
#include "print/ReportBook.h"
#include "services/StudentTableExport.h"
#include "ui/GradeChart.h"
#include "ui/GradeTableCommands.h"
#include "ui/YearOverviewFilter.h"
#include "ui/YearOverviewModel.h"
#include "ui/ZensioDoc.h"
#include "uikit/FileDialogService.h"
#include "uikit/MessageBoxService.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPromise>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace
{

const QString kTitle = QStringLiteral("Jahrgangsübersicht");
const QString kTableFilter = QStringLiteral("Excel-Arbeitsmappe (*.xlsx);;CSV-Datei, UTF-8 (*.csv)");
const QString kPdfFilter = QStringLiteral("PDF-Dateien (*.pdf)");
constexpr int kProgressDelayMs = 300;
const QSize kPreferredSize(1100, 700);
constexpr int kGuessedTitleBar = 32;
constexpr int kGuessedBorder = 4;
// Writing the PDF shows its progress dialog only when it takes longer than this.
constexpr int kPdfDialogDelayMs = 500;

QString germanNumber(double value)
{
    return QLocale(QLocale::German).toString(value, 'f', 2);
}

QString fileError(const QString& path)
{
    return QStringLiteral("Die Datei \"%1\" konnte nicht geschrieben werden.").arg(QFileInfo(path).fileName());
}

// The reports of the files read again as they are now, one page each, into one PDF.
void writeReports(QPromise<QString>& promise, const QStringList& paths, const QString& target)
{
    promise.setProgressRange(0, static_cast<int>(paths.size()) * 2);
    std::vector<ReportJob> reports;
    const QDate today = QDate::currentDate();
    int done = 0;
    for (const QString& path : paths) {
        if (promise.isCanceled())
            return;
        GradeFileReport report = reportOfGradeFile(QFile::encodeName(path).toStdString(), today);
        if (report.job)
            reports.push_back(std::move(*report.job));
        promise.setProgressValue(++done);
    }
    const int read = done;
    QString error;
    const ReportBook::Outcome outcome =
        ReportBook(std::move(reports)).writePdf(target, kTitle, error, [&promise, read](int pages) {
            promise.setProgressValue(read + pages);
            return !promise.isCanceled();
        });
    if (outcome == ReportBook::Outcome::NothingToDo)
        error = QStringLiteral("Keine der Dateien ließ sich lesen; es wurde kein PDF geschrieben.");
    promise.addResult(error);
}

} // namespace

YearOverviewWindow::YearOverviewWindow(CZensioDoc& document, QPrinter& printer, QWidget* parent)
    : QMainWindow(parent, Qt::Window), m_document(document), m_printer(printer), m_model(new YearOverviewModel(this)),
      m_filter(new YearOverviewFilter(*m_model, this)), m_table(new QTableView), m_chart(new GradeChart)
{
    setObjectName(QStringLiteral("yearOverview"));
    setWindowTitle(kTitle);
    createMenu();

    m_table->setObjectName(QStringLiteral("yearTable"));
    m_table->setModel(m_filter);
    m_table->setSortingEnabled(true);
    m_table->sortByColumn(YearOverviewModel::Name, Qt::AscendingOrder);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setAlternatingRowColors(true);
    m_table->setWordWrap(false);
    m_table->verticalHeader()->hide();
    // One line of text a row, so that a class fits on the screen without much scrolling.
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->horizontalHeader()->setStretchLastSection(true);
    // The gain is a figure: it stands with the figures, and the long messages stay last.
    m_table->horizontalHeader()->moveSection(YearOverviewModel::BestChoiceGain, YearOverviewModel::Result);
    m_table->horizontalHeader()->setHighlightSections(false);
    connect(m_table, &QAbstractItemView::activated, this, &YearOverviewWindow::openStudent);

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(createSummary());
    layout->addWidget(createFilterBar());
    layout->addWidget(m_table, 1);
    layout->addWidget(createProgressBar());
    setCentralWidget(central);

    m_progressDelay.setSingleShot(true);
    m_progressDelay.setInterval(kProgressDelayMs);
    connect(&m_progressDelay, &QTimer::timeout, this, [this] { m_progressRow->setVisible(m_model->isLoading()); });
    connect(m_model, &YearOverviewModel::studentsChanged, this, &YearOverviewWindow::updateSummary);
    connect(m_model, &YearOverviewModel::loadingProgress, this, &YearOverviewWindow::showProgress);
    connect(m_model, &YearOverviewModel::loadingFinished, this, &YearOverviewWindow::loadingFinished);
    connect(&m_pdf, &QFutureWatcher<QString>::finished, this, &YearOverviewWindow::pdfFinished);
    resize(kPreferredSize);
    updateSummary();
}

YearOverviewWindow::~YearOverviewWindow()
{
    m_pdf.cancel();
    m_pdf.waitForFinished();
}

void YearOverviewWindow::createMenu()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&Datei"));
    const auto add = [this, file](const char* name, const QString& text, auto run) {
        QAction* action = file->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, run);
    };
    add("openYear", QStringLiteral("&Jahrgang öffnen..."), &YearOverviewWindow::chooseFolder);
    file->addSeparator();
    add("saveTable", QStringLiteral("Als &Tabelle speichern..."), &YearOverviewWindow::saveTable);
    add("savePdf", QStringLiteral("Alle Berichte als &PDF..."), &YearOverviewWindow::savePdf);
    add("printAll", QStringLiteral("Alle &drucken..."), &YearOverviewWindow::printAll);
    file->addSeparator();
    (new GradeTableCommands(*this, m_document))->addTo(*file);
    file->addSeparator();
    add("closeYear", QStringLiteral("&Schließen"), &QWidget::close);
}

QWidget* YearOverviewWindow::createSummary()
{
    auto* summary = new QWidget;
    auto* layout = new QHBoxLayout(summary);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* figures = new QVBoxLayout;
    const auto label = [figures](const char* name) {
        auto* shown = new QLabel;
        shown->setObjectName(QString::fromLatin1(name));
        figures->addWidget(shown);
        return shown;
    };
    m_students = label("studentCount");
    m_passed = label("passedCount");
    m_failed = label("failedCount");
    m_unreadable = label("unreadableCount");
    m_mean = label("meanGrade");
    QFont emphasis = m_students->font();
    emphasis.setBold(true);
    m_students->setFont(emphasis);
    figures->addStretch();
    layout->addLayout(figures);
    m_chart->setMinimumSize(420, 190);
    m_chart->setMaximumHeight(230);
    layout->addWidget(m_chart, 1);
    return summary;
}

QWidget* YearOverviewWindow::createFilterBar()
{
    auto* bar = new QWidget;
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    m_filterChoice = new QComboBox;
    m_filterChoice->setObjectName(QStringLiteral("studentFilter"));
    m_filterChoice->addItem(QStringLiteral("Alle"), static_cast<int>(StudentFilter::All));
    m_filterChoice->addItem(QStringLiteral("Nicht bestanden"), static_cast<int>(StudentFilter::NotPassed));
    m_filterChoice->addItem(QStringLiteral("Mit Meldungen"), static_cast<int>(StudentFilter::WithMessages));
    connect(m_filterChoice, &QComboBox::currentIndexChanged, this, [this] {
        m_filter->setStudentFilter(static_cast<StudentFilter>(m_filterChoice->currentData().toInt()));
        updateSummary();
    });
    m_search = new QLineEdit;
    m_search->setObjectName(QStringLiteral("studentSearch"));
    m_search->setPlaceholderText(QStringLiteral("Name oder Klasse"));
    m_search->setClearButtonEnabled(true);
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_filter->setSearchText(text);
        updateSummary();
    });
    auto* show = new QLabel(QStringLiteral("&Anzeigen:"));
    show->setBuddy(m_filterChoice);
    auto* search = new QLabel(QStringLiteral("&Suchen:"));
    search->setBuddy(m_search);
    layout->addWidget(show);
    layout->addWidget(m_filterChoice);
    layout->addSpacing(12);
    layout->addWidget(search);
    layout->addWidget(m_search, 1);
    return bar;
}

QWidget* YearOverviewWindow::createProgressBar()
{
    m_progressRow = new QWidget;
    m_progressRow->setObjectName(QStringLiteral("loadingRow"));
    auto* layout = new QHBoxLayout(m_progressRow);
    layout->setContentsMargins(0, 0, 0, 0);
    m_progress = new QProgressBar;
    m_progress->setObjectName(QStringLiteral("loadingProgress"));
    m_progress->setFormat(QStringLiteral("%v von %m Dateien gelesen"));
    m_cancel = new QPushButton(QStringLiteral("Abbrechen"));
    m_cancel->setObjectName(QStringLiteral("cancelLoading"));
    connect(m_cancel, &QPushButton::clicked, m_model, &YearOverviewModel::cancelLoading);
    layout->addWidget(m_progress, 1);
    layout->addWidget(m_cancel);
    m_progressRow->hide();
    return m_progressRow;
}

bool YearOverviewWindow::chooseFolder()
{
    const QString start = m_model->folder().isEmpty() ? QDir::currentPath() : m_model->folder();
    const QString folder = FileDialogService::current().existingFolder(this, QStringLiteral("Jahrgang öffnen"), start);
    if (folder.isEmpty())
        return false;
    return showFolder(folder);
}

void YearOverviewWindow::fitIntoScreen()
{
    const QScreen* screen = parentWidget() != nullptr ? parentWidget()->screen() : this->screen();
    if (screen == nullptr)
        return;
    // Until the window manager has framed the window, its title bar and borders are a guess; the
    // geometry set here is that of the window's inside.
    const QRect available =
        screen->availableGeometry().adjusted(kGuessedBorder, kGuessedTitleBar, -kGuessedBorder, -kGuessedBorder);
    const QSize size = kPreferredSize.boundedTo(available.size());
    setGeometry(QRect(QPoint(available.left() + (available.width() - size.width()) / 2, available.top()), size));
}

bool YearOverviewWindow::showFolder(const QString& folder)
{
    const QString name = QDir(folder).dirName();
    setWindowTitle(kTitle + QStringLiteral(" - ") + name);
    if (!isVisible())
        fitIntoScreen();
    show();
    raise();
    activateWindow();
    if (!m_model->setFolder(folder)) {
        showMessageBox(this, QStringLiteral("Der Ordner \"%1\" kann nicht gelesen werden.").arg(name), QString(),
                       MessageIcon::Error);
        return false;
    }
    return true;
}

void YearOverviewWindow::openStudent(const QModelIndex& index)
{
    const QString path = index.data(YearOverviewModel::kPathRole).toString();
    if (path.isEmpty() || !m_document.maybeSave())
        return;
    m_document.openDocument(path);
    if (QWidget* main = parentWidget()) {
        main->raise();
        main->activateWindow();
    }
}

void YearOverviewWindow::updateSummary()
{
    const YearStatistics statistics = m_model->statistics();
    m_students->setText(QStringLiteral("Schülerinnen und Schüler: %1").arg(statistics.files));
    m_passed->setText(QStringLiteral("bestanden: %1").arg(statistics.passed));
    m_failed->setText(QStringLiteral("nicht bestanden: %1").arg(statistics.failed));
    m_unreadable->setText(QStringLiteral("nicht lesbar: %1").arg(statistics.unreadable));
    m_unreadable->setVisible(statistics.unreadable > 0);
    const std::optional<double> mean = statistics.meanGrade();
    m_mean->setText(
        QStringLiteral("Durchschnittsnote der Bestandenen: %1").arg(mean ? germanNumber(*mean) : QStringLiteral("–")));
    m_chart->showStatistics(statistics);
    const bool any = m_filter->rowCount() > 0;
    for (const char* name : {"saveTable", "savePdf", "printAll"})
        findChild<QAction*>(QString::fromLatin1(name))->setEnabled(any);
}

void YearOverviewWindow::showProgress(int done, int total)
{
    m_progress->setRange(0, total);
    m_progress->setValue(done);
    if (done < total && !m_progressRow->isVisible() && !m_progressDelay.isActive())
        m_progressDelay.start();
}

void YearOverviewWindow::loadingFinished()
{
    m_progressDelay.stop();
    m_progressRow->hide();
    m_table->resizeColumnsToContents();
    updateSummary();
}

std::vector<GradeFileEvaluation> YearOverviewWindow::shownRows() const
{
    std::vector<GradeFileEvaluation> rows;
    for (int row = 0; row < m_filter->rowCount(); ++row)
        rows.push_back(m_model->student(m_filter->sourceRow(row)));
    return rows;
}

QStringList YearOverviewWindow::shownPaths() const
{
    QStringList paths;
    for (int row = 0; row < m_filter->rowCount(); ++row) {
        const int source = m_filter->sourceRow(row);
        if (m_model->student(source).readable)
            paths.append(m_model->path(source));
    }
    return paths;
}

void YearOverviewWindow::saveTable()
{
    const QString suggestion = m_model->folder() + QStringLiteral(".xlsx");
    QString path = FileDialogService::current().saveFileName(this, QStringLiteral("Als Tabelle speichern"), suggestion,
                                                             kTableFilter);
    if (path.isEmpty())
        return;
    const bool csv = path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive);
    if (!csv && !path.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive))
        path += QStringLiteral(".xlsx");
    const std::vector<GradeFileEvaluation> rows = shownRows();
    if (!(csv ? writeStudentCsv(path, rows) : writeStudentXlsx(path, rows)))
        showMessageBox(this, fileError(path), QString(), MessageIcon::Error);
}

void YearOverviewWindow::savePdf()
{
    if (m_pdf.isRunning())
        return;
    QString path = FileDialogService::current().saveFileName(this, QStringLiteral("Alle Berichte als PDF"),
                                                             m_model->folder() + QStringLiteral(".pdf"), kPdfFilter);
    if (path.isEmpty())
        return;
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    const QStringList paths = shownPaths();
    m_pdfPath = path;
    auto* progress = new QProgressDialog(QStringLiteral("Die Berichte werden geschrieben ..."),
                                         QStringLiteral("Abbrechen"), 0, static_cast<int>(paths.size()) * 2, this);
    progress->setObjectName(QStringLiteral("pdfProgress"));
    progress->setWindowTitle(kTitle);
    progress->setWindowModality(Qt::WindowModal);
    progress->setMinimumDuration(kPdfDialogDelayMs);
    progress->setAttribute(Qt::WA_DeleteOnClose);
    connect(&m_pdf, &QFutureWatcher<QString>::progressValueChanged, progress, &QProgressDialog::setValue);
    connect(&m_pdf, &QFutureWatcher<QString>::finished, progress, &QProgressDialog::close);
    connect(progress, &QProgressDialog::canceled, &m_pdf, &QFutureWatcher<QString>::cancel);
    m_pdf.setFuture(QtConcurrent::run(writeReports, paths, path));
}

void YearOverviewWindow::pdfFinished()
{
    if (m_pdf.isCanceled() || m_pdf.future().resultCount() == 0)
        return;
    const QString error = m_pdf.result();
    if (!error.isEmpty())
        showMessageBox(this, error, QString(), MessageIcon::Error);
}

void YearOverviewWindow::printAll()
{
    std::vector<ReportJob> reports;
    const QDate today = QDate::currentDate();
    for (const QString& path : shownPaths()) {
        GradeFileReport report = reportOfGradeFile(QFile::encodeName(path).toStdString(), today);
        if (report.job)
            reports.push_back(std::move(*report.job));
    }
    if (reports.empty())
        return;
    const int pages = static_cast<int>(reports.size());
    QPrintDialog dialog(&m_printer, this);
    dialog.setObjectName(QStringLiteral("printAllDialog"));
    dialog.setMinMax(1, pages);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_printer.setDocName(kTitle);
    QProgressDialog progress(QStringLiteral("Die Berichte werden gedruckt ..."), QStringLiteral("Abbrechen"), 0, pages,
                             this);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(kPdfDialogDelayMs);
    const ReportBook::Outcome outcome = ReportBook(std::move(reports)).print(m_printer, [&progress](int done) {
        progress.setValue(done);
        return !progress.wasCanceled();
    });
    if (outcome == ReportBook::Outcome::Failed)
        showMessageBox(this, QStringLiteral("Der Druckvorgang konnte nicht gestartet werden."), QString(),
                       MessageIcon::Error);
}
