/*
 * Shows a folder's students in a sortable table with summary figures, a chart, a filter bar and a
 * menu for exports and the grade import. The table looks at YearOverviewFilter, which looks at
 * YearOverviewModel; showFolder gives the model its folder, and the model's signals drive the
 * rest. studentsChanged refreshes the summary, loadingProgress the progress row, and
 * loadingFinished the column widths. Activating a row opens that student's file in the document
 * shared with the parent window. updateSummary also decides which menu actions are enabled and
 * finds them by object name.
 */
#include "ui/YearOverviewWindow.h"

#include "ui/GradeChart.h"
#include "ui/GradeTableImportCommand.h"
#include "ui/YearExportCommands.h"
#include "ui/YearOverviewFilter.h"
#include "ui/YearOverviewModel.h"
#include "ui/ZensioDoc.h"
#include "uikit/FileDialogService.h"
#include "uikit/MessageBoxService.h"
#include "uikit/ScreenFit.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace
{

const QString kTitle = QStringLiteral("Jahrgangsübersicht");
// Reading that ends sooner shows no progress row, so rereading one changed file does not make the
// layout jump.
constexpr int kProgressDelayMs = 300;
// Wide enough for every column's title and values with a few words of the messages beside them.
const QSize kPreferredSize(1200, 700);
constexpr int kChartHeight = 230;
constexpr int kChartMinimumWidth = 420;
constexpr int kChartLeastHeight = 80;
constexpr int kLeastMessageCharacters = 16;

// Two decimals and a comma: 2.5 becomes "2,50".
QString germanNumber(double value)
{
    return QLocale(QLocale::German).toString(value, 'f', 2);
}

} // namespace

YearOverviewWindow::YearOverviewWindow(CZensioDoc& document, QPrinter& printer, QWidget* parent)
    : QMainWindow(parent, Qt::Window), m_document(document), m_model(new YearOverviewModel(this)),
      m_filter(new YearOverviewFilter(*m_model, this)),
      m_exports(std::make_unique<YearExportCommands>(*this, printer, *m_model, *m_filter, kTitle)),
      m_gradeImport(std::make_unique<GradeTableImportCommand>(*this, *m_model, document)), m_table(new QTableView),
      m_chart(new GradeChart)
{
    setObjectName(QStringLiteral("yearOverview"));
    setWindowTitle(kTitle);
    // Comes before updateSummary, which looks up the menu's actions and uses them without a check.
    createMenu();

    m_table->setObjectName(QStringLiteral("yearTable"));
    m_table->setModel(m_filter);
    m_table->setSortingEnabled(true);
    // Turning sorting on sorts at once by whatever the header indicates, so the wanted order is
    // set afterwards.
    m_table->sortByColumn(YearOverviewModel::Name, Qt::AscendingOrder);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setAlternatingRowColors(true);
    m_table->setWordWrap(false);
    m_table->verticalHeader()->hide();
    // One line of text a row, so that a class fits on the screen without much scrolling.
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    // The gain is a figure: it stands with the figures, and the long messages stay last.
    m_table->horizontalHeader()->moveSection(YearOverviewModel::BestChoiceGain, YearOverviewModel::Result);
    m_table->horizontalHeader()->setHighlightSections(false);
    // The messages take up what a column the user widens or narrows leaves.
    connect(m_table->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column) {
        // fitColumns resizes the messages column itself; answering that signal too would call it
        // again from within.
        if (column != YearOverviewModel::Messages)
            fitColumns();
    });
    connect(m_table, &QAbstractItemView::activated, this, &YearOverviewWindow::openStudent);
    // The viewport is watched and not the window, because its width is what the columns share; it
    // also changes when a scroll bar comes or goes.
    m_table->viewport()->installEventFilter(this);

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    // The chart takes at most a third of the height, so the table keeps two thirds on any screen.
    layout->addWidget(createSummary(), 1);
    layout->addWidget(createFilterBar());
    layout->addWidget(m_table, 2);
    layout->addWidget(createProgressBar());
    setCentralWidget(central);

    m_progressDelay.setSingleShot(true);
    m_progressDelay.setInterval(kProgressDelayMs);
    // Asked again when the delay is over: the reading may have ended in the meantime.
    connect(&m_progressDelay, &QTimer::timeout, this, [this] { m_progressRow->setVisible(m_model->isLoading()); });
    connect(m_model, &YearOverviewModel::studentsChanged, this, &YearOverviewWindow::updateSummary);
    connect(m_model, &YearOverviewModel::loadingProgress, this, &YearOverviewWindow::showProgress);
    connect(m_model, &YearOverviewModel::loadingFinished, this, &YearOverviewWindow::loadingFinished);
    resize(kPreferredSize);
    // Last, because it needs the labels, the filter widgets and the actions made above. It puts
    // the window into its empty state, with the exports disabled.
    updateSummary();
}

// Defined here, where YearExportCommands and GradeTableImportCommand are complete types, as
// destroying the pointers to them requires.
YearOverviewWindow::~YearOverviewWindow() = default;

// While files are read, or with no rows, the widths are left alone; loadingFinished sets them at
// the end. The event is passed on in any case, so the table still handles its own resize.
bool YearOverviewWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_table->viewport() && event->type() == QEvent::Resize && !m_model->isLoading() &&
        m_model->rowCount() > 0)
        fitColumns();
    return QMainWindow::eventFilter(watched, event);
}

// Gives the messages column what the other visible columns leave of the viewport. With 1200 pixels
// and 900 taken, it gets 300. With 1150 taken, 50 would remain, so it gets the least width and the
// table scrolls sideways.
void YearOverviewWindow::fitColumns()
{
    QHeaderView* header = m_table->horizontalHeader();
    int others = 0;
    for (int column = 0; column < header->count(); ++column) {
        if (column != YearOverviewModel::Messages && !header->isSectionHidden(column))
            others += header->sectionSize(column);
    }
    // Never narrower than its own title, nor than about 16 average characters.
    const int least = std::max(header->sectionSizeHint(YearOverviewModel::Messages),
                               m_table->fontMetrics().averageCharWidth() * kLeastMessageCharacters);
    header->resizeSection(YearOverviewModel::Messages, std::max(least, m_table->viewport()->width() - others));
}

// Returns the model's column numbers from left to right as the user sees them, without hidden
// ones. With the gain moved in the constructor, the order begins as 0 to 7, then 10, 8, 9.
QList<int> YearOverviewWindow::shownColumns() const
{
    const QHeaderView* header = m_table->horizontalHeader();
    QList<int> columns;
    for (int visual = 0; visual < header->count(); ++visual) {
        const int column = header->logicalIndex(visual);
        if (!header->isSectionHidden(column))
            columns.append(column);
    }
    return columns;
}

void YearOverviewWindow::createMenu()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&Datei"));
    // The name becomes the action's object name, by which updateSummary finds it; a name changed
    // here has to be changed there too. Both member functions and lambdas can be passed as run.
    const auto add = [this, file](const char* name, const QString& text, auto run) {
        QAction* action = file->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, run);
    };
    add("openYear", QStringLiteral("&Jahrgang öffnen..."), &YearOverviewWindow::chooseFolder);
    file->addSeparator();
    add("saveTable", QStringLiteral("Als &Tabelle speichern..."), [this] { m_exports->saveTable(); });
    add("savePdf", QStringLiteral("Alle Berichte als &PDF..."), [this] { m_exports->savePdf(); });
    add("printAll", QStringLiteral("Alle &drucken..."), [this] { m_exports->printAll(); });
    // The columns are asked for at the click, so the list follows the order and visibility the
    // table has then.
    add("printClassList", QStringLiteral("&Klassenliste drucken..."),
        [this] { m_exports->printClassList(shownColumns()); });
    add("saveClassListPdf", QStringLiteral("Klassenliste als PD&F..."),
        [this] { m_exports->saveClassListPdf(shownColumns()); });
    file->addSeparator();
    add("exportGrades", QStringLiteral("Notentabelle e&xportieren..."), [this] { m_exports->saveGradeTable(); });
    add("importGrades", QStringLiteral("Notentabelle &importieren..."), [this] { m_gradeImport->run(); });
    file->addSeparator();
    add("closeYear", QStringLiteral("&Schließen"), &QWidget::close);
}

// Builds the figures on the left and the chart on the right, which takes all spare width. The
// texts stay empty until updateSummary fills them.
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
    // The stretch keeps the labels together at the top when the row is taller than they are.
    figures->addStretch();
    layout->addLayout(figures);
    // Between 80 and 230 pixels high, the chart gives way on a low screen before the table gets
    // too small.
    m_chart->setMinimumSize(kChartMinimumWidth, kChartLeastHeight);
    m_chart->setMaximumHeight(kChartHeight);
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
    // Each entry carries its filter value, so the handler does not depend on the position.
    // updateSummary, however, takes index 0 as unfiltered, so this entry has to stay first.
    m_filterChoice->addItem(QStringLiteral("Alle"), static_cast<int>(StudentFilter::All));
    m_filterChoice->addItem(QStringLiteral("Nicht bestanden"), static_cast<int>(StudentFilter::NotPassed));
    m_filterChoice->addItem(QStringLiteral("Mit Meldungen"), static_cast<int>(StudentFilter::WithMessages));
    // Connected only after the entries are added: the first addItem already changes the current
    // index, and updateSummary would then use m_search and m_shownCount before they are made.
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
        // The filter has to be set before this call, which counts the rows it lets through.
        updateSummary();
    });
    auto* show = new QLabel(QStringLiteral("&Anzeigen:"));
    // The buddy receives the focus when the label's mnemonic is pressed; without one the label
    // would show the ampersand as text.
    show->setBuddy(m_filterChoice);
    auto* search = new QLabel(QStringLiteral("&Suchen:"));
    search->setBuddy(m_search);
    layout->addWidget(show);
    layout->addWidget(m_filterChoice);
    layout->addSpacing(12);
    layout->addWidget(search);
    layout->addWidget(m_search, 1);
    m_shownCount = new QLabel;
    m_shownCount->setObjectName(QStringLiteral("shownCount"));
    layout->addWidget(m_shownCount);
    return bar;
}

// The row begins hidden and is shown by the delay timer alone.
QWidget* YearOverviewWindow::createProgressBar()
{
    m_progressRow = new QWidget;
    m_progressRow->setObjectName(QStringLiteral("loadingRow"));
    auto* layout = new QHBoxLayout(m_progressRow);
    layout->setContentsMargins(0, 0, 0, 0);
    m_progress = new QProgressBar;
    m_progress->setObjectName(QStringLiteral("loadingProgress"));
    // QProgressBar puts the value for %v and the maximum for %m, which showProgress sets to files
    // done and files in all.
    m_progress->setFormat(QStringLiteral("%v von %m Dateien gelesen"));
    m_cancel = new QPushButton(QStringLiteral("Abbrechen"));
    m_cancel->setObjectName(QStringLiteral("cancelLoading"));
    // Cancelling hides nothing itself: the model reports loadingFinished afterwards, and that puts
    // the row away.
    connect(m_cancel, &QPushButton::clicked, m_model, &YearOverviewModel::cancelLoading);
    layout->addWidget(m_progress, 1);
    layout->addWidget(m_cancel);
    m_progressRow->hide();
    return m_progressRow;
}

// Starts at the folder shown now, or at the current directory when there is none yet. Returns
// false if the dialog is cancelled, with the present rows untouched, or if the chosen folder
// cannot be read.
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
    // With a parent, the window opens on the parent's screen; only without one does its own screen
    // count.
    const QScreen* screen = parentWidget() != nullptr ? parentWidget()->screen() : this->screen();
    if (screen == nullptr)
        return;
    setGeometry(ScreenFit::of(*this, *screen).centredAtTop(kPreferredSize));
}

// The window is shown before the folder is read, so rows appear as they arrive and an error
// message has a visible window to belong to. On failure it stays open without rows, since
// setFolder has already removed the former ones.
bool YearOverviewWindow::showFolder(const QString& folder)
{
    const QString name = QDir(folder).dirName();
    setWindowTitle(kTitle + QStringLiteral(" - ") + name);
    // Placed only when it is about to appear; a window already open keeps the place and size the
    // user gave it.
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
    // The index belongs to the filter, which passes the role on to the right row of the model. Any
    // column will do, since the path does not depend on it, and the bytes reach the document
    // without passing through a QString.
    const QByteArray path = index.data(YearOverviewModel::kPathRole).toByteArray();
    // The path is checked first, so that nobody is asked about saving when there is nothing to
    // open. If maybeSave says no, the present document stays.
    if (path.isEmpty() || !m_document.maybeSave())
        return;
    m_document.openNativeDocument(path.toStdString());
    if (QWidget* main = parentWidget()) {
        main->raise();
        main->activateWindow();
    }
}

// The figures and the chart cover every file of the folder, even while a filter is set; only the
// count beside the search and the export actions follow the shown rows.
void YearOverviewWindow::updateSummary()
{
    const YearStatistics statistics = m_model->statistics();
    m_students->setText(QStringLiteral("Schülerinnen und Schüler: %1").arg(statistics.files));
    m_passed->setText(QStringLiteral("bestanden: %1").arg(statistics.passed));
    m_failed->setText(QStringLiteral("nicht bestanden: %1").arg(statistics.failed));
    m_unreadable->setText(QStringLiteral("nicht lesbar: %1").arg(statistics.unreadable));
    m_unreadable->setVisible(statistics.unreadable > 0);
    // Without a mean grade a dash is shown, not a zero.
    const std::optional<double> mean = statistics.meanGrade();
    m_mean->setText(
        QStringLiteral("Durchschnittsnote der Bestandenen: %1").arg(mean ? germanNumber(*mean) : QStringLiteral("–")));
    m_chart->showStatistics(statistics);
    // The exports work on the shown rows, so a search that matches nobody disables them.
    const bool any = m_filter->rowCount() > 0;
    const bool filtered = m_filterChoice->currentIndex() > 0 || !m_search->text().isEmpty();
    m_shownCount->setText(QStringLiteral("%1 von %2 angezeigt").arg(m_filter->rowCount()).arg(m_model->rowCount()));
    m_shownCount->setVisible(filtered);
    for (const char* name : {"saveTable", "savePdf", "printAll", "printClassList", "saveClassListPdf", "exportGrades"})
        findChild<QAction*>(QString::fromLatin1(name))->setEnabled(any);
    // The import depends on an opened folder alone, not on what the filter leaves visible.
    findChild<QAction*>(QStringLiteral("importGrades"))->setEnabled(!m_model->folder().isEmpty());
}

void YearOverviewWindow::showProgress(int done, int total)
{
    m_progress->setRange(0, total);
    m_progress->setValue(done);
    // A running delay is not restarted, or steady progress would keep the row from ever appearing.
    // With nothing left to read, such as 0 of 0, it is not started at all.
    if (done < total && !m_progressRow->isVisible() && !m_progressDelay.isActive())
        m_progressDelay.start();
}

void YearOverviewWindow::loadingFinished()
{
    // Stopped as well as hidden: after a short reading the delay may still be running.
    m_progressDelay.stop();
    m_progressRow->hide();
    for (int column = 0; column < YearOverviewModel::ColumnCount; ++column) {
        if (column != YearOverviewModel::Messages)
            m_table->resizeColumnToContents(column);
    }
    // Called once more because a column that keeps its width sends no sectionResized, and the
    // messages column would then not be fitted.
    fitColumns();
    updateSummary();
}
