/*
 * Checks the student table exports with text that easily breaks them: overlong names, control
 * characters and leading equals signs. Each row starts as the example sheet with its name
 * replaced, is stored to bytes and evaluated from them, so the exporters get the same kind of
 * input as from a grade file. The workbook is read back by openpyxl, a reader independent of the
 * writer, while the start of the CSV line is compared directly.
 */
#include "services/StudentTableExport.h"

#include "file/EvaluateGradeFile.h"
#include "file/GradeFile.h"
#include "tests/support/ExampleSheets.h"
#include "tests/support/qttest/QtTestProgram.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <string>
#include <vector>

class StudentTableExportTest : public QObject
{
    Q_OBJECT

private slots:
    void workbookStaysWholeWithOverlongAndControlCharacters();
    void csvKeepsFormulasAsText();

private:
    // The cells of the first sheet, read back by openpyxl, as one JSON list of rows.
    QByteArray readWorkbook(const QString& path);

    // Shared by both tests, though the workbook test expects nothing but its own file here. That
    // holds because Qt runs the slots in declaration order, so the CSV is written afterwards.
    QTemporaryDir m_folder;
};

namespace
{

GradeFileEvaluation studentNamed(const std::string& fileName, const std::string& name)
{
    CNotenblatt sheet = annaBergerPassed();
    sheet.studentName = name;
    return evaluateGradeFileBytes(fileName, storeGradeFile(sheet));
}

} // namespace

QByteArray StudentTableExportTest::readWorkbook(const QString& path)
{
    const QString reader = QStringLiteral(R"(
import json, sys, openpyxl
rows = list(openpyxl.load_workbook(sys.argv[1]).active.iter_rows(values_only=True))
print(json.dumps([list(r) for r in rows]))
)");
    QProcess process;
    // Debian's own interpreter, the one python3-openpyxl is installed for.
    process.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), reader, path});
    // A failure yields empty bytes, which json.loads in the caller's script rejects, so the test
    // fails there with the reason already logged.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        qWarning().noquote() << process.readAllStandardError();
        return {};
    }
    return process.readAllStandardOutput();
}

// A cell holds at most 32,767 characters: one name beyond that used to make the whole export
// fail, and a NUL ended its cell there.
void StudentTableExportTest::workbookStaysWholeWithOverlongAndControlCharacters()
{
    // The first name is one character over the limit. The second states its length, 4 + 1 + 6 =
    // 11, because a plain literal would end at the NUL. The third has its control characters in
    // the file name, and the last is an ordinary row that must survive its neighbours.
    const std::vector<GradeFileEvaluation> rows{
        studentNamed("lang.zsn", std::string(32768, 'x')),
        studentNamed("null.zsn", std::string("Anna\0Berger", 11)),
        studentNamed("e\x1B]0;PWNED\x07.zsn", "Anna Berger"),
        studentNamed("ben.zsn", "Ben Schmidt"),
    };
    const QString path = m_folder.filePath(QStringLiteral("jahrgang.xlsx"));
    QVERIFY(writeStudentXlsx(path, rows));

    // The header and four students make 5 rows. The 32,768 x's come back as 32,766 and an
    // ellipsis, 32,767 in all, and each control character as U+FFFD.
    const QString check = QStringLiteral(R"(
import json, sys
rows = json.loads(sys.stdin.read())
assert len(rows) == 5, len(rows)
long = rows[1][1]
assert len(long) == 32767 and long == "x" * 32766 + "\u2026", (len(long), long[-3:])
assert rows[2][1] == "Anna\ufffdBerger", rows[2]
assert rows[3][0] == "e\ufffd]0;PWNED\ufffd.zsn" and rows[3][1] == "Anna Berger", rows[3]
assert rows[4][0:2] == ["ben.zsn", "Ben Schmidt"] and rows[4][7] == 640, rows[4]
print("ok")
)");
    QProcess process;
    process.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), check});
    process.write(readWorkbook(path));
    // The script reads to the end of its input, so without this it would wait until the timeout.
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(60000));
    // With stderr added, a failed assert shows its Python message in the comparison.
    QCOMPARE(process.readAllStandardOutput().trimmed() + process.readAllStandardError(), QByteArray("ok"));
    QCOMPARE(QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("jahrgang.xlsx")});
}

// The window's CSV export writes the lines of --csv: a name that a spreadsheet would run stays text.
void StudentTableExportTest::csvKeepsFormulasAsText()
{
    const QString path = m_folder.filePath(QStringLiteral("jahrgang.csv"));
    QVERIFY(writeStudentCsv(path, {studentNamed("=1+1.zsn", "=HYPERLINK(\"http://x\",\"y\")")}));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    QVERIFY(lines.size() > 1);
    // Both fields gain an apostrophe before the equals sign. The second also contains quotes, so
    // it is wrapped in quotes and the inner ones are doubled.
    QVERIFY2(lines[1].startsWith("'=1+1.zsn;\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\";BG 13a;176;"), lines[1]);
}

ZENSIO_QT_TEST_WITHOUT_WINDOWS(StudentTableExportTest)
#include "StudentTableExportTest.moc"
