/*
 * Tests the way of grades out to a CSV table and back. gradeTableLines() turns a sheet into lines,
 * gradeTableCsv() writes them, readCsvTable() reads the bytes, and previewGradeTable() compares
 * the table with the students' sheets and yields changes, problems or a refusal. The preview tests
 * edit single fields of a table that was read back and check the resulting texts. They address
 * columns by number: 0 file, 1 name, 2 class, 3 row, 4 subject, 5 to 8 for Q1 to Q4, and 9 for the
 * stamp.
 */
#include "core/GradeTable.h"

#include "core/CsvTable.h"
#include "core/GradeTableCsv.h"
#include "core/GradeTablePreview.h"
#include "core/GradeTableTexts.h"
#include "tests/support/ExampleSheets.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace
{

GradeTableStudent student(const std::string& fileName, const CNotenblatt& sheet, const std::string& stamp)
{
    // Fields not set here, such as rewritable, keep their defaults; a test that needs a file in
    // another state changes them afterwards.
    GradeTableStudent s;
    s.fileName = fileName;
    s.readable = true;
    s.sheet = sheet;
    s.stamp = stamp;
    return s;
}

std::vector<GradeTableStudent> year()
{
    // The order matters: tests reach Ben's file as students[1], and the expected texts list Anna's
    // changes before Ben's.
    return {student("anna.zsn", annaBergerPassed(), "a1"), student("ben.zsn", benSchmidtFailed(), "b1")};
}

// The table as the export writes it, read back as the import reads it.
TextTable exportedTable(const std::vector<GradeTableStudent>& students)
{
    std::vector<GradeTableLine> lines;
    for (const GradeTableStudent& s : students) {
        const std::vector<GradeTableLine> own = gradeTableLines(s.fileName, s.sheet, s.stamp);
        lines.insert(lines.end(), own.begin(), own.end());
    }
    const TableReading reading = readCsvTable(gradeTableCsv(lines));
    // ASSERT_TRUE can't be used in a function that returns a value, so a failed reading is only
    // recorded here and the table is returned all the same.
    EXPECT_TRUE(reading.ok()) << reading.error;
    return reading.table;
}

// The table line of a student's subject.
std::vector<std::string>& lineOf(TextTable& table, const std::string& file, const std::string& code)
{
    // The search compares the raw text of columns 0 and 4, so a line is found only while these two
    // still hold the values asked for. The result is a reference into the table: assigning through
    // it edits the table, and adding lines to the table may invalidate it.
    const auto found = std::find_if(table.begin(), table.end(), [&](const std::vector<std::string>& line) {
        return line[0] == file && line[4] == code;
    });
    EXPECT_NE(found, table.end()) << file << " " << code;
    return *found;
}

std::vector<std::string> changeTexts(const GradeTablePreview& preview, const std::vector<GradeTableStudent>& students)
{
    // The texts keep the order of the preview's changes, so comparing the whole vector checks the
    // order too.
    std::vector<std::string> texts;
    for (const GradeChange& change : preview.changes)
        texts.push_back(changeText(change, students));
    return texts;
}

TEST(GradeTableTest, LinesOfASheetMarkWhatIsNotOffered)
{
    const std::vector<GradeTableLine> lines = gradeTableLines("anna.zsn", annaBergerPassed(), "a1");
    ASSERT_EQ(lines.size(), 12u);
    // A "-" marks a half-year that is not offered: TW-Er has only Q1, and D.Lit has only Q3 and
    // Q4. Of the four subjects checked, only Sport allows an Attest.
    const struct {
        std::size_t line;
        int row;
        const char* code;
        std::array<const char*, 4> cells;
        bool attest;
    } cases[] = {
        {0, 0, "Deu", {"11", "12", "10", "13"}, false},
        {9, 9, "TW-Er", {"12", "-", "-", "-"}, false},
        {10, 10, "Sport", {"13", "Attest", "14", "12"}, true},
        {11, 11, "D.Lit", {"-", "-", "12", "13"}, false},
    };
    for (const auto& c : cases) {
        const GradeTableLine& line = lines[c.line];
        EXPECT_EQ(line.row, c.row);
        EXPECT_EQ(line.code, c.code);
        for (std::size_t q = 0; q < 4; ++q)
            EXPECT_EQ(line.cells[q], c.cells[q]) << c.code << " Q" << q + 1;
        EXPECT_EQ(line.attestAllowed, c.attest) << c.code;
        EXPECT_EQ(line.studentName, "Anna Berger");
        EXPECT_EQ(line.className, "BG 13a");
        EXPECT_EQ(line.stamp, "a1");
    }
    CNotenblatt blank = annaBergerPassed();
    // An offered half-year without a grade must give an empty text and not "-", so that the table
    // shows where a grade can still be entered.
    blank.row(2).cell(3).writePoints(CHalbjahr::kNoGrade);
    EXPECT_EQ(gradeTableLines("anna.zsn", blank, "")[2].cells[3], "");
}

TEST(GradeTableTest, PointsTextsOfCells)
{
    // A null pointer in points means that the text is refused. One leading zero is dropped, so
    // "08" gives "8", but "0015" is refused. "attest" is accepted in lower case and comes back in
    // the sheet's spelling.
    const struct {
        const char* text;
        const char* points;
    } cases[] = {
        {"0", "0"},           {"15", "15"},    {"08", "8"},      {"Attest", "Attest"},
        {"attest", "Attest"}, {"16", nullptr}, {"7,5", nullptr}, {"7.5", nullptr},
        {"abc", nullptr},     {"-1", nullptr}, {"", nullptr},    {"0015", nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<std::string> points = pointsTextOf(c.text);
        // A missing result is tested apart from the texts; in the other branch value_or() turns an
        // unexpected refusal into a readable mismatch.
        if (c.points == nullptr)
            EXPECT_FALSE(points) << c.text;
        else
            EXPECT_EQ(points.value_or("(nichts)"), c.points) << c.text;
    }
    // The 16 texts are the points 0 to 15; Attest is added after them where it is allowed.
    EXPECT_EQ(allowedPointsTexts(false).size(), 16u);
    EXPECT_EQ(allowedPointsTexts(true).back(), "Attest");
}

TEST(GradeTableTest, CsvIsReadAsSpreadsheetProgramsWriteIt)
{
    // The separator follows from the text: "a;b,c;d" has two semicolons and one comma, so the
    // comma stays inside a field. A blank line is a line with one empty field, but the line end
    // after the last line adds none. The byte 0xDF before a semicolon is not valid UTF-8, so those
    // bytes are read as Windows-1252, where 0xDF is ß and 0x80 is €.
    const struct {
        const char* name;
        // The byte-order mark is a literal of its own, because a hex escape takes in every hex
        // digit that follows: with "a;b" in the same literal, the a would become part of the last
        // escape.
        std::string bytes;
        TextTable table;
    } cases[] = {
        {"semicolons, CR LF, byte-order mark",
         "\xEF\xBB\xBF"
         "a;b\r\nc;d\r\n",
         {{"a", "b"}, {"c", "d"}}},
        {"commas, LF", "a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
        {"more semicolons than commas", "a;b,c;d\n", {{"a", "b,c", "d"}}},
        {"CR alone", "a;b\rc;d\r", {{"a", "b"}, {"c", "d"}}},
        {"quotes", "\"x;y\";\"er sagt \"\"ja\"\"\"\n", {{"x;y", "er sagt \"ja\""}}},
        {"line break in quotes", "\"zwei\r\nZeilen\";b\n", {{"zwei\r\nZeilen", "b"}}},
        {"empty fields and lines", ";;\n\nx\n", {{"", "", ""}, {""}, {"x"}}},
        {"quoted empty last field", "a;\"\"", {{"a", ""}}},
        {"UTF-8 umlauts", "Weiß;Ähre\n", {{"Weiß", "Ähre"}}},
        {"Windows-1252", "Wei\xDF;\x80\n", {{"Weiß", "€"}}},
    };
    for (const auto& c : cases) {
        const TableReading reading = readCsvTable(c.bytes);
        EXPECT_TRUE(reading.ok()) << c.name << ": " << reading.error;
        EXPECT_EQ(reading.table, c.table) << c.name;
    }
}

TEST(GradeTableTest, CsvBeyondTheLimitsIsRefusedOrCut)
{
    std::string manyLines;
    // The loop includes the limit itself, so the text has exactly one line more than is allowed.
    for (std::size_t i = 0; i <= kMaxTableLines; ++i)
        manyLines += "x\n";
    const struct {
        const char* name;
        // The UTF-16 case passes the length 6 explicitly, since a string built from the bare
        // literal would end at its first zero byte.
        std::string bytes;
        const char* refusal;
    } cases[] = {
        {"unclosed quote", "a;\"b\nc;d\n", "Anführungszeichen"},
        {"UTF-16",
         std::string("\xFF\xFE"
                     "a\0;\0",
                     6),
         "UTF-16"},
        {"too many lines", manyLines, "mehr als 20000 Zeilen"},
        {"too large", std::string(kMaxTableBytes + 1, 'x'), "zu groß"},
    };
    for (const auto& c : cases) {
        const TableReading reading = readCsvTable(c.bytes);
        EXPECT_FALSE(reading.ok()) << c.name;
        // A refused text must leave no lines behind, so that no caller can work with half a table.
        EXPECT_TRUE(reading.table.empty()) << c.name;
        EXPECT_NE(reading.error.find(c.refusal), std::string::npos) << c.name << ": " << reading.error;
    }
    // 200 semicolons separate 201 fields. Too many columns do not refuse the table; the line is
    // cut to kMaxTableColumns.
    const TableReading wide = readCsvTable(std::string(200, ';'));
    ASSERT_EQ(wide.table.size(), 1u);
    EXPECT_EQ(wide.table.front().size(), kMaxTableColumns);
}

TEST(GradeTableTest, CsvExportNeutralisesFormulasAndTheImportTakesTheMarkOff)
{
    CNotenblatt sheet = annaBergerPassed();
    // The file name, the name and the class begin with @, = and +, three characters that make a
    // spreadsheet program take a cell for a formula.
    sheet.studentName = "=HYPERLINK(\"http://x.example\")";
    sheet.className = "+13a";
    const std::vector<GradeTableLine> lines = gradeTableLines("@anna.zsn", sheet, "a1");
    const std::string csv = gradeTableCsv(lines);
    EXPECT_EQ(csv.rfind("\xEF\xBB\xBF"
                        "Datei;Name;Klasse;Zeile;Fach;Q1;Q2;Q3;Q4;Stand\r\n",
                        0),
              0u);
    // Each of the three texts gets an apostrophe in front. The name is also put in quotes, with
    // its own quotes doubled, because it contains some. The row is written counting from 1, so row
    // 0 appears as 1.
    EXPECT_NE(csv.find("'@anna.zsn;\"'=HYPERLINK(\"\"http://x.example\"\")\";'+13a;1;Deu;11;12;10;13;a1\r\n"),
              std::string::npos)
        << csv;
    // The marks of the TW-Er row stay as they are.
    EXPECT_NE(csv.find(";10;TW-Er;12;-;-;-;a1\r\n"), std::string::npos);
    // The apostrophe is taken off only when a formula character follows it. In "'t Hooft" it
    // belongs to the name and stays.
    EXPECT_EQ(withoutFormulaMark("'-3"), "-3");
    EXPECT_EQ(withoutFormulaMark("'t Hooft"), "'t Hooft");

    const std::vector<GradeTableStudent> students{student("@anna.zsn", sheet, "a1")};
    TextTable table = readCsvTable(csv).table;
    // readCsvTable() leaves the apostrophe in place, so the line is looked up with it.
    // previewGradeTable() has to take it off to match the student "@anna.zsn".
    lineOf(table, "'@anna.zsn", "Mat")[7] = "10";
    const GradeTablePreview preview = previewGradeTable(table, students);
    // The streamed text is evaluated only if the expectation fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(preview.problems.empty()) << preview.problems.front().text;
    ASSERT_EQ(preview.changes.size(), 1u);
    EXPECT_EQ(changeText(preview.changes.front(), students), "=HYPERLINK(\"http://x.example\"): Mat Q3 9 → 10");
}

TEST(GradeTableTest, UnchangedTableChangesNothing)
{
    const std::vector<GradeTableStudent> students = year();
    // Writing and reading back must not alter a cell; any difference would show up here as a
    // change or a problem.
    const GradeTablePreview preview = previewGradeTable(exportedTable(students), students);
    EXPECT_TRUE(preview.refusal.empty());
    EXPECT_TRUE(preview.changes.empty());
    EXPECT_TRUE(preview.problems.empty());
    EXPECT_EQ(previewSummary(preview), "Die Tabelle ändert keine Note.");
}

TEST(GradeTableTest, ChangesAreListedPerStudentInRowOrder)
{
    const std::vector<GradeTableStudent> students = year();
    TextTable table = exportedTable(students);
    // The edits are made in mixed order on purpose, as the preview must list them by student and
    // then by row. The spaces in " 10 " are ignored, and "attest" is listed as Attest.
    lineOf(table, "ben.zsn", "Deu")[8] = "11";
    lineOf(table, "anna.zsn", "Mat")[7] = " 10 ";
    lineOf(table, "anna.zsn", "Deu")[5] = "15";
    lineOf(table, "anna.zsn", "Sport")[6] = "9";
    lineOf(table, "ben.zsn", "Sport")[5] = "attest";
    // Empty cells and "-" leave the sheet alone.
    lineOf(table, "anna.zsn", "PoWi")[5] = "";
    lineOf(table, "anna.zsn", "D.Lit")[6] = "-";
    // Matched by name and class without the file.
    std::vector<std::string>& ben = lineOf(table, "ben.zsn", "Bio");
    // The reference is fetched before the file name is cleared, because lineOf() could not find
    // the line by "ben.zsn" afterwards.
    ben[0] = "";
    ben[5] = "12";
    const GradeTablePreview preview = previewGradeTable(table, students);
    EXPECT_TRUE(preview.problems.empty()) << preview.problems.front().text;
    EXPECT_EQ(changeTexts(preview, students),
              (std::vector<std::string>{"Anna Berger: Deu Q1 11 → 15", "Anna Berger: Mat Q3 9 → 10",
                                        "Anna Berger: Sport Q2 Attest → 9", "Ben Schmidt: Deu Q4 10 → 11",
                                        "Ben Schmidt: Bio Q1 8 → 12", "Ben Schmidt: Sport Q1 12 → Attest"}));
    // These are indexes into students, in ascending order and each once, although both students
    // have three changes.
    EXPECT_EQ(preview.changedStudents(), (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(previewSummary(preview), "Die Tabelle ändert 6 Noten in 2 Dateien.");
    EXPECT_EQ(preview.changes.front().tableLine, 2u);
}

TEST(GradeTableTest, ChangeNamesTheFileOfANameTwoStudentsShare)
{
    std::vector<GradeTableStudent> students = year();
    students.push_back(student("anna-2.zsn", annaBergerPassed(), "a2"));
    // The name is cleared before the export, so the table and the sheet agree on it. Without a
    // name, the file name stands for the student in the text.
    students[1].sheet.studentName = "";
    TextTable table = exportedTable(students);
    lineOf(table, "anna-2.zsn", "Mat")[7] = "10";
    lineOf(table, "ben.zsn", "Deu")[8] = "11";
    const GradeTablePreview preview = previewGradeTable(table, students);
    // The file is added in brackets only because two students are called Anna Berger. The changes
    // follow the student indexes: Ben is 1 and the second Anna is 2.
    EXPECT_EQ(changeTexts(preview, students),
              (std::vector<std::string>{"ben.zsn: Deu Q4 10 → 11", "Anna Berger (anna-2.zsn): Mat Q3 9 → 10"}));
}

TEST(GradeTableTest, BadTables)
{
    using Edit = std::function<void(TextTable&, std::vector<GradeTableStudent>&)>;
    const auto set = [](const char* file, const char* code, std::size_t column, const char* text) -> Edit {
        // The arguments are captured by value, because the edit runs later, when the parameters of
        // set no longer exist.
        return [=](TextTable& table, std::vector<GradeTableStudent>&) { lineOf(table, file, code)[column] = text; };
    };
    const struct {
        const char* name;
        Edit edit;
        // Only a part of the expected text is given. An empty message means that the edit must
        // cause no problem.
        const char* message;
        // Whether the table is refused whole; otherwise the problem and the valid change that stays.
        bool refused;
    } cases[] = {
        {"wrong header",
         [](TextTable& t, auto&) {
             t.front() = {"Schüler", "Note"};
         },
         "nicht die Kopfzeile", true},
        {"the year overview's table",
         [](TextTable& t, auto&) {
             // This header shares the first three columns with the grade table, so the refusal
             // names the missing columns instead of calling the header wrong. Stand is missing
             // too, but is not named in the expected text.
             t.front() = {"Datei", "Name", "Klasse", "LK-Block", "GK-Anzahl"};
         },
         "fehlen die Spalten „Zeile“, „Fach“, „Q1“, „Q2“, „Q3“ und „Q4“", true},
        {"a missing column",
         [](TextTable& t, auto&) {
             // The field is removed from every line, so header and values stay aligned and Q3 is
             // the only thing missing.
             for (auto& line : t)
                 line.erase(line.begin() + 7);
         },
         "In der Notentabelle fehlt die Spalte „Q3“.", true},
        {"a column twice", [](TextTable& t, auto&) { t.front()[9] = "Q1"; }, "„Q1“ steht zweimal", true},
        {"empty table", [](TextTable& t, auto&) { t.clear(); }, "Die Tabelle ist leer", true},
        {"value 16", set("ben.zsn", "Deu", 6, "16"),
         "Tabellenzeile 16: Ben Schmidt, Deu Q2: „16“ ist keine Punktzahl (0 bis 15).", false},
        {"value 7,5", set("ben.zsn", "Deu", 6, "7,5"), "„7,5“ ist keine Punktzahl", false},
        {"value abc", set("ben.zsn", "Sport", 6, "abc"), "„abc“ ist keine Punktzahl (0 bis 15 oder Attest)", false},
        {"Attest outside Sport", set("ben.zsn", "Deu", 6, "Attest"), "Ein Attest gibt es nur im Fach Sport.", false},
        {"a cell not offered", set("ben.zsn", "D.Lit", 5, "9"),
         "Ben Schmidt, D.Lit Q1: Das Halbjahr wird in diesem Fach nicht belegt; „9“ wird nicht übernommen.", false},
        {"a duplicated row",
         [](TextTable& t, auto&) {
             std::vector<std::string> copy = lineOf(t, "ben.zsn", "Deu");
             copy[5] = "1";
             t.push_back(copy);
         },
         "Tabellenzeile 26: Ben Schmidt, Deu steht schon in Tabellenzeile 16; keine der beiden Zeilen wird "
         "übernommen.",
         false},
        {"an unknown student",
         [](TextTable& t, auto&) {
             std::vector<std::string> line = lineOf(t, "ben.zsn", "Deu");
             // File and name are both replaced, since a line can also be matched by name and
             // class. The class stays and is quoted in the message.
             line[0] = "carla.zsn";
             line[1] = "Carla Unbekannt";
             t.push_back(line);
         },
         "Keine Notendatei „carla.zsn“ und keine für „Carla Unbekannt“, Klasse „BG 13b“ im Ordner", false},
        {"a name that is not the file's", set("ben.zsn", "Deu", 1, "Benjamin Schmidt"),
         "„ben.zsn“ ist die Notendatei von „Ben Schmidt“, nicht von „Benjamin Schmidt“", false},
        {"an unknown subject", set("ben.zsn", "Deu", 4, "Chemie"), "Ben Schmidt hat kein Fach „Chemie“", false},
        {"a wrong row number is overruled by the code", set("ben.zsn", "Deu", 3, "7"), "", false},
        {"a file changed since the export", set("ben.zsn", "Deu", 9, "0000"),
         "Ben Schmidt (ben.zsn): Die Notendatei wurde nach dem Export der Tabelle geändert", false},
        {"a file in an older form",
         [](TextTable& t, std::vector<GradeTableStudent>& s) {
             // The line also gets a new value, so there is a change that can't be written into
             // this file.
             s[1].rewritable = false;
             lineOf(t, "ben.zsn", "Deu")[5] = "1";
         },
         "Ben Schmidt (ben.zsn): Die Notendatei ist in einer älteren Form gespeichert", false},
        {"an unreadable file",
         [](TextTable&, std::vector<GradeTableStudent>& s) {
             // No cell is edited here: the unreadable file alone causes the problem.
             s[1].readable = false;
             s[1].error = "Unerwartetes Dateiformat.";
         },
         "Die Notendatei „ben.zsn“ kann nicht gelesen werden (Unerwartetes Dateiformat.)", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<GradeTableStudent> students = year();
        TextTable table = exportedTable(students);
        // One valid change, which every problem of another line leaves standing.
        lineOf(table, "anna.zsn", "Mat")[7] = "10";
        // The edit comes last, because some edits replace the header, remove a column or clear the
        // table, after which the fixed column numbers used above no longer hold.
        c.edit(table, students);
        const GradeTablePreview preview = previewGradeTable(table, students);
        if (c.refused) {
            EXPECT_NE(preview.refusal.find(c.message), std::string::npos) << preview.refusal;
            EXPECT_TRUE(preview.changes.empty());
            continue;
        }
        EXPECT_TRUE(preview.refusal.empty()) << preview.refusal;
        EXPECT_EQ(changeTexts(preview, students), std::vector<std::string>{"Anna Berger: Mat Q3 9 → 10"});
        if (*c.message == '\0') {
            EXPECT_TRUE(preview.problems.empty());
            continue;
        }
        // Exactly one problem is expected even where a whole file is affected, such as the
        // unreadable one with its 12 lines.
        ASSERT_EQ(preview.problems.size(), 1u);
        EXPECT_NE(preview.problems.front().text.find(c.message), std::string::npos) << preview.problems.front().text;
    }
}

TEST(GradeTableTest, TextsFromTheTableAreShownSafelyAndShort)
{
    const std::vector<GradeTableStudent> students = year();
    TextTable table = exportedTable(students);
    // The value is 205 characters long and starts with an escape sequence that a terminal would
    // carry out.
    lineOf(table, "ben.zsn", "Deu")[6] = "\x1b[31m" + std::string(200, 'x');
    const GradeTablePreview preview = previewGradeTable(table, students);
    ASSERT_EQ(preview.problems.size(), 1u);
    const std::string& text = preview.problems.front().text;
    EXPECT_EQ(text.find('\x1b'), std::string::npos);
    EXPECT_NE(text.find("…“ ist keine Punktzahl"), std::string::npos) << text;
    // size() counts bytes, so the limit covers the names and the German quotes as well as the
    // shortened value.
    EXPECT_LT(text.size(), 200u);
}

TEST(GradeTableTest, OutcomeAndEvaluationTexts)
{
    GradeTableOutcome outcome;
    outcome.filesWritten = 1;
    // One grade in one file needs the singular in noun and verb. Each entry in failures counts as
    // one unchanged file.
    outcome.cellsWritten = 1;
    EXPECT_EQ(outcomeSummary(outcome), "1 Note in 1 Datei wurde geändert.");
    outcome.filesWritten = 3;
    outcome.cellsWritten = 10;
    outcome.failures = {"x", "y"};
    EXPECT_EQ(outcomeSummary(outcome), "10 Noten in 3 Dateien wurden geändert. 2 Dateien blieben unverändert.");

    GradeFileEvaluation evaluation;
    evaluation.fileName = "ben.zsn";
    evaluation.studentName = "Ben Schmidt";
    evaluation.readable = true;
    // The student has not passed, so no grade is shown and each message gets a line of its own
    // after the result.
    evaluation.resultText = "Das Abitur ist nicht bestanden!";
    evaluation.messages = {"Zu wenig Punkte"};
    EXPECT_EQ(
        evaluationTexts(evaluation),
        (std::vector<std::string>{"Ben Schmidt (ben.zsn): Das Abitur ist nicht bestanden!", "– Zu wenig Punkte"}));
    evaluation.passed = true;
    // The grade is held with a point and must be shown with a comma.
    evaluation.grade = "2.10";
    evaluation.resultText = "Das Abitur ist bestanden!";
    evaluation.messages.clear();
    EXPECT_EQ(evaluationTexts(evaluation),
              std::vector<std::string>{"Ben Schmidt (ben.zsn): Das Abitur ist bestanden! Note 2,10"});
}

} // namespace
