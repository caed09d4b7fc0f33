/*
 * Checks the year overview model, and the sorting and filtering view over it, against grade files
 * written into a temporary folder on disk. Before each run the folder is filled anew with four
 * good sheets, one broken file and one text file, and a model without a folder is created. A test
 * may add files of its own, then load() points the model at the folder and runs the event loop
 * until the first read is done. Assertions go through the display texts, so rows are looked up by
 * student name and not by a fixed position. Tests of live changes alter the files after loading
 * and poll the model until it has caught up.
 */
#include "ui/YearOverviewModel.h"

#include "file/GradeFile.h"
#include "file/GradeFileRead.h"
#include "tests/support/ExampleSheets.h"
#include "tests/support/SheetFixtures.h"
#include "tests/support/qttest/QtTestProgram.h"
#include "ui/YearOverviewFilter.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <fstream>

// The rows of the year overview on a folder of grade files: what they show, how they sort and
// filter, and how they follow the folder on disk.
class YearOverviewModelTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init() by its name before each test function, and before each data row of
    // filtersAndSearch(). The function ending in _data is no test itself: it supplies the rows for
    // the test of the same name.
    void init();
    void everyGradeFileIsARow();
    void failingAndUnreadableRowsAreRed();
    void sortsByTheNumbersBehindTheTexts();
    void filtersAndSearch_data();
    void filtersAndSearch();
    void followsTheFolderOnDisk();
    void namesThatAreNotUtf8AreRowsOfTheirOwn();
    void rewritesDuringTheFirstReadAreSeen();
    void watchesTheFolderAndNotEachFile();
    void folderThatCannotBeListed();

private:
    void write(const QString& name, const QByteArray& bytes);
    void writeSheet(const QString& name, const CNotenblatt& sheet);
    // Under a name in the file system's bytes, which need not be UTF-8.
    void writeSheetAt(const std::string& name, const CNotenblatt& sheet);
    void load();
    // The table's column as it shows it, row by row.
    QStringList column(const QAbstractItemModel& model, int column) const;
    int rowOf(const QString& name) const;

    // Members are destroyed in reverse order of declaration, so at the end the model goes before
    // the folder it watches is deleted.
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<YearOverviewModel> m_model;
};

// The common starting point: three students who passed, one who failed, one .zsn file that is no
// grade sheet, and a .txt file that must not become a row. The row counts in the tests build on
// these five .zsn files, so another file here changes nearly all of them.
void YearOverviewModelTest::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    m_model = std::make_unique<YearOverviewModel>();
    writeSheet(QStringLiteral("anna.zsn"), annaBergerPassed());
    writeSheet(QStringLiteral("ben.zsn"), benSchmidtFailed());
    writeSheet(QStringLiteral("clara.zsn"), claraWeissRetiredCourse());
    // Anna's marks under another name and class. The umlaut serves the sorting and search tests.
    writeSheet(QStringLiteral("dora.zsn"), renamed(annaBergerPassed(), "Dora Ähre", "BG 13c"));
    write(QStringLiteral("kaputt.zsn"), "kein Notenblatt");
    write(QStringLiteral("notiz.txt"), "keine Notendatei");
}

// Truncating keeps the same file and replaces its content, so a second call with the same name is
// a rewrite in place. The destructor closes the file at the end.
void YearOverviewModelTest::write(const QString& name, const QByteArray& bytes)
{
    QFile file(m_folder->filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

void YearOverviewModelTest::writeSheet(const QString& name, const CNotenblatt& sheet)
{
    write(name, QByteArray::fromStdString(storeGradeFile(sheet)));
}

void YearOverviewModelTest::writeSheetAt(const std::string& name, const CNotenblatt& sheet)
{
    // The name is appended as raw bytes and never passes through a QString, which could not hold
    // bytes that are not valid in the file system's encoding.
    std::ofstream file(QFile::encodeName(m_folder->path()).toStdString() + '/' + name, std::ios::binary);
    file << storeGradeFile(sheet);
    // A stream that failed to open or to write stays failed, so this one check covers opening,
    // writing and flushing.
    QVERIFY(file.flush());
}

// wait() counts only signals that arrive while it runs, so this relies on setFolder() returning
// before loadingFinished is emitted. Files that the first read must see have to be written before
// this call.
void YearOverviewModelTest::load()
{
    QSignalSpy finished(m_model.get(), &YearOverviewModel::loadingFinished);
    QVERIFY(m_model->setFolder(m_folder->path()));
    QVERIFY(finished.wait(10000));
}

// Data without a value turns into an empty string here, so this cannot tell a missing value from
// an empty text. Where that matters, the tests ask the index itself.
QStringList YearOverviewModelTest::column(const QAbstractItemModel& model, int column) const
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts.append(model.index(row, column).data().toString());
    return texts;
}

// Gives the first row with this text in the name column, or -1 if there is none. For an unreadable
// file that text is its file name. The row belongs to the model, not to a sorted or filtered view,
// and holds only until the model changes.
int YearOverviewModelTest::rowOf(const QString& name) const
{
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (m_model->index(row, YearOverviewModel::Name).data().toString() == name)
            return row;
    }
    return -1;
}

void YearOverviewModelTest::everyGradeFileIsARow()
{
    load();
    // Anna, Ben, Clara, Dora and the broken file; notiz.txt is left out.
    QCOMPARE(m_model->rowCount(), 5);
    QCOMPARE(m_model->columnCount(), 11);
    const QStringList headers{"Name",   "Klasse", "LK-Block", "GK-Anzahl", "GK-Block",     "Prüfungsblock",
                              "Gesamt", "Note",   "Ergebnis", "Meldungen", "Beste Wertung"};
    for (int c = 0; c < headers.size(); ++c)
        QCOMPARE(m_model->headerData(c, Qt::Horizontal).toString(), headers[c]);

    const int ben = rowOf(QStringLiteral("Ben Schmidt"));
    QVERIFY(ben >= 0);
    // The total is the sum of the three blocks: 110 + 215 + 136 = 461. The 24 is a number of
    // courses and does not count towards it. The grade stays empty because Ben failed.
    const QStringList benRow{"Ben Schmidt",
                             "BG 13b",
                             "110",
                             "24",
                             "215",
                             "136",
                             "461",
                             "",
                             "Das Abitur ist nicht bestanden!",
                             "Eine LK Prüfung muss über 5 Punkten sein !",
                             "+5"};
    for (int c = 0; c < benRow.size(); ++c)
        QCOMPARE(m_model->index(ben, c).data().toString(), benRow[c]);
    QCOMPARE(m_model->index(ben, YearOverviewModel::Messages).data(Qt::ToolTipRole).toString(),
             benRow[YearOverviewModel::Messages]);
    QCOMPARE(m_model->index(ben, YearOverviewModel::BestChoiceGain).data(Qt::ToolTipRole).toString(),
             QStringLiteral("„Beste Wertung“ bringt 5 Punkte mehr im GK-Block"));
    QCOMPARE(m_model->index(ben, YearOverviewModel::Name).data(Qt::ToolTipRole).toString(), QStringLiteral("ben.zsn"));
    // The path role holds the name in the file system's bytes, hence the comparison with an
    // encoded name.
    QCOMPARE(m_model->index(ben, 0).data(YearOverviewModel::kPathRole).toByteArray(),
             QFile::encodeName(m_folder->filePath("ben.zsn")));

    // The broken file is known by its name and says why it cannot be read.
    const int broken = rowOf(QStringLiteral("kaputt.zsn"));
    QVERIFY(broken >= 0);
    // The expected text comes from reading the same bytes directly, so the test holds whatever the
    // reader's wording is.
    const std::string error = loadFreshGradeFileBytes("kein Notenblatt").error;
    QVERIFY(!error.empty());
    QCOMPARE(m_model->index(broken, YearOverviewModel::Result).data().toString(), QString::fromStdString(error));
    // The cells hold no value at all, which is more than an empty text: a total of 0 would fail
    // here.
    QVERIFY(!m_model->index(broken, YearOverviewModel::Total).data().isValid());
    QVERIFY(!m_model->index(broken, YearOverviewModel::BestChoiceGain).data().isValid());

    // Each file falls into exactly one group: 3 passed + 1 failed + 1 unreadable = 5.
    const YearStatistics statistics = m_model->statistics();
    QCOMPARE(statistics.files, 5);
    QCOMPARE(statistics.passed, 3);
    QCOMPARE(statistics.failed, 1);
    QCOMPARE(statistics.unreadable, 1);
}

void YearOverviewModelTest::failingAndUnreadableRowsAreRed()
{
    load();
    const QColor red(255, 0, 0);
    const struct {
        const char* name;
        bool red;
    } cases[] = {{"Anna Berger", false}, {"Ben Schmidt", true}, {"kaputt.zsn", true}, {"Dora Ähre", false}};
    for (const auto& c : cases) {
        const int row = rowOf(QString::fromUtf8(c.name));
        QVERIFY2(row >= 0, c.name);
        for (int column = 0; column < YearOverviewModel::ColumnCount; ++column) {
            // The other rows may have no colour or one that is not red; both count as not red.
            const QVariant colour = m_model->index(row, column).data(Qt::ForegroundRole);
            QCOMPARE(colour.isValid() && colour.value<QColor>() == red, c.red);
        }
    }
}

void YearOverviewModelTest::sortsByTheNumbersBehindTheTexts()
{
    // Emil gets Ben's marks, so the two tie on every figure, and a small initial, so that a sort
    // by character codes would put him after "kaputt.zsn".
    writeSheet(QStringLiteral("emil.zsn"), renamed(benSchmidtFailed(), "emil Zander", "BG 13a"));
    load();
    YearOverviewFilter table(*m_model);
    table.sort(YearOverviewModel::Total, Qt::DescendingOrder);
    QStringList totals = column(table, YearOverviewModel::Total);
    // Clara's 673 first, the unreadable file without a total last.
    QCOMPARE(totals.first(), QStringLiteral("673"));
    QCOMPARE(totals.last(), QString());
    // The last row is left out because it has no total. With six rows, i runs from 1 to 4 and
    // compares the first five.
    for (int i = 1; i + 1 < totals.size(); ++i)
        QVERIFY(totals[i - 1].toInt() >= totals[i].toInt());
    // Ben and emil have the same figures: their files' names decide, whichever was read first.
    QStringList names = column(table, YearOverviewModel::Name);
    QVERIFY(names.indexOf(QStringLiteral("Ben Schmidt")) + 1 == names.indexOf(QStringLiteral("emil Zander")));
    // Ben stays ahead of emil in this direction too: turning the order round must not turn round
    // the tie.
    table.sort(YearOverviewModel::Total, Qt::AscendingOrder);
    names = column(table, YearOverviewModel::Name);
    QVERIFY(names.indexOf(QStringLiteral("Ben Schmidt")) + 1 == names.indexOf(QStringLiteral("emil Zander")));

    table.sort(YearOverviewModel::Name, Qt::AscendingOrder);
    // Case does not count, and the umlaut sorts beside its letter.
    QCOMPARE(column(table, YearOverviewModel::Name),
             (QStringList{"Anna Berger", "Ben Schmidt", "Clara Weiß", "Dora Ähre", "emil Zander", "kaputt.zsn"}));

    // A failed student shows no grade, as the window does, and sorts after the grades.
    table.sort(YearOverviewModel::Grade, Qt::AscendingOrder);
    const QStringList grades = column(table, YearOverviewModel::Grade);
    names = column(table, YearOverviewModel::Name);
    // Two kinds of empty grade lie at opposite ends: the unreadable file has nothing to sort by
    // and comes first, the failed students come after the grades.
    QCOMPARE(names.first(), QStringLiteral("kaputt.zsn"));
    QCOMPARE(grades.first(), QString());
    QVERIFY(!grades[1].isEmpty());
    for (const QString& failed : {QStringLiteral("Ben Schmidt"), QStringLiteral("emil Zander")})
        QCOMPARE(grades[names.indexOf(failed)], QString());
    // A set, because only the two last places matter here and not which of the two students comes
    // first.
    QCOMPARE(QSet<QString>(names.end() - 2, names.end()),
             (QSet<QString>{QStringLiteral("Ben Schmidt"), QStringLiteral("emil Zander")}));
}

void YearOverviewModelTest::filtersAndSearch_data()
{
    // QFETCH finds these columns by name and type, so both must match those in filtersAndSearch().
    // The filter travels as an int and is cast back there.
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("names");
    const int all = static_cast<int>(StudentFilter::All);
    const int notPassed = static_cast<int>(StudentFilter::NotPassed);
    const int withMessages = static_cast<int>(StudentFilter::WithMessages);
    // The expected names are in name order, since the test sorts by name before it compares.
    QTest::newRow("everyone") << all << QString()
                              << QStringList{"Anna Berger", "Ben Schmidt", "Clara Weiß", "Dora Ähre", "kaputt.zsn"};
    QTest::newRow("not passed") << notPassed << QString() << QStringList{"Ben Schmidt", "kaputt.zsn"};
    // An unreadable file counts as one with messages, and in the row above as not passed.
    QTest::newRow("with messages") << withMessages << QString() << QStringList{"Ben Schmidt", "kaputt.zsn"};
    // Spaces around the search text are ignored, as is case.
    QTest::newRow("name, any case") << all << QStringLiteral("  WEIß ") << QStringList{"Clara Weiß"};
    QTest::newRow("umlaut in the name") << all << QStringLiteral("ähre") << QStringList{"Dora Ähre"};
    QTest::newRow("class") << all << QStringLiteral("13a") << QStringList{"Anna Berger"};
    // Both conditions must hold: Anna and Dora match the class but passed, and the broken file has
    // not passed but does not match the text.
    QTest::newRow("class and filter") << notPassed << QStringLiteral("bg 13") << QStringList{"Ben Schmidt"};
    QTest::newRow("file name of an unreadable file") << all << QStringLiteral("kaputt") << QStringList{"kaputt.zsn"};
}

void YearOverviewModelTest::filtersAndSearch()
{
    QFETCH(int, filter);
    QFETCH(QString, search);
    QFETCH(QStringList, names);
    load();
    YearOverviewFilter table(*m_model);
    table.sort(YearOverviewModel::Name, Qt::AscendingOrder);
    table.setStudentFilter(static_cast<StudentFilter>(filter));
    table.setSearchText(search);
    QCOMPARE(column(table, YearOverviewModel::Name), names);
    // The comparison above has ended the test if the lengths differ, so names[row] stays in range.
    // Each row shown must lead back to the model row of the same student.
    for (int row = 0; row < table.rowCount(); ++row)
        QCOMPARE(m_model->index(table.sourceRow(row), YearOverviewModel::Name).data().toString(), names[row]);
}

void YearOverviewModelTest::followsTheFolderOnDisk()
{
    load();
    YearOverviewFilter table(*m_model);
    // Created after load(), so it records only signals caused by the changes below.
    QSignalSpy changed(m_model.get(), &YearOverviewModel::studentsChanged);

    // Written in place, as another program would: the same file, new points.
    writeSheet(QStringLiteral("ben.zsn"), renamed(annaBergerPassed(), "Ben Schmidt", "BG 13b"));
    // The whole expression is evaluated again on each try, including the row lookup, because the
    // model may change between tries. Ben now has Anna's marks, so his total goes from 461 to 640.
    QTRY_COMPARE_WITH_TIMEOUT(
        m_model->index(rowOf(QStringLiteral("Ben Schmidt")), YearOverviewModel::Total).data().toString(),
        QStringLiteral("640"), 10000);
    // The row was updated, and no second one was added for the same file.
    QCOMPARE(m_model->rowCount(), 5);

    // Replaced through a new file renamed over it, as Zensio saves.
    writeSheet(QStringLiteral("neu.tmp"), renamed(benSchmidtFailed(), "Anna Berger", "BG 13a"));
    // QFile::rename() does not overwrite an existing file, so the old one has to go first.
    QVERIFY(QFile::remove(m_folder->filePath("anna.zsn")));
    QVERIFY(QFile::rename(m_folder->filePath("neu.tmp"), m_folder->filePath("anna.zsn")));
    QTRY_COMPARE_WITH_TIMEOUT(
        m_model->index(rowOf(QStringLiteral("Anna Berger")), YearOverviewModel::Total).data().toString(),
        QStringLiteral("461"), 10000);

    // A new student comes, a broken file is mended, another student leaves.
    writeSheet(QStringLiteral("emil.zsn"), renamed(annaBergerPassed(), "Emil Zander", "BG 13a"));
    writeSheet(QStringLiteral("kaputt.zsn"), renamed(annaBergerPassed(), "Karl Putt", "BG 13a"));
    QVERIFY(QFile::remove(m_folder->filePath("clara.zsn")));
    // The three changes may reach the model at different times, so they are awaited together
    // before anything is counted.
    QTRY_COMPARE_WITH_TIMEOUT(rowOf(QStringLiteral("Emil Zander")) >= 0 && rowOf(QStringLiteral("Karl Putt")) >= 0 &&
                                  rowOf(QStringLiteral("Clara Weiß")) < 0,
                              true, 10000);
    // Five again: emil came, Clara left, and the mended file kept its place in the count. The view
    // on top must have followed every step.
    QCOMPARE(m_model->rowCount(), 5);
    QCOMPARE(table.rowCount(), 5);
    QCOMPARE(m_model->statistics().unreadable, 0);
    QVERIFY(!changed.isEmpty());
}

void YearOverviewModelTest::namesThatAreNotUtf8AreRowsOfTheirOwn()
{
    // "Müller" and "Mäller" in Latin-1: both read as "M\uFFFDller.zsn", yet they are two files.
    const std::string mueller = "M\xfcller.zsn";
    const std::string maeller = "M\xe4ller.zsn";
    const std::string folder = QFile::encodeName(m_folder->path()).toStdString();
    // Qt cannot name these files to delete them with the folder; they go by their bytes.
    const auto removeByBytes = qScopeGuard([&] {
        std::filesystem::remove(folder + '/' + mueller);
        std::filesystem::remove(folder + '/' + maeller);
    });
    writeSheetAt(mueller, renamed(annaBergerPassed(), "Lea M\xc3\xbcller", "BG 13a"));
    writeSheetAt(maeller, renamed(benSchmidtFailed(), "Max M\xc3\xa4ller", "BG 13b"));
    load();
    // The five files from init() and these two. Keyed by the decoded name, the two would fall
    // together.
    QCOMPARE(m_model->rowCount(), 7);
    const struct {
        QString name;
        std::string file;
        QString total;
    } cases[] = {{QStringLiteral("Lea Müller"), mueller, QStringLiteral("640")},
                 {QStringLiteral("Max Mäller"), maeller, QStringLiteral("461")}};
    for (const auto& student : cases) {
        const int row = rowOf(student.name);
        QVERIFY2(row >= 0, qPrintable(student.name));
        QCOMPARE(m_model->index(row, YearOverviewModel::Total).data().toString(), student.total);
        // The tooltip shows the same replacement character for both files, so only the path tells
        // them apart.
        QCOMPARE(m_model->index(row, YearOverviewModel::Name).data(Qt::ToolTipRole).toString(),
                 QStringLiteral("M\uFFFDller.zsn"));
        QCOMPARE(m_model->index(row, 0).data(YearOverviewModel::kPathRole).toByteArray().toStdString(),
                 folder + '/' + student.file);
        QCOMPARE(m_model->path(row), folder + '/' + student.file);
    }

    // Each follows its own file on disk.
    writeSheetAt(mueller, renamed(benSchmidtFailed(), "Lea M\xc3\xbcller", "BG 13a"));
    QTRY_COMPARE_WITH_TIMEOUT(
        m_model->index(rowOf(QStringLiteral("Lea Müller")), YearOverviewModel::Total).data().toString(),
        QStringLiteral("461"), 10000);
    QVERIFY(std::filesystem::remove(folder + '/' + maeller));
    QTRY_COMPARE_WITH_TIMEOUT(rowOf(QStringLiteral("Max Mäller")), -1, 10000);
    QCOMPARE(m_model->rowCount(), 6);
}

// A file changed after it was read, but before the first load has ended, must not keep its old
// content in the table.
void YearOverviewModelTest::rewritesDuringTheFirstReadAreSeen()
{
    constexpr int kFiles = 200;
    // Pads the number to three digits: s000.zsn to s199.zsn. There are this many files so that
    // progress is reported while others are still waiting to be read.
    for (int i = 0; i < kFiles; ++i)
        writeSheet(QStringLiteral("s%1.zsn").arg(i, 3, 10, QLatin1Char('0')), renamed(annaBergerPassed(), "Alt", "13"));
    // Once some files are read, every file is written anew in place; those already read are stale.
    bool rewritten = false;
    // Connected before load(), which starts the reading. The flag lets only the first report with
    // a file done trigger the rewrite; later reports return at once.
    connect(m_model.get(), &YearOverviewModel::loadingProgress, this, [&](int done, int) {
        if (rewritten || done == 0)
            return;
        rewritten = true;
        for (int i = 0; i < kFiles; ++i)
            writeSheet(QStringLiteral("s%1.zsn").arg(i, 3, 10, QLatin1Char('0')),
                       renamed(annaBergerPassed(), "Neu geschrieben", "13"));
    });
    load();
    QVERIFY(rewritten);
    // When load() returns, some rows may still show the old name, so the count is polled until all
    // 200 are new. The files from init() carry other names and do not count.
    QTRY_COMPARE_WITH_TIMEOUT(column(*m_model, YearOverviewModel::Name).count(QStringLiteral("Neu geschrieben")),
                              kFiles, 10000);
}

void YearOverviewModelTest::watchesTheFolderAndNotEachFile()
{
    for (int i = 0; i < 100; ++i)
        writeSheet(QStringLiteral("s%1.zsn").arg(i, 3, 10, QLatin1Char('0')), annaBergerPassed());
    load();
    QCOMPARE(m_model->rowCount(), 105);
    // Runs the event loop a little longer, so that paths added to the watch only after loading
    // would show up too.
    QTest::qWait(300);
    QCOMPARE(m_model->watchedPaths(), QStringList{m_folder->path()});
}

void YearOverviewModelTest::folderThatCannotBeListed()
{
    // Loads a good folder first, so that there are rows to lose: after the failed change the model
    // must be empty and not go on showing the old folder.
    load();
    QVERIFY(!m_model->setFolder(m_folder->filePath(QStringLiteral("fehlt"))));
    QCOMPARE(m_model->rowCount(), 0);
    QCOMPARE(m_model->statistics().files, 0);
}

// The class with Q_OBJECT is declared in this .cpp and not in a header, so the code moc generates
// for it has to be included here, after the class.
ZENSIO_QT_TEST(YearOverviewModelTest)
#include "YearOverviewModelTest.moc"
