#pragma once

#include "core/GradeFileEvaluation.h"
#include "core/YearStatistics.h"

#include <QAbstractTableModel>
#include <QFileSystemWatcher>
#include <QFutureWatcher>
#include <QString>
#include <QThreadPool>
#include <QTimer>

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// The rows of the year overview: one per grade file of a folder, each read by loadFreshGradeFile
// and evaluated by evaluateSheet off the GUI thread. Rows arrive in batches while the files are
// read; the model follows the folder on disk and reads a changed file again.
class YearOverviewModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column {
        Name,
        Class,
        LkBlock,
        GkCount,
        GkBlock,
        ExamBlock,
        Total,
        Grade,
        Result,
        Messages,
        BestChoiceGain,
        ColumnCount
    };
    // Numbers as numbers, so that the proxy sorts 90 before 100.
    static constexpr int kSortRole = Qt::UserRole;
    // The grade file's full path in the file system's bytes (a QByteArray): a name that is not
    // valid UTF-8 would not survive a QString.
    static constexpr int kPathRole = Qt::UserRole + 1;

    explicit YearOverviewModel(QObject* parent = nullptr);
    ~YearOverviewModel() override;

    // Replaces the rows by those of the folder's grade files; false when the folder cannot be
    // listed.
    bool setFolder(const QString& folder);
    QString folder() const { return m_folder; }
    bool isLoading() const { return m_loading.isRunning(); }
    // The paths the model watches on disk.
    QStringList watchedPaths() const { return m_watcher.files() + m_watcher.directories(); }
    // Stops reading; the rows read so far stay.
    void cancelLoading();

    const GradeFileEvaluation& student(int row) const { return m_entries[static_cast<std::size_t>(row)].student; }
    // In the file system's bytes.
    const std::string& path(int row) const { return m_entries[static_cast<std::size_t>(row)].student.path; }
    YearStatistics statistics() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    // Files are being read: done of total so far.
    void loadingProgress(int done, int total);
    // Every file asked for has been read, or reading was cancelled.
    void loadingFinished();
    // Rows came, went or changed: the statistics may differ.
    void studentsChanged();

private:
    // When and how large a file was when it was read, to notice a change.
    struct Stamp {
        qint64 modified = 0;
        qint64 size = -1;
        bool operator==(const Stamp&) const = default;
    };
    // Known by its path's bytes, which GradeFileEvaluation keeps: two names that differ only in
    // bytes that are not UTF-8 are two rows.
    struct Entry {
        Stamp stamp;
        GradeFileEvaluation student;
    };

    static Entry readEntry(const std::string& path);
    static Stamp stampOf(const std::string& path);
    void read(std::vector<std::string> paths);
    void takeResults(int begin, int end);
    void flushPending();
    void finishLoading();
    void scheduleRescan();
    void rescan();
    void upsert(std::vector<Entry> entries);
    void removeMissing(const std::unordered_set<std::string>& present);

    QString m_folder;
    std::vector<Entry> m_entries;
    std::unordered_map<std::string, int> m_rowOfPath;
    // Readers of our own: painting uses the global pool, and a year must not wait behind it.
    QThreadPool* m_readers;
    QFutureWatcher<Entry> m_loading;
    std::vector<Entry> m_pending;
    int m_toRead = 0;
    int m_read = 0;
    QTimer m_flushTimer;
    // The folder only: one watch however many files it holds.
    QFileSystemWatcher m_watcher;
    QTimer m_rescanTimer;
    QTimer m_pollTimer;
};
