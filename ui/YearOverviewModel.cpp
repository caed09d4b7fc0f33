/*
 * Lists a folder's grade files, evaluates them on a thread pool and keeps one table row per file.
 * setFolder empties the model and hands the paths to read; results pass through takeResults into
 * m_pending, and flushPending moves them in batches through upsert into m_entries. finishLoading
 * then asks for a rescan, which reads again only what is new or changed, until a pass finds
 * nothing. m_rowOfPath leads from a path to its row and has to be kept in step with m_entries. The
 * readers run the static readEntry and touch no member; rows change on the model's own thread.
 */
#include "ui/YearOverviewModel.h"

#include "core/BestChoiceOutcome.h"
#include "core/PointsText.h"
#include "file/EvaluateGradeFile.h"
#include "file/GradeFolder.h"

#include <QColor>
#include <QFile>
#include <QtConcurrent/QtConcurrentMap>

#include <filesystem>
#include <system_error>
#include <utility>

namespace
{

const QColor kFailingRed(255, 0, 0);
// Rows that arrive within this time are inserted together, so that a large folder does not
// insert and sort row by row.
constexpr int kBatchMs = 40;
// Saving a file often means several events in a row; one reading after they settle is enough.
constexpr int kRescanDelayMs = 150;
// The folder's watch sees files added, removed and renamed over, but not a file written in place,
// and nothing that another computer does on a shared folder: their times and sizes are compared
// this often.
constexpr int kPollMs = 3000;
// A student without a grade sorts after every grade (1,00 to 4,00).
constexpr double kNoGradeSortKey = 9.0;

std::string toSystemPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

// One message a line for the tool tip; without messages the text is empty and no tip appears.
QString joinedMessages(const GradeFileEvaluation& row)
{
    QStringList messages;
    for (const std::string& message : row.messages)
        messages.append(QString::fromStdString(message));
    return messages.join(QLatin1Char('\n'));
}

// No value and 0 mean different things: without a value no permitted choice exists at all, while 0
// says that the present choice cannot be bettered.
QString gainToolTip(const std::optional<int>& gain)
{
    if (!gain)
        return QStringLiteral("Keine zulässige Wertung möglich");
    if (*gain == 0)
        return QString::fromUtf8(kAlreadyBestText);
    return QStringLiteral("„Beste Wertung“ bringt %1 mehr im GK-Block").arg(QString::fromStdString(pointsText(*gain)));
}

} // namespace

YearOverviewModel::YearOverviewModel(QObject* parent) : QAbstractTableModel(parent), m_readers(new QThreadPool(this))
{
    m_readers->setObjectName(QStringLiteral("gradeFileReaders"));
    m_flushTimer.setSingleShot(true);
    m_flushTimer.setInterval(kBatchMs);
    connect(&m_flushTimer, &QTimer::timeout, this, &YearOverviewModel::flushPending);
    m_rescanTimer.setSingleShot(true);
    m_rescanTimer.setInterval(kRescanDelayMs);
    connect(&m_rescanTimer, &QTimer::timeout, this, &YearOverviewModel::rescan);
    // The watcher delivers these signals on the model's thread, so the slots may change rows
    // without a lock.
    connect(&m_loading, &QFutureWatcher<Entry>::resultsReadyAt, this, &YearOverviewModel::takeResults);
    connect(&m_loading, &QFutureWatcher<Entry>::finished, this, &YearOverviewModel::finishLoading);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &YearOverviewModel::scheduleRescan);
    m_pollTimer.setInterval(kPollMs);
    connect(&m_pollTimer, &QTimer::timeout, this, &YearOverviewModel::rescan);
}

// Cancelling skips the files not yet begun, but one being read runs to its end. The wait covers
// that one, so no reader is still at work when the members go.
YearOverviewModel::~YearOverviewModel()
{
    m_loading.cancel();
    m_loading.waitForFinished();
}

bool YearOverviewModel::setFolder(const QString& folder)
{
    // Reading of the former folder has to end first, since read starts a new future and new
    // counters.
    cancelLoading();
    m_loading.waitForFinished();
    // A flush or rescan still due belongs to the former folder; stopped here, it cannot fire into
    // the new one.
    m_rescanTimer.stop();
    m_pollTimer.stop();
    m_flushTimer.stop();
    beginResetModel();
    m_entries.clear();
    m_rowOfPath.clear();
    // Results taken over but not yet inserted would otherwise appear among the new folder's rows.
    m_pending.clear();
    endResetModel();
    if (!m_watcher.files().isEmpty())
        m_watcher.removePaths(m_watcher.files());
    if (!m_watcher.directories().isEmpty())
        m_watcher.removePaths(m_watcher.directories());
    m_folder = folder;
    // Sent after m_folder is set, because listeners ask for folder() too. If the listing then
    // fails, the model stays empty, with no watch and no polling.
    emit studentsChanged();

    std::optional<std::vector<std::string>> files = gradeFilesInFolder(toSystemPath(folder));
    if (!files)
        return false;
    // Watched before reading: what changes while the files are read is seen.
    m_watcher.addPath(folder);
    m_pollTimer.start();
    read(std::move(*files));
    return true;
}

void YearOverviewModel::cancelLoading()
{
    m_loading.cancel();
}

// Counted afresh from every entry at each call, whatever a filter in front of the model hides.
YearStatistics YearOverviewModel::statistics() const
{
    YearStatistics statistics;
    for (const Entry& entry : m_entries)
        statistics.add(entry.student);
    return statistics;
}

YearOverviewModel::Entry YearOverviewModel::readEntry(const std::string& path)
{
    Entry entry;
    // Taken before reading, so that a change while the file is read is noticed later.
    entry.stamp = stampOf(path);
    entry.student = evaluateGradeFile(path, {.best = true});
    return entry;
}

// A file whose time cannot be read gets the default stamp, 0 and -1. Two such failures compare
// equal, so the file is not read again at every poll.
YearOverviewModel::Stamp YearOverviewModel::stampOf(const std::string& path)
{
    std::error_code error;
    const std::filesystem::path file(path);
    const auto modified = std::filesystem::last_write_time(file, error);
    if (error)
        return {};
    const auto size = std::filesystem::file_size(file, error);
    // A folder or a device named .zsn has no size; its time alone tells a change.
    return {modified.time_since_epoch().count(), error ? -1 : static_cast<qint64>(size)};
}

// Must be called only when no reading is under way: setFolder waits for the end and rescan checks
// isLoading.
void YearOverviewModel::read(std::vector<std::string> paths)
{
    m_toRead = static_cast<int>(paths.size());
    m_read = 0;
    emit loadingProgress(0, m_toRead);
    m_loading.setFuture(QtConcurrent::mapped(m_readers, std::move(paths), &YearOverviewModel::readEntry));
}

// The range excludes its end: 4 to 7 takes the results 4, 5 and 6 and adds 3 to the count.
void YearOverviewModel::takeResults(int begin, int end)
{
    for (int i = begin; i < end; ++i)
        m_pending.push_back(m_loading.resultAt(i));
    m_read += end - begin;
    emit loadingProgress(m_read, m_toRead);
    // Started only when idle. Restarting it with each result would put the insertion off for as
    // long as results keep coming.
    if (!m_flushTimer.isActive())
        m_flushTimer.start();
}

void YearOverviewModel::flushPending()
{
    if (m_pending.empty())
        return;
    std::vector<Entry> entries = std::move(m_pending);
    m_pending.clear();
    upsert(std::move(entries));
}

void YearOverviewModel::finishLoading()
{
    // The last batch is inserted at once, so that whoever hears loadingFinished finds all the rows
    // read.
    m_flushTimer.stop();
    flushPending();
    emit loadingFinished();
    // Polling would read on what the user stopped.
    if (m_loading.isCanceled()) {
        m_pollTimer.stop();
        return;
    }
    // A file rewritten while it was read has a newer stamp than the one taken before reading it.
    scheduleRescan();
}

// Each call starts the delay over: events at 0, 100 and 200 ms lead to a single rescan at 350 ms.
void YearOverviewModel::scheduleRescan()
{
    m_rescanTimer.start();
}

void YearOverviewModel::rescan()
{
    // The end of the reading asks again.
    if (isLoading())
        return;
    // A folder that cannot be listed leaves the set of present files empty, so all rows go. While
    // polling runs, a later pass finds the folder's files again once it is back.
    const std::optional<std::vector<std::string>> files = gradeFilesInFolder(toSystemPath(m_folder));
    std::unordered_set<std::string> present;
    std::vector<std::string> toRead;
    if (files) {
        for (const std::string& file : *files) {
            present.insert(file);
            const auto known = m_rowOfPath.find(file);
            // The stamp is taken only for a known file; an unknown one is read in any case. A new
            // time or size is enough, say 2060 bytes after 2048.
            if (known == m_rowOfPath.end() || stampOf(file) != m_entries[static_cast<std::size_t>(known->second)].stamp)
                toRead.push_back(file);
        }
    }
    // Rows are renumbered here, before the reading starts; upsert looks its rows up only when
    // results arrive.
    removeMissing(present);
    // A folder that was removed and made anew needs its watch again.
    if (files && !m_watcher.directories().contains(m_folder))
        m_watcher.addPath(m_folder);
    if (!toRead.empty())
        read(std::move(toRead));
}

// A known path keeps its row and has its contents replaced; unknown ones are gathered and appended
// in one insertion, so the views are told once.
void YearOverviewModel::upsert(std::vector<Entry> entries)
{
    std::vector<Entry> added;
    for (Entry& entry : entries) {
        const auto known = m_rowOfPath.find(entry.student.path);
        if (known == m_rowOfPath.end()) {
            added.push_back(std::move(entry));
            continue;
        }
        const int row = known->second;
        m_entries[static_cast<std::size_t>(row)] = std::move(entry);
        emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
    }
    if (!added.empty()) {
        // Qt wants the first and last new row, both included: with 3 rows and 2 added, that is 3
        // and 4.
        const int first = static_cast<int>(m_entries.size());
        beginInsertRows({}, first, first + static_cast<int>(added.size()) - 1);
        for (Entry& entry : added) {
            // The size before the push is the new entry's row. The path is copied into the map
            // before the entry is moved away.
            m_rowOfPath.emplace(entry.student.path, static_cast<int>(m_entries.size()));
            m_entries.push_back(std::move(entry));
        }
        endInsertRows();
    }
    emit studentsChanged();
}

void YearOverviewModel::removeMissing(const std::unordered_set<std::string>& present)
{
    bool removed = false;
    // From the last row to the first, so that an erased row does not shift those still to be
    // looked at.
    for (int row = static_cast<int>(m_entries.size()) - 1; row >= 0; --row) {
        if (present.contains(m_entries[static_cast<std::size_t>(row)].student.path))
            continue;
        beginRemoveRows({}, row, row);
        m_entries.erase(m_entries.begin() + row);
        endRemoveRows();
        removed = true;
    }
    if (!removed)
        return;
    // Rows behind a removed one have moved up, so the map is built anew: without row 1 of four,
    // the rows 2 and 3 are now 1 and 2.
    m_rowOfPath.clear();
    for (std::size_t row = 0; row < m_entries.size(); ++row)
        m_rowOfPath.emplace(m_entries[row].student.path, static_cast<int>(row));
    emit studentsChanged();
}

int YearOverviewModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
}

int YearOverviewModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

// Tool tip, colour, alignment and path are answered in the first switch. Display and sorting go on
// to the second, where they differ only for a missing number, the grade and the gain.
QVariant YearOverviewModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Entry& entry = m_entries[static_cast<std::size_t>(index.row())];
    const GradeFileEvaluation& student = entry.student;
    const int column = index.column();
    // Relies on the enum keeping the columns LkBlock to Grade together.
    const bool number = (column >= LkBlock && column <= Grade) || column == BestChoiceGain;
    switch (role) {
    case Qt::DisplayRole:
    case kSortRole:
        break;
    case Qt::ToolTipRole:
        if (column == Name)
            return QString::fromStdString(student.fileName);
        if (column == Messages)
            return joinedMessages(student);
        if (column == Result)
            return data(index, Qt::DisplayRole);
        if (column == BestChoiceGain && student.readable)
            return gainToolTip(student.bestGain());
        return {};
    case Qt::ForegroundRole:
        return student.failing() ? QVariant(kFailingRed) : QVariant();
    case Qt::TextAlignmentRole:
        return number ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    case kPathRole:
        return QByteArray::fromStdString(student.path);
    default:
        return {};
    }

    // An unreadable file has no figures: its cells stay blank and sort as -1, below 0 points.
    if (number && !student.readable)
        return role == kSortRole ? QVariant(-1) : QVariant();
    switch (column) {
    case Name:
        // A file without a readable name is known by its file name.
        return QString::fromStdString(student.studentName.empty() ? student.fileName : student.studentName);
    case Class:
        return QString::fromStdString(student.className);
    case LkBlock:
        return student.lkBlock();
    case GkCount:
        return student.gkCount;
    case GkBlock:
        return student.gkSum;
    case ExamBlock:
        return student.examBlock;
    case Total:
        return student.total;
    case Grade:
        if (!student.showsGrade())
            return role == kSortRole ? QVariant(kNoGradeSortKey) : QVariant(QString());
        // Sorted as a number but shown with a decimal comma, as a text.
        return role == kSortRole ? QVariant(gradeNumber(student))
                                 : QVariant(QString::fromStdString(withDecimalComma(student.grade)));
    case Result:
        return QString::fromStdString(student.readable ? student.resultText : student.error);
    case Messages:
        return student.messages.empty() ? QString() : QString::fromStdString(student.messages.front());
    case BestChoiceGain: {
        // A gain of 3 shows as "+3" and none as "0". Where no choice is possible a dash stands,
        // sorted as -1 and so below 0.
        const std::optional<int> gain = student.bestGain();
        if (role == kSortRole)
            return gain.value_or(-1);
        if (!gain)
            return QStringLiteral("–");
        return *gain > 0 ? QStringLiteral("+%1").arg(*gain) : QStringLiteral("0");
    }
    default:
        return {};
    }
}

QVariant YearOverviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section == BestChoiceGain)
        return QString::fromUtf8(kBestGainColumnTitle);
    // The titles are looked up by column number, so their order has to match the enum;
    // BestChoiceGain has its own title and never gets here.
    return QString::fromUtf8(kStudentColumnTitles[static_cast<std::size_t>(section)]);
}
