/*
 * Sends grade files through an export to .xlsx or CSV and back through the import, and checks the
 * tables, the messages and the bytes left on disk. Each test works in its own temporary folder,
 * which writeStudent fills with grade files. Workbooks that the export would not write, such as
 * damaged ones, are put together from XML parts by workbookWith and zipOf and go straight to
 * readXlsxTable. An import first shows a preview of the changes; the grade files are written only
 * by apply.
 */
#include "core/GradeTable.h"

#include "core/GradeTableTexts.h"
#include "core/WorkbookCell.h"
#include "file/GradeFile.h"
#include "services/GradeTableExport.h"
#include "services/GradeTableFiles.h"
#include "services/GradeTableImport.h"
#include "services/TableFileReader.h"
#include "services/XlsxTableReader.h"
#include "tests/support/ExampleSheets.h"
#include "tests/support/qttest/QtTestProgram.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <zip.h>

// The grade table's files: the .xlsx workbook written and read back, the reader's refusals of
// workbooks that are damaged or too large, and the import's writing of the grade files.
class GradeTableTest : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void workbookReadsBackAsTheLinesOfTheSheets();
    void csvReadsBackAsTheLinesOfTheSheets();
    void cellsOfAWorkbook();
    void overlongNameKeepsTheWorkbookWhole();
    void badWorkbooks_data();
    void badWorkbooks();
    void exportLeavesOutUnreadableFilesAndWritesNothingWithoutAny();
    void importWritesOnlyTheChangedCells();
    void fileChangedBetweenPreviewAndApplyIsLeftAlone();
    void refusalsOfTheImport();

private:
    QString writeStudent(const QString& name, const CNotenblatt& sheet);
    // Only builds the path. The file need not exist, which refusalsOfTheImport uses for a missing
    // table and a missing folder.
    QString path(const QString& name) const { return m_folder->filePath(name); }
    static QByteArray readAll(const QString& path);
    static void writeAll(const QString& path, const QByteArray& bytes);

    std::unique_ptr<QTemporaryDir> m_folder;
};

namespace
{

using Entries = std::map<std::string, QByteArray>;

// A zip archive of the entries, written by libzip, the same library the reader uses.
QByteArray zipOf(const Entries& entries)
{
    // The archive is written to a named file and read back, so it needs a folder of its own. An
    // empty result means that the archive could not be made.
    QTemporaryDir folder;
    const QByteArray name = QFile::encodeName(folder.filePath(QStringLiteral("archive.zip")));
    int error = 0;
    zip_t* archive = zip_open(name.constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (archive == nullptr)
        return {};
    for (const auto& [entry, bytes] : entries) {
        // The final 0 tells libzip not to free the buffer. The source only points to the bytes in
        // entries, and libzip reads them as late as zip_close, so they must stay unchanged until
        // then.
        zip_source_t* source =
            zip_source_buffer(archive, bytes.constData(), static_cast<zip_uint64_t>(bytes.size()), 0);
        if (source == nullptr || zip_file_add(archive, entry.c_str(), source, ZIP_FL_OVERWRITE) < 0) {
            // A source belongs to the archive only once zip_file_add has succeeded; after a
            // failure the caller has to free it. zip_discard then drops the archive without
            // writing it.
            zip_source_free(source);
            zip_discard(archive);
            return {};
        }
    }
    // This is where the entries are compressed and written, so write errors appear here and not
    // when an entry is added.
    if (zip_close(archive) != 0)
        return {};
    QFile file(folder.filePath(QStringLiteral("archive.zip")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The first sheet, "Noten", is tied to its file only by the relation rId7. Neither the order nor
// the numbers say which file it is.
const QByteArray kWorkbook = R"(<?xml version="1.0" encoding="UTF-8"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"
          xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">
<sheets><sheet name="Noten" sheetId="1" r:id="rId7"/><sheet name="Zwei" sheetId="2" r:id="rId8"/></sheets>
</workbook>)";
// Lists rId8 before rId7 and gives sheet1.xml to the second sheet, so a reader that takes the
// first relation or guesses the usual file name gets the wrong sheet. One target is relative to
// xl/ and the other starts at the root of the archive, so both forms have to be resolved.
const QByteArray kRelations = R"(<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId8" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>
<Relationship Id="rId7" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="/xl/worksheets/erstes.xml"/>
<Relationship Id="rId9" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/>
</Relationships>)";
// The second string consists of two differently formatted runs that must be joined to "Weiß,
// Clara". The "x" in rPh is a reading aid for pronunciation and does not belong to the text.
const QByteArray kStrings = R"(<?xml version="1.0" encoding="UTF-8"?>
<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="2" uniqueCount="2">
<si><t>Datei</t></si><si><r><t>Weiß, </t></r><r><rPr><b/></rPr><t xml:space="preserve">Clara</t></r><rPh><t>x</t></rPh></si>
</sst>)";

// Puts the rows in unchecked, so that a test can also pass broken XML or mere blanks.
QByteArray sheetOf(const QByteArray& rows)
{
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)" +
           rows + "</sheetData></worksheet>";
}

Entries workbookWith(const QByteArray& sheet)
{
    // The given sheet becomes erstes.xml, the file of the first sheet. The other file holds only
    // "falsch", which would show up in the table if the reader picked it.
    return {{"xl/workbook.xml", kWorkbook},
            {"xl/_rels/workbook.xml.rels", kRelations},
            {"xl/sharedStrings.xml", kStrings},
            {"xl/worksheets/erstes.xml", sheet},
            {"xl/worksheets/sheet1.xml", sheetOf("<row r=\"1\"><c t=\"inlineStr\"><is><t>falsch</t></is></c></row>")}};
}

} // namespace

void GradeTableTest::init()
{
    // Replacing the pointer deletes the previous folder with its files, so a test never finds what
    // an earlier one wrote.
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
}

QString GradeTableTest::writeStudent(const QString& name, const CNotenblatt& sheet)
{
    const QString file = path(name);
    // Calling this again with the same name replaces the file, which is how a later save by
    // someone else is played.
    writeAll(file, QByteArray::fromStdString(storeGradeFile(sheet)));
    return file;
}

QByteArray GradeTableTest::readAll(const QString& path)
{
    QFile file(path);
    // The marker keeps an unreadable file apart from an empty one, so a comparison of contents
    // cannot pass by accident.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(nicht lesbar)");
}

void GradeTableTest::writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Truncate makes sure that shorter content leaves no rest of the old one behind it.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

void GradeTableTest::workbookReadsBackAsTheLinesOfTheSheets()
{
    const QString anna = writeStudent(QStringLiteral("anna.zsn"), annaBergerPassed());
    const QString ben = writeStudent(QStringLiteral("ben.zsn"), benSchmidtFailed());
    const QString table = path(QStringLiteral("noten.xlsx"));
    const GradeTableExportResult result =
        exportGradeTable(table, {QFile::encodeName(anna).toStdString(), QFile::encodeName(ben).toStdString()});
    QVERIFY(result.written);
    QCOMPARE(result.students, std::size_t(2));
    QVERIFY(result.skipped.empty());

    const TableReading reading = readTableFile(table);
    QVERIFY2(reading.ok(), reading.error.c_str());
    // One line of titles and twelve lines for each of the two students: 1 + 2 * 12 = 25. Index 1
    // to 12 is therefore Anna's line of the same number, and Ben's lines start at index 13.
    QCOMPARE(reading.table.size(), std::size_t(25));
    QCOMPARE(reading.table.front(), std::vector<std::string>(kGradeTableTitles.begin(), kGradeTableTitles.end()));
    // The stamp is worked out from the bytes of the grade file and stands in the last column of
    // her lines, so it has to be taken from the very file that was exported.
    const std::string stamp = gradeFileStamp(readAll(anna).toStdString());
    // Entries that are not points must come back as well: "Attest" here and "-" in the next line.
    QCOMPARE(reading.table[11], (std::vector<std::string>{"anna.zsn", "Anna Berger", "BG 13a", "11", "Sport", "13",
                                                          "Attest", "14", "12", stamp}));
    QCOMPARE(reading.table[12], (std::vector<std::string>{"anna.zsn", "Anna Berger", "BG 13a", "12", "D.Lit", "-", "-",
                                                          "12", "13", stamp}));
    // Index 14 is Ben's second line, and column 4 holds the subject.
    QCOMPARE(reading.table[14][4], std::string("ET"));

    // Read back unchanged, the table changes nothing.
    const GradeTableImport import(table, m_folder->path());
    QVERIFY(import.preview().refusal.empty());
    QVERIFY(import.preview().changes.empty());
    QVERIFY(import.preview().problems.empty());
}

void GradeTableTest::csvReadsBackAsTheLinesOfTheSheets()
{
    CNotenblatt sheet = annaBergerPassed();
    // Joins three troublesome things in one name: a leading minus, the separator and quotation
    // marks.
    sheet.studentName = "-Anna; \"Berger\"";
    const QString anna = writeStudent(QStringLiteral("anna.zsn"), sheet);
    const QString table = path(QStringLiteral("noten.csv"));
    QVERIFY(exportGradeTable(table, {QFile::encodeName(anna).toStdString()}).written);
    const QByteArray csv = readAll(table);
    // The file starts with the UTF-8 byte order mark. The literal is split after it because "D"
    // and "a" are hexadecimal digits too and would otherwise be read as part of the last escape.
    QVERIFY(csv.startsWith("\xEF\xBB\xBF"
                           "Datei;Name;Klasse;Zeile;Fach;Q1;Q2;Q3;Q4;Stand\r\n"));
    // The apostrophe before the minus keeps a spreadsheet from taking the name for a formula. The
    // field is quoted because of the semicolon, and the quotation marks inside it are doubled.
    QVERIFY(csv.contains("anna.zsn;\"'-Anna; \"\"Berger\"\"\";BG 13a;3;Mat;8;7;9;9;"));
    const GradeTableImport import(table, m_folder->path());
    QCOMPARE(import.preview().problems.size(), std::size_t(0));
    // No change is reported, so the import has undone the apostrophe and the quoting before it
    // compares the name.
    QVERIFY(import.preview().changes.empty());
}

void GradeTableTest::cellsOfAWorkbook()
{
    const QByteArray rows = R"(<row r="1"><c r="A1" t="s"><v>0</v></c><c r="C1" t="s"><v>1</v></c></row>
<row r="3"><c r="B3"><v>8</v></c><c r="C3"><v>8.0</v></c><c r="D3"><v>7.5</v></c><c r="E3" t="str"><f>A1</f><v>Formel</v></c><c r="F3" t="inlineStr"><is><t>inline</t></is></c><c t="b"><v>1</v></c><c r="ZZZ3"><v>9</v></c></row>)";
    const TableReading reading = readXlsxTable(zipOf(workbookWith(sheetOf(rows))));
    QVERIFY2(reading.ok(), reading.error.c_str());
    // B1 is missing and becomes an empty text, and the missing row 2 becomes an empty line, so
    // positions are kept. In row 3 the number 8.0 reads as "8", the formula gives its stored
    // result, and the cell without a reference follows F3 as the seventh. The cell at ZZZ3 is
    // dropped and does not widen the line.
    const TextTable expected{{"Datei", "", "Weiß, Clara"}, {}, {"", "8", "8", "7.5", "Formel", "inline", "1"}};
    QCOMPARE(reading.table, expected);
}

void GradeTableTest::overlongNameKeepsTheWorkbookWhole()
{
    CNotenblatt sheet = annaBergerPassed();
    // Ten characters more than a cell may hold.
    sheet.studentName = std::string(kLargestCellLength + 10, 'a');
    const QString anna = writeStudent(QStringLiteral("anna.zsn"), sheet);
    const QString table = path(QStringLiteral("noten.xlsx"));
    QVERIFY(exportGradeTable(table, {QFile::encodeName(anna).toStdString()}).written);
    const TableReading reading = readTableFile(table);
    QVERIFY2(reading.ok(), reading.error.c_str());
    // The expected text comes from workbookCellText, so the test does not fix how the name is
    // fitted into the cell.
    QCOMPARE(reading.table[1][1], workbookCellText(sheet.studentName));
    // The points after the overlong name are still in their column.
    QCOMPARE(reading.table[1][5], std::string("11"));
}

void GradeTableTest::badWorkbooks_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");

    QTest::addRow("no zip") << QByteArray("Datei;Name\r\nanna.zsn;Anna\r\n")
                            << QStringLiteral("keine Excel-Arbeitsmappe (.xlsx): sie lässt sich nicht als ZIP-Archiv");
    // The directory of a ZIP archive stands at its end, so the first 100 bytes alone cannot be
    // opened.
    QTest::addRow("cut zip") << zipOf(workbookWith(sheetOf(""))).left(100)
                             << QStringLiteral("keine Excel-Arbeitsmappe");
    Entries noWorkbook = workbookWith(sheetOf(""));
    noWorkbook.erase("xl/workbook.xml");
    QTest::addRow("no workbook") << zipOf(noWorkbook) << QStringLiteral("enthält kein Tabellenblatt");
    Entries noSheet = workbookWith(sheetOf(""));
    // Removes the file of the first sheet while the second one stays. The reader must refuse the
    // workbook and not fall back on the sheet that is left.
    noSheet.erase("xl/worksheets/erstes.xml");
    QTest::addRow("no sheet") << zipOf(noSheet) << QStringLiteral("enthält kein Tabellenblatt");
    // Thirty-three megabytes of blanks inflate from a few kilobytes.
    QTest::addRow("zip bomb") << zipOf(workbookWith(sheetOf(QByteArray(33 * 1024 * 1024, ' '))))
                              << QStringLiteral("zu groß");
    QByteArray million;
    // A row takes 26 bytes, so a million of them stay under the 30 million reserved. That is also
    // less than the 33 megabytes of the row above, and the refusal must name the number of rows
    // and not the size.
    million.reserve(30'000'000);
    for (int row = 0; row < 1'000'000; ++row)
        million += "<row><c><v>1</v></c></row>";
    QTest::addRow("a million rows") << zipOf(workbookWith(sheetOf(million))) << QStringLiteral("mehr als 20000 Zeilen");
    // Here a single row claims a high number. It must be refused by that number, before a million
    // empty lines are filled in ahead of it.
    QTest::addRow("the millionth row") << zipOf(workbookWith(sheetOf("<row r=\"1000000\"><c><v>1</v></c></row>")))
                                       << QStringLiteral("mehr als 20000 Zeilen");
    Entries entity = workbookWith(sheetOf(""));
    // An entity can be made to expand to far more text than the file holds. The refusal expected
    // here is for the document type, although this entity is small and well formed.
    entity["xl/sharedStrings.xml"] = R"(<?xml version="1.0"?><!DOCTYPE sst [<!ENTITY a "aaaaaaaaaa">]>
<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><si><t>&a;&a;</t></si></sst>)";
    QTest::addRow("document type") << zipOf(entity) << QStringLiteral("beschädigt");
    // The shared strings have only the indexes 0 and 1, so 7 points to nothing.
    QTest::addRow("shared string out of range")
        << zipOf(workbookWith(sheetOf("<row><c t=\"s\"><v>7</v></c></row>"))) << QStringLiteral("beschädigt");
    QTest::addRow("broken XML") << zipOf(workbookWith(sheetOf("<row><c>"))) << QStringLiteral("beschädigt");
}

void GradeTableTest::badWorkbooks()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    // zipOf returns nothing when it fails. Without this check such a row would pass as a refusal
    // by the reader.
    QVERIFY(!bytes.isEmpty());
    const TableReading reading = readXlsxTable(bytes);
    QVERIFY(!reading.ok());
    // A refused workbook must not hand over the rows read up to the error.
    QVERIFY(reading.table.empty());
    QVERIFY2(QString::fromStdString(reading.error).contains(message), reading.error.c_str());
}

void GradeTableTest::exportLeavesOutUnreadableFilesAndWritesNothingWithoutAny()
{
    const QString anna = writeStudent(QStringLiteral("anna.zsn"), annaBergerPassed());
    const QString broken = path(QStringLiteral("kaputt.zsn"));
    writeAll(broken, "kein Notenblatt");
    const QString table = path(QStringLiteral("noten.csv"));
    GradeTableExportResult result =
        exportGradeTable(table, {QFile::encodeName(anna).toStdString(), QFile::encodeName(broken).toStdString()});
    QVERIFY(result.written);
    // The skipped file is listed by its name without the folder, followed by the reason, while the
    // export still counts as written.
    QCOMPARE(result.skipped, std::vector<std::string>{"kaputt.zsn: Unerwartetes Dateiformat."});

    // Stands for an older table at the same place. With no readable grade file the export must
    // leave it untouched, so its content is compared at the end.
    writeAll(table, "ALT");
    result = exportGradeTable(table, {QFile::encodeName(broken).toStdString()});
    QVERIFY(!result.written);
    QCOMPARE(result.error,
             std::string("Keine der Notendateien ließ sich lesen; es wurde keine Notentabelle geschrieben."));
    QCOMPARE(readAll(table), QByteArray("ALT"));
}

void GradeTableTest::importWritesOnlyTheChangedCells()
{
    const QString anna = writeStudent(QStringLiteral("anna.zsn"), annaBergerPassed());
    const QString ben = writeStudent(QStringLiteral("ben.zsn"), benSchmidtFailed());
    const QByteArray benBefore = readAll(ben);
    const QString table = path(QStringLiteral("noten.csv"));
    QVERIFY(
        exportGradeTable(table, {QFile::encodeName(anna).toStdString(), QFile::encodeName(ben).toStdString()}).written);
    QByteArray csv = readAll(table);
    csv.replace("BG 13a;3;Mat;8;7;9;9;", "BG 13a;3;Mat;8;7;10;9;");
    writeAll(table, csv);

    const GradeTableImport import(table, m_folder->path());
    QCOMPARE(import.preview().changes.size(), std::size_t(1));
    const GradeTableOutcome outcome = import.apply();
    QCOMPARE(outcome.filesWritten, std::size_t(1));
    QCOMPARE(outcome.cellsWritten, std::size_t(1));
    QVERIFY(outcome.failures.empty());
    // Only the student whose file was written is evaluated again; Ben does not appear.
    QCOMPARE(outcome.evaluations.size(), std::size_t(1));
    QCOMPARE(outcome.evaluations.front().studentName, std::string("Anna Berger"));

    CNotenblatt expected = annaBergerPassed();
    expected.row(2).cell(2).writePoints(10);
    // Comparing the whole file with a sheet that differs in this one cell shows that nothing else
    // was touched.
    QCOMPARE(readAll(anna), QByteArray::fromStdString(storeGradeFile(expected)));
    QCOMPARE(readAll(ben), benBefore);
}

void GradeTableTest::fileChangedBetweenPreviewAndApplyIsLeftAlone()
{
    const QString anna = writeStudent(QStringLiteral("anna.zsn"), annaBergerPassed());
    const QString ben = writeStudent(QStringLiteral("ben.zsn"), benSchmidtFailed());
    const QString table = path(QStringLiteral("noten.csv"));
    QVERIFY(
        exportGradeTable(table, {QFile::encodeName(anna).toStdString(), QFile::encodeName(ben).toStdString()}).written);
    QByteArray csv = readAll(table);
    csv.replace("BG 13a;3;Mat;8;7;9;9;", "BG 13a;3;Mat;8;7;10;9;");
    // Ben gets a change too, Q4 from 10 to 11, so that apply has something to refuse for him.
    csv.replace("BG 13b;3;Deu;9;8;9;10;", "BG 13b;3;Deu;9;8;9;11;");
    writeAll(table, csv);

    const GradeTableImport import(table, m_folder->path());
    QCOMPARE(import.preview().changes.size(), std::size_t(2));
    // Someone saves Ben in the window meanwhile.
    CNotenblatt benNow = benSchmidtFailed();
    // Changes only the remarks and no grade. The refusal therefore has to come from the file as a
    // whole and not from a comparison of the cell.
    benNow.remarks = "neu";
    writeStudent(QStringLiteral("ben.zsn"), benNow);
    const GradeTableOutcome outcome = import.apply();
    // Anna's file is still written: a refusal for one student does not stop the others.
    QCOMPARE(outcome.filesWritten, std::size_t(1));
    QCOMPARE(outcome.failures, std::vector<std::string>{
                                   "Ben Schmidt (ben.zsn): Die Notendatei wurde nach der Vorschau geändert und bleibt, "
                                   "wie sie ist."});
    // Holds the new remark and the old points, so the later save has not been overwritten.
    QCOMPARE(readAll(ben), QByteArray::fromStdString(storeGradeFile(benNow)));
    QCOMPARE(outcomeSummary(outcome), std::string("1 Note in 1 Datei wurde geändert. 1 Datei blieb unverändert."));
}

void GradeTableTest::refusalsOfTheImport()
{
    writeStudent(QStringLiteral("anna.zsn"), annaBergerPassed());
    const QString ods = path(QStringLiteral("noten.ods"));
    // The content is no table at all, but the message has to name the accepted kinds of file.
    writeAll(ods, "x");
    QVERIFY(QString::fromStdString(GradeTableImport(ods, m_folder->path()).preview().refusal)
                .contains(QStringLiteral("(.xlsx) oder eine CSV-Datei")));
    QVERIFY(
        QString::fromStdString(GradeTableImport(path(QStringLiteral("fehlt.csv")), m_folder->path()).preview().refusal)
            .contains(QStringLiteral("kann nicht gelesen werden")));
    const QString csv = path(QStringLiteral("noten.csv"));
    // The table has only two of the ten titles, yet the message must be about the missing folder,
    // named without its path.
    writeAll(csv, "Datei;Name\r\n");
    QVERIFY(QString::fromStdString(GradeTableImport(csv, path(QStringLiteral("kein-ordner"))).preview().refusal)
                .contains(QStringLiteral("Der Ordner „kein-ordner“ kann nicht gelesen werden.")));
}

ZENSIO_QT_TEST_WITHOUT_WINDOWS(GradeTableTest)
#include "GradeTableTest.moc"
