/*
 * Turns a sheet and its figures into the report's text lines with their base positions. The
 * helpers build each table row by joining labels, codes and right-aligned fields with tabs, and
 * reportLines sets the vertical positions. Points and exam texts come from the sheet but sums and
 * grade from the figures, so both arguments must belong to the same sheet.
 */
#include "core/ReportLines.h"

#include "core/LocaleFreeNumbers.h"
#include "core/Points.h"
#include "core/SubjectCodes.h"

#include <string_view>

namespace
{

// Thirteen rows from 450 in steps of 70 put the last one at 450 + 12 * 70 = 1290, above the exam
// heading at 1500.
constexpr int kFirstRowY = 450;
constexpr int kRowStep = 70;
constexpr int kPrintedRows = 13;
constexpr std::size_t kCodeChars = 10;
constexpr std::size_t kExamFormChars = 12;
constexpr std::size_t kFieldWidth = 5;

// Texts are UTF-8; widths and cuts count characters, so that an umlaut is never split.
bool startsCharacter(char byte)
{
    // UTF-8 continuation bytes have the form 10xxxxxx; a byte of another form begins a character.
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

std::size_t characterCount(std::string_view text)
{
    std::size_t count = 0;
    for (char byte : text) {
        if (startsCharacter(byte))
            ++count;
    }
    return count;
}

// "%.Ns"
std::string firstCharacters(std::string_view text, std::size_t count)
{
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!startsCharacter(text[i]))
            continue;
        // The cut falls where the first surplus character begins, so the last kept one has all its
        // bytes: "Übung" cut to 2 gives "Üb", which is three bytes.
        if (seen == count)
            return std::string(text.substr(0, i));
        ++seen;
    }
    return std::string(text);
}

// "%Ns": right-aligned, a longer text stands whole.
std::string rightAligned(std::string_view text, std::size_t width = kFieldWidth)
{
    const std::size_t count = characterCount(text);
    // The comparison comes before the subtraction, because the unsigned difference would wrap to a
    // huge width for a longer text.
    std::string field(count < width ? width - count : 0, ' ');
    field += text;
    return field;
}

std::string rightAligned(int value)
{
    return rightAligned(std::to_string(value));
}

// "%2.2f" without the locale: the report always shows a decimal point.
std::string twoDecimals(float value)
{
    return rightAligned(fixedPointText(static_cast<double>(value), 2), 2);
}

std::string withoutTrailingSpace(std::string_view text)
{
    const std::size_t end = text.find_last_not_of(" \t\n\v\f\r");
    // A text of nothing but white space has no last character to keep and becomes empty.
    return std::string(end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1));
}

std::string rowLabel(int row)
{
    // The numbering restarts after the two LKs: row 1 is "2.LK", row 2 is "1.GK" and row 12 is
    // "11.GK".
    return row < 2 ? std::to_string(row + 1) + ".LK" : std::to_string(row - 1) + ".GK";
}

// The mark depends on the row before it depends on the flag: the counted flag is consulted only
// from row 4 on.
std::string countingMark(const CFach& fach, int row, int q)
{
    if (row < 2)
        return "o";
    // Rows 2 and 3, the third and fourth exam subjects, are marked in all semesters whatever their
    // counted flags say.
    if (row < 4)
        return "x";
    const bool counted = fach.cell(q).counted() != 0;
    // The fifth exam's last semester always counts, unless a BLL replaces it.
    if (row == 4 && q == CFach::kSemesters - 1)
        return fach.examForm() == examform::kBLL && !counted ? " " : "x";
    return counted ? "x" : "";
}

const std::string& examText(const CNotenblatt& sheet, int examSubject, bool written)
{
    // Exam subjects are numbered from 1, the arrays from 0. There are only three written exams, so
    // asking for a written text of subject 4 or 5 makes at() throw.
    const auto index = static_cast<std::size_t>(examSubject - 1);
    return written ? sheet.writtenExam.at(index) : sheet.oralExam.at(index);
}

std::string writtenField(const CNotenblatt& sheet, int examSubject)
{
    const std::string& text = examText(sheet, examSubject, true);
    return rightAligned(text.empty() ? " " : text);
}

// The additional oral exam of subjects 1 to 3 shows only when it was actually taken.
std::string oralField(const CNotenblatt& sheet, int examSubject)
{
    const std::string& text = examText(sheet, examSubject, false);
    // A "0" is left blank for subjects 1 to 3, but is printed for subjects 4 and 5, whose oral
    // exam is not an addition.
    const bool blank = text.empty() || (examSubject <= 3 && leadingDecimal(text) == 0);
    return rightAligned(blank ? " " : text);
}

std::string printedCode(const CNotenblatt& sheet, int row)
{
    return firstCharacters(sheet.row(row).code(), kCodeChars);
}

std::string subjectRowLine(const CNotenblatt& sheet, int row)
{
    const CFach& fach = sheet.row(row);
    std::string line = rowLabel(row) + "\t" + printedCode(sheet, row);
    // Each semester fills two columns, points and mark. The mark's tab is written even when the
    // mark is empty, which keeps later semesters in their columns.
    for (int q = 0; q < CFach::kSemesters; ++q)
        line += "\t" + rightAligned(fach.cell(q).pointsText()) + "\t" + countingMark(fach, row, q);
    return line;
}

// Subjects 1 to 3 show a written and an oral field, subject 4 only the oral one, and subject 5 is
// labelled with its exam form instead of a fixed text. The runs of tabs stand in for the columns a
// line leaves out, so changing one shifts the fields behind it.
std::string examLine(const CNotenblatt& sheet, int examSubject)
{
    // "schftl GK" stands as the printed report has always abbreviated it.
    static const char* const kWrittenLabels[] = {"1.LK", "2.LK", "schftl GK"};
    const int row = examSubject - 1;
    if (examSubject <= 3) {
        return std::string(kWrittenLabels[row]) + "\t\t" + printedCode(sheet, row) + "\t\t" +
               writtenField(sheet, examSubject) + "\t\t" + oralField(sheet, examSubject);
    }
    if (examSubject == 4)
        return "mdl GK\t\t" + printedCode(sheet, row) + "\t\t\t\t" + oralField(sheet, examSubject);
    const std::string& form = sheet.row(row).examForm();
    // A tab advances from where the label ends, so the number needed depends on the form: one
    // after the presentation's, two after another.
    const char* gap = form == examform::kPresentation ? "\t" : "\t\t";
    return firstCharacters(form, kExamFormChars) + gap + printedCode(sheet, row) + "\t\t\t\t" +
           oralField(sheet, examSubject);
}

} // namespace

std::vector<ReportLine> reportLines(const CNotenblatt& sheet, const ReportFigures& figures)
{
    const int lkTotal = figures.lk[kLkBlockTotal];
    std::vector<ReportLine> lines;
    // The title keeps its odd genitive ("des Zensios"), as every printed report has shown it.
    lines.push_back({"Ergebnisse des Zensios - Druckversion", 0, 125, false});
    // Blanks at the end of the name are removed so that the gap before "Klasse:" does not vary;
    // the class name is inserted unchanged.
    lines.push_back({"Ergebnisse für " + withoutTrailingSpace(sheet.studentName) + "   Klasse:   " + sheet.className, 0,
                     200, false});
    lines.push_back({"    \t\t      Q1      \t     Q2      \t\t      Q3      \t      Q4     ", 0, 300});
    lines.push_back({"LK/GK\tFach\t Punkte Wert. \t Punkte Wert.\t Punkte Wert. \t Punkte Wert.", 0, 370});
    for (int row = 0; row < kPrintedRows; ++row)
        lines.push_back({subjectRowLine(sheet, row), 0, kFirstRowY + kRowStep * row});
    lines.push_back({"Abiturprüfung", 0, 1500});
    lines.push_back({"LK/GK\t\tFach\t\tschrftl\t\t mdl\t", 0, 1590});
    // The fifth exam line lands at 1660 + 4 * 70 = 1940, above the sum at 2080.
    for (int i = 1; i <= CNotenblatt::kExamSubjects; ++i)
        lines.push_back({examLine(sheet, i), 0, 1660 + kRowStep * (i - 1)});
    lines.push_back({"\t\t\t\t\tSumme:\t" + rightAligned(figures.examBlock), 0, 2080});
    lines.push_back({"Auswertung ", 0, 2210});
    lines.push_back({"\t\t\t\tPunkte", 0, 2300});
    lines.push_back({"LK:\t\t\t\t" + rightAligned(lkTotal), 0, 2370});
    lines.push_back({"GK:\t\t\t\t" + rightAligned(figures.gkSum), 0, 2440});
    lines.push_back({"Gesamt:\t\t\t\t" + rightAligned(figures.total), 0, 2510});
    lines.push_back({"Durchschnittsnote:\t\t\t  " + twoDecimals(figures.grade) + "\n", 0, 2580});
    // An empty verdict or admission text still yields its line, so the number of lines does not
    // depend on the sheet.
    lines.push_back({sheet.resultText, 0, 2680});
    lines.push_back({sheet.admissionText, 0, 2750});
    lines.push_back({"Hinweise bzgl. der Kurswertung:", 0, 2900});
    lines.push_back({"  o  -  Wertung fließt in den LK-Bereich ein", 0, 2970});
    lines.push_back({"  x  -  Wertung fließt in den GK-Bereich ein", 0, 3040});
    return lines;
}
