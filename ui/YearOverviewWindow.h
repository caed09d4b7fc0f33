#pragma once

#include <QMainWindow>
#include <QTimer>

#include <memory>

class CZensioDoc;
class GradeChart;
class GradeTableImportCommand;
class QComboBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPrinter;
class QProgressBar;
class QPushButton;
class QTableView;
class YearExportCommands;
class YearOverviewFilter;
class YearOverviewModel;

// "Jahrgangsübersicht": every grade file of a folder in one table, the year at a glance above
// it, and the exports of the whole year. A row opens its student in the main window.
class YearOverviewWindow : public QMainWindow
{
    Q_OBJECT
public:
    YearOverviewWindow(CZensioDoc& document, QPrinter& printer, QWidget* parent = nullptr);
    ~YearOverviewWindow() override;

    // Asks for a folder through the file-dialog service and shows it; false when cancelled.
    bool chooseFolder();
    // false (after a message) when the folder cannot be listed.
    bool showFolder(const QString& folder);

    YearOverviewModel& model() const { return *m_model; }
    YearOverviewFilter& filter() const { return *m_filter; }
    QTableView* table() const { return m_table; }
    GradeChart* chart() const { return m_chart; }

protected:
    // The table's visible width changes with the window and with its vertical scroll bar.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createMenu();
    // The table's columns in the order they are shown.
    QList<int> shownColumns() const;
    // The other columns keep the width of their titles and values; the messages take what they
    // leave, at least a few words, and where even that does not fit the table scrolls.
    void fitColumns();
    // The first showing takes the preferred size where the work area has room for it, else the
    // room, centred at its top.
    void fitIntoScreen();
    QWidget* createSummary();
    QWidget* createFilterBar();
    QWidget* createProgressBar();
    void openStudent(const QModelIndex& index);
    void updateSummary();
    void showProgress(int done, int total);
    void loadingFinished();

    CZensioDoc& m_document;
    YearOverviewModel* m_model;
    YearOverviewFilter* m_filter;
    // The exports of the window's menu.
    std::unique_ptr<YearExportCommands> m_exports;
    std::unique_ptr<GradeTableImportCommand> m_gradeImport;
    QTableView* m_table;
    GradeChart* m_chart;
    QLabel* m_students;
    QLabel* m_passed;
    QLabel* m_failed;
    QLabel* m_unreadable;
    QLabel* m_mean;
    QComboBox* m_filterChoice;
    QLineEdit* m_search;
    // "12 von 40 angezeigt" while a filter or a search hides students.
    QLabel* m_shownCount;
    QWidget* m_progressRow;
    QProgressBar* m_progress;
    QPushButton* m_cancel;
    // The progress row shows only when reading takes longer than a moment.
    QTimer m_progressDelay;
};
