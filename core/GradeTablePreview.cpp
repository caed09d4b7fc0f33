/*
 * Checks an imported grade table against the sheets of a year and collects changes and problems
 * without writing anything. The header is read first and decides which column feeds which field; a
 * refusal there ends the work. Each further line that is not empty is then led to its student, its
 * subject row and its cells, and leaves the changes it asks for in an entry per student and row.
 * The changes are gathered after the last line, because a later line can still void an earlier
 * one.
 */
#include "core/GradeTablePreview.h"

#include "core/GradeTable.h"
#include "core/GradeTableCsv.h"
#include "core/SubjectCodes.h"
#include "core/TextEncoding.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

namespace
{

// A text quoted from the table is cut after this many characters, so that a cell full of
// rubbish cannot flood the preview.
constexpr std::size_t kLongestQuote = 60;
// Stands for a column the header lacks and for a line without a student alike; no index in use
// reaches the largest std::size_t.
constexpr std::size_t kNotFound = static_cast<std::size_t>(-1);

// The values are positions in kGradeTableTitles. FirstCellField is 5, and the other three
// semesters take 6 to 8 without names of their own, which is why StampField is set to 9. Whoever
// reorders the titles must change this too.
enum Field { FileField, NameField, ClassField, RowField, SubjectField, FirstCellField, StampField = 9 };

// The result is a view into the text passed in and must not outlive it.
std::string_view trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Outer blanks and ASCII case do not count, so " datei " matches "Datei". The sizes are compared
// first because std::equal reads as many characters from the title as the cell has.
bool sameTitle(std::string_view cell, std::string_view title)
{
    cell = trimmed(cell);
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return cell.size() == title.size() &&
           std::equal(cell.begin(), cell.end(), title.begin(), [&](char a, char b) { return lower(a) == lower(b); });
}

std::string quoted(std::string_view text)
{
    std::string shown = printableText(text);
    if (shown.size() > kLongestQuote) {
        std::size_t cut = kLongestQuote;
        // The limit counts bytes, and a UTF-8 continuation byte starts with the bits 10. Cutting
        // in front of one would split a letter, so the cut moves back to the letter's first byte:
        // for a two-byte letter at bytes 59 and 60 it goes from 60 to 59, and the whole letter is
        // dropped.
        while (cut > 0 && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80)
            --cut;
        shown = shown.substr(0, cut) + "…";
    }
    return "„" + shown + "“";
}

std::string lineLabel(std::size_t line)
{
    return "Tabellenzeile " + std::to_string(line) + ": ";
}

std::string semesterName(int semester)
{
    return "Q" + std::to_string(semester + 1);
}

// The columns of the header, or the reason why the table is no grade table.
struct Header {
    std::array<std::size_t, kGradeTableTitles.size()> columns{};
    std::string refusal;
};

// Looks for each title in the whole first line, so the columns may stand in any order and unknown
// ones are ignored. The columns may be used only when the refusal is empty; otherwise some can
// still be kNotFound.
Header readHeader(const TextTable& table)
{
    Header header;
    header.columns.fill(kNotFound);
    const std::string expected = "Datei, Name, Klasse, Zeile, Fach, Q1, Q2, Q3, Q4";
    if (table.empty()) {
        header.refusal = "Die Tabelle ist leer; erwartet wird eine Kopfzeile mit den Spalten " + expected + ".";
        return header;
    }
    const std::vector<std::string>& titles = table.front();
    for (std::size_t field = 0; field < kGradeTableTitles.size(); ++field) {
        // The search goes on after a match so that a second column with the same title is noticed.
        // That holds for "Stand" too, although its absence is accepted below.
        for (std::size_t column = 0; column < titles.size(); ++column) {
            if (!sameTitle(titles[column], kGradeTableTitles[field]))
                continue;
            if (header.columns[field] != kNotFound) {
                header.refusal =
                    "Die Spalte „" + std::string(kGradeTableTitles[field]) + "“ steht zweimal in der Kopfzeile.";
                return header;
            }
            header.columns[field] = column;
        }
    }
    std::vector<std::string> missing;
    // Only the first nine titles are required, so "Stand" has to stay last in kGradeTableTitles.
    for (std::size_t field = 0; field < kRequiredGradeTableColumns; ++field) {
        if (header.columns[field] == kNotFound)
            missing.push_back("„" + std::string(kGradeTableTitles[field]) + "“");
    }
    // With none of the nine found, the first line is taken for something other than a header, and
    // the message says so instead of listing nine missing columns.
    if (missing.size() == kRequiredGradeTableColumns) {
        header.refusal =
            "Die erste Zeile ist nicht die Kopfzeile einer Notentabelle; erwartet werden die Spalten " + expected + ".";
    } else if (missing.size() == 1) {
        header.refusal = "In der Notentabelle fehlt die Spalte " + missing.front() + ".";
    } else if (!missing.empty()) {
        std::string list;
        // Joins the names as German does: three missing columns give „Name“, „Q1“ und „Q4“, two
        // give only the "und".
        for (std::size_t i = 0; i < missing.size(); ++i)
            list += (i == 0 ? "" : i + 1 == missing.size() ? " und " : ", ") + missing[i];
        header.refusal = "In der Notentabelle fehlen die Spalten " + list + ".";
    }
    return header;
}

// One line of the table with its fields trimmed, the formula mark taken off the texts.
struct TableLine {
    std::size_t number = 0;
    std::array<std::string, kGradeTableTitles.size()> fields;

    bool empty() const
    {
        // Looks at the known columns only, so a line with text just in an unknown column counts as
        // empty and is skipped without a problem.
        return std::all_of(fields.begin(), fields.end(), [](const std::string& f) { return f.empty(); });
    }
    const std::string& operator[](Field field) const { return fields[field]; }
    const std::string& cell(int semester) const { return fields[static_cast<std::size_t>(FirstCellField + semester)]; }
};

TableLine tableLine(const std::vector<std::string>& cells, const Header& header, std::size_t number)
{
    TableLine line;
    line.number = number;
    for (std::size_t field = 0; field < line.fields.size(); ++field) {
        const std::size_t column = header.columns[field];
        // A column that the header lacks or a short line does not reach leaves the field empty.
        // Later steps take an empty cell as no change and an empty stamp as nothing to compare.
        if (column == kNotFound || column >= cells.size())
            continue;
        std::string_view text = trimmed(cells[column]);
        // These are the four texts that gradeTableCsv sends through withoutFormula. They are
        // trimmed before this, since the mark is recognised only as the very first character.
        if (field == FileField || field == NameField || field == ClassField || field == SubjectField)
            text = withoutFormulaMark(text);
        line.fields[field] = std::string(text);
    }
    return line;
}

// Turns the table's count from 1 into the sheet's from 0: "07" gives 6, while "0", "3a" and a
// number above kRows give nothing. At most two digits reach std::stoi, so it cannot throw.
std::optional<int> rowNumberOf(std::string_view text)
{
    if (text.empty() || text.size() > 2 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const int number = std::stoi(std::string(text));
    if (number < 1 || number > CNotenblatt::kRows)
        return std::nullopt;
    return number - 1;
}

// Works through one table for one list of students. It keeps a reference to the list, which must
// outlive it, and student numbers are indexes into that list. Since build moves the preview out, a
// builder serves one call.
class PreviewBuilder
{
public:
    PreviewBuilder(const std::vector<GradeTableStudent>& students) : m_students(students)
    {
        // emplace keeps the first entry, so when two students have the same file name, the lower
        // index is the one found.
        for (std::size_t i = 0; i < students.size(); ++i)
            m_byFile.emplace(students[i].fileName, i);
    }

    GradeTablePreview build(const TextTable& table)
    {
        const Header header = readHeader(table);
        if (!header.refusal.empty()) {
            m_preview.refusal = header.refusal;
            return std::move(m_preview);
        }
        for (std::size_t i = 1; i < table.size(); ++i) {
            const TableLine line = tableLine(table[i], header, i + 1);
            if (!line.empty())
                read(line);
        }
        collectChanges();
        return std::move(m_preview);
    }

private:
    // What the lines of one subject row of one student ask for.
    struct RowEntry {
        // The numbers of all table lines that led to this row, the first one in front; more than
        // one voids the entry.
        std::vector<std::size_t> lines;
        // Filled from the first of these lines only.
        std::vector<GradeChange> changes;
    };

    void problem(std::size_t line, std::string text) { m_preview.problems.push_back({line, std::move(text)}); }

    // A problem that concerns a whole file is told once.
    void fileProblem(std::size_t student, std::string text)
    {
        // insert tells whether the student is new to the set. The reasons for leaving a file alone
        // share this set, so a second reason for the same file stays unsaid.
        if (m_toldFiles.insert(student).second)
            problem(0, std::move(text));
    }

    std::string studentName(std::size_t student) const
    {
        const GradeTableStudent& s = m_students[student];
        return printableText(studentLabel(s));
    }

    std::string studentWithFile(std::size_t student) const
    {
        const GradeTableStudent& s = m_students[student];
        if (s.sheet.studentName.empty() || !s.readable)
            return quoted(s.fileName);
        return printableText(s.sheet.studentName) + " (" + printableText(s.fileName) + ")";
    }

    // A known file name decides. Name and class are the fallback, also for a file name that is
    // given but unknown, so a renamed file is still found if exactly one readable sheet has both.
    // Returns kNotFound after telling one problem.
    std::size_t findStudent(const TableLine& line)
    {
        const std::string& file = line[FileField];
        if (!file.empty()) {
            const auto found = m_byFile.find(file);
            if (found != m_byFile.end()) {
                const GradeTableStudent& student = m_students[found->second];
                // A known file with another student's name is refused and not looked up by name,
                // since the line contradicts itself. An empty name passes, and so does an
                // unreadable file, which read then reports.
                if (student.readable && !line[NameField].empty() && line[NameField] != student.sheet.studentName) {
                    problem(line.number, lineLabel(line.number) + quoted(file) + " ist die Notendatei von " +
                                             quoted(student.sheet.studentName) + ", nicht von " +
                                             quoted(line[NameField]) + "; die Zeile wird nicht übernommen.");
                    return kNotFound;
                }
                return found->second;
            }
        }
        std::vector<std::size_t> matches;
        for (std::size_t i = 0; i < m_students.size(); ++i) {
            const GradeTableStudent& student = m_students[i];
            if (student.readable && !line[NameField].empty() && student.sheet.studentName == line[NameField] &&
                student.sheet.className == line[ClassField])
                matches.push_back(i);
        }
        if (matches.size() == 1)
            return matches.front();
        const std::string who = quoted(line[NameField]) + ", Klasse " + quoted(line[ClassField]);
        if (file.empty() && line[NameField].empty()) {
            problem(line.number, lineLabel(line.number) +
                                     "Weder „Datei“ noch „Name“ ist angegeben; die Zeile wird nicht übernommen.");
        } else if (matches.empty()) {
            std::string text = lineLabel(line.number) + "Keine Notendatei ";
            if (file.empty())
                text += "für " + who;
            else if (line[NameField].empty())
                text += quoted(file);
            else
                text += quoted(file) + " und keine für " + who;
            problem(line.number, text + " im Ordner; die Zeile wird nicht übernommen.");
        } else {
            problem(line.number, lineLabel(line.number) + "Mehrere Notendateien gehören zu " + who +
                                     "; die Spalte „Datei“ muss sagen, welche. Die Zeile wird nicht übernommen.");
        }
        return kNotFound;
    }

    // The subject row the line means, or kNotFound after a problem.
    int findRow(const TableLine& line, std::size_t student)
    {
        const CNotenblatt& sheet = m_students[student].sheet;
        const std::string& code = line[SubjectField];
        const std::optional<int> given = rowNumberOf(line[RowField]);
        // The number counts only if that row holds the subject named. Otherwise the subject
        // decides alone: with "Zeile" 5 but the subject only in the sheet's eighth row, the result
        // is 7. Rows with kNB have no subject and must not match.
        if (given && code != code::kNB && sheet.row(*given).code() == code)
            return *given;
        std::vector<int> rows;
        for (int r = 0; r < CNotenblatt::kRows; ++r) {
            if (code != code::kNB && sheet.row(r).code() == code)
                rows.push_back(r);
        }
        if (rows.size() == 1)
            return rows.front();
        const std::string where = lineLabel(line.number) + studentName(student);
        if (rows.empty())
            problem(line.number, where + " hat kein Fach " + quoted(code) + "; die Zeile wird nicht übernommen.");
        else
            problem(line.number, where + " hat das Fach " + quoted(code) +
                                     " in mehreren Zeilen; die Spalte „Zeile“ muss sagen, in welcher. Die Zeile "
                                     "wird nicht übernommen.");
        return -1;
    }

    // The order of the checks matters: an unreadable file has no sheet to search, and a file
    // changed since the export is refused before its rows are compared, so that no problems are
    // told about outdated lines.
    void read(const TableLine& line)
    {
        const std::size_t student = findStudent(line);
        if (student == kNotFound)
            return;
        const GradeTableStudent& s = m_students[student];
        if (!s.readable) {
            fileProblem(student, "Die Notendatei " + quoted(s.fileName) + " kann nicht gelesen werden (" +
                                     printableText(s.error) + "); ihre Zeilen werden nicht übernommen.");
            return;
        }
        // A line without a stamp skips this check. One differing stamp blocks the whole file,
        // including rows entered from earlier lines, which collectChanges then drops.
        if (!line[StampField].empty() && line[StampField] != s.stamp) {
            m_blocked.insert(student);
            fileProblem(student, studentWithFile(student) +
                                     ": Die Notendatei wurde nach dem Export der Tabelle geändert; ihre Zeilen "
                                     "werden nicht übernommen. Bitte die Notentabelle neu exportieren.");
            return;
        }
        const int row = findRow(line, student);
        // A negative row means that findRow has already told the problem.
        if (row < 0)
            return;
        // The first line for a row creates the entry here. A second one finds two numbers in it
        // and stops; the changes of the first stay in the entry until collectChanges passes over
        // it.
        RowEntry& entry = m_rows[{student, row}];
        entry.lines.push_back(line.number);
        if (entry.lines.size() > 1) {
            problem(line.number, lineLabel(line.number) + studentName(student) + ", " +
                                     printableText(s.sheet.row(row).code()) + " steht schon in Tabellenzeile " +
                                     std::to_string(entry.lines.front()) +
                                     "; keine der beiden Zeilen wird übernommen.");
            return;
        }
        readCells(line, student, row, entry);
    }

    void readCells(const TableLine& line, std::size_t student, int row, RowEntry& entry)
    {
        const CNotenblatt& sheet = m_students[student].sheet;
        const CFach& subject = sheet.row(row);
        // The same rule as in gradeTableLines, so "Attest" is accepted in the row where the export
        // allowed it.
        const bool attestAllowed = sheet.rowOf(code::kSport) == row;
        for (int q = 0; q < CFach::kSemesters; ++q) {
            const std::string& text = line.cell(q);
            if (text.empty() || text == kNotOfferedMark)
                continue;
            const CHalbjahr& cell = subject.cell(q);
            const std::string where = lineLabel(line.number) + studentName(student) + ", " +
                                      printableText(subject.code()) + " " + semesterName(q) + ": ";
            // The normalised text is what gets compared and stored: "07" becomes "7" and "attest"
            // becomes "Attest", so another spelling of the same points is no change.
            const std::optional<std::string> points = pointsTextOf(text);
            // A wrong entry costs only its own cell; the other semesters of the line are still
            // read.
            if (!points) {
                problem(line.number, where + quoted(text) + " ist keine Punktzahl (0 bis 15" +
                                         (attestAllowed ? " oder Attest" : "") + ").");
                continue;
            }
            // Stands before the refusals so that a cell repeating the sheet's entry raises no
            // problem.
            if (cell.offered() && *points == cell.pointsText())
                continue;
            if (!cell.offered()) {
                problem(line.number, where + "Das Halbjahr wird in diesem Fach nicht belegt; " + quoted(text) +
                                         " wird nicht übernommen.");
            } else if (*points == "Attest" && !attestAllowed) {
                problem(line.number, where + "Ein Attest gibt es nur im Fach Sport.");
            } else {
                entry.changes.push_back({student, row, q, subject.code(), cell.pointsText(), *points, line.number});
            }
        }
    }

    void collectChanges()
    {
        for (auto& [key, entry] : m_rows) {
            const std::size_t student = key.first;
            if (entry.lines.size() > 1 || m_blocked.count(student) > 0 || entry.changes.empty())
                continue;
            // Tested only for rows that would change, so a file in an older form is not mentioned
            // when the table leaves it as it is.
            if (!m_students[student].rewritable) {
                fileProblem(student, studentWithFile(student) +
                                         ": Die Notendatei ist in einer älteren Form gespeichert, deren Neuschreiben "
                                         "auch andere Angaben ändern würde; ihre Zeilen werden nicht übernommen. "
                                         "Bitte die Datei einmal im Programm öffnen und speichern.");
                continue;
            }
            // The map yields students and rows in order and readCells adds the semesters from Q1
            // to Q4, so appending keeps the list sorted.
            for (GradeChange& change : entry.changes)
                m_preview.changes.push_back(std::move(change));
        }
    }

    const std::vector<GradeTableStudent>& m_students;
    std::map<std::string, std::size_t> m_byFile;
    // Ordered by student and row, so that the changes come out sorted.
    std::map<std::pair<std::size_t, int>, RowEntry> m_rows;
    // Students with at least one line whose stamp differs from the file's.
    std::set<std::size_t> m_blocked;
    std::set<std::size_t> m_toldFiles;
    GradeTablePreview m_preview;
};

} // namespace

// Compares with the last student only and so relies on sorted changes: 0, 0, 2 gives 0, 2, but 0,
// 2, 0 would list 0 twice.
std::vector<std::size_t> GradeTablePreview::changedStudents() const
{
    std::vector<std::size_t> students;
    for (const GradeChange& change : changes) {
        if (students.empty() || students.back() != change.student)
            students.push_back(change.student);
    }
    return students;
}

GradeTablePreview previewGradeTable(const TextTable& table, const std::vector<GradeTableStudent>& students)
{
    return PreviewBuilder(students).build(table);
}

// Returns the text as stored; the callers that show it pass it through printableText first.
std::string studentLabel(const GradeTableStudent& student)
{
    return student.sheet.studentName.empty() ? student.fileName : student.sheet.studentName;
}
