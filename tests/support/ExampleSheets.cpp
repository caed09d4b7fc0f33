/*
 * Builds complete grade sheets by hand for tests and example files. Each student starts from
 * emptySheet, then gets five exam rows (0 to 4) through examRow and seven further rows (5 to 11)
 * through basicRow, and last the exam results and labels. The unfinished sheets are not written
 * out again but derived from annaBergerPassed by blanking entries, so a change to that sheet also
 * changes them and the files listed from them. The sheets are returned by value, so a caller may
 * alter its own freely.
 */
#include "tests/support/ExampleSheets.h"

#include "core/SubjectCodes.h"

#include <array>
#include <initializer_list>

namespace
{

using Points = std::array<int, 4>;
// Markers that stand in a points table where a semester has no grade or an Attest; writePoints
// receives them like ordinary points.
constexpr int kNone = CHalbjahr::kNoGrade;
constexpr int kAttest = CHalbjahr::kAttest;

// Fills one of the five exam rows. All four semesters are ticked as counted here, so callers pass
// no ticks, unlike with basicRow.
void examRow(CNotenblatt& sheet, int r, const char* code, const char* examForm, const Points& points)
{
    CFach& row = sheet.row(r);
    // The row index decides the course type: rows 0 and 1 are the two LK and get 1, the exam rows
    // 2 to 4 get 0. The LK must therefore be passed in the first two rows.
    row.set(code, r < 2 ? 1 : 0, examForm);
    row.setAllCounted(1);
    for (int q = 0; q < 4; ++q)
        row.cell(q).writePoints(points[static_cast<std::size_t>(q)]);
}

// Fills a row outside the exam subjects. The list counted holds semester indices from 0, so {1, 2}
// ticks Q2 and Q3; an empty list sets no tick here.
void basicRow(CNotenblatt& sheet, int r, const char* code, const Points& points, std::initializer_list<int> counted)
{
    CFach& row = sheet.row(r);
    row.set(code, 0, examform::kNone);
    // Asks the row for its code, so it has to come after set. Only D.Lit gets its Q3 and Q4 marked
    // as mandatory here, which is why its callers pass no ticks, while the retired course in the
    // same place needs explicit ones.
    if (row.code() == code::kDLit) {
        row.cell(2).setMandatory(1);
        row.cell(3).setMandatory(1);
    }
    for (int q : counted)
        row.cell(q).setCounted(1);
    for (int q = 0; q < 4; ++q)
        row.cell(q).writePoints(points[static_cast<std::size_t>(q)]);
}

CNotenblatt emptySheet(const char* name, const char* className)
{
    CNotenblatt sheet;
    // A single space is the blank entry of an exam field, the same text the finished sheets use
    // for an oral that did not take place.
    sheet.writtenExam.fill(" ");
    sheet.oralExam.fill(" ");
    sheet.studentName = name;
    sheet.className = className;
    return sheet;
}

} // namespace

CNotenblatt annaBergerPassed()
{
    CNotenblatt sheet = emptySheet("Anna Berger", "BG 13a");
    examRow(sheet, 0, "Deu", examform::kWritten, {11, 12, 10, 13});
    examRow(sheet, 1, "PI", examform::kWritten, {9, 10, 11, 12});
    examRow(sheet, 2, "Mat", examform::kWritten, {8, 7, 9, 9});
    examRow(sheet, 3, "Ge", examform::kOral, {12, 11, 13, 12});
    examRow(sheet, 4, "Eng", examform::kPresentation, {10, 11, 11, 12});
    basicRow(sheet, 5, "Phy", {7, 8, 8, 9}, {});
    basicRow(sheet, 6, "Reli", {13, 12, 14, 13}, {1, 2});
    basicRow(sheet, 7, "PoWi", {10, 11, 10, 11}, {0, 1});
    basicRow(sheet, 8, "TL", {9, 9, 10, 11}, {2, 3});
    basicRow(sheet, 9, "TW-Er", {12, kNone, kNone, kNone}, {});
    basicRow(sheet, 10, "Sport", {13, kAttest, 14, 12}, {});
    basicRow(sheet, 11, "D.Lit", {kNone, kNone, 12, 13}, {});
    sheet.writtenExam = {"11", "9", "8"};
    // The oral in the third place is an additional one after the written exam in Mat; the fourth
    // and fifth are the exams themselves.
    sheet.oralExam = {" ", " ", "10", "12", "13"};
    sheet.fifthExamLabel = "(präsi)";
    sheet.remarks = "Präsentation: Energiesparen im Schulgebäude";
    return sheet;
}

CNotenblatt benSchmidtFailed()
{
    CNotenblatt sheet = emptySheet("Ben Schmidt", "BG 13b");
    examRow(sheet, 0, "Mat", examform::kWritten, {7, 6, 8, 7});
    examRow(sheet, 1, "ET", examform::kWritten, {6, 7, 6, 8});
    examRow(sheet, 2, "Deu", examform::kWritten, {9, 8, 9, 10});
    examRow(sheet, 3, "PoWi", examform::kOral, {10, 11, 10, 9});
    examRow(sheet, 4, "Bio", examform::kOral, {8, 9, 8, 9});
    basicRow(sheet, 5, "Eng", {7, 8, 7, 8}, {});
    basicRow(sheet, 6, "Ge", {9, 10, 9, 9}, {});
    basicRow(sheet, 7, "Ethik", {11, 10, 12, 11}, {0, 1});
    basicRow(sheet, 8, "TL", {8, 9, 9, 8}, {0, 1});
    basicRow(sheet, 9, "TW-Er", {10, kNone, kNone, kNone}, {});
    basicRow(sheet, 10, "Sport", {12, 12, 13, 11}, {});
    basicRow(sheet, 11, "D.Lit", {kNone, kNone, 10, 9}, {});
    // The first two results belong to the LK in rows 0 and 1. With 4 and 3 both lie under 5
    // points, while the third exam with 9 does not.
    sheet.writtenExam = {"4", "3", "9"};
    sheet.oralExam = {" ", " ", " ", "10", "8"};
    sheet.fifthExamLabel = "(mdl)";
    return sheet;
}

CNotenblatt annaBergerInQ2()
{
    CNotenblatt sheet = annaBergerPassed();
    // Blanks Q3 and Q4 in all rows but leaves the ticks alone, so TL still has its ticks on two
    // semesters without a grade. Remarks and the label of the fifth exam also stay as in the
    // finished sheet.
    for (CFach& row : sheet.rows) {
        row.cell(2).writePoints(kNone);
        row.cell(3).writePoints(kNone);
    }
    sheet.writtenExam.fill(" ");
    sheet.oralExam.fill(" ");
    return sheet;
}

CNotenblatt claraWeissRetiredCourse()
{
    CNotenblatt sheet = emptySheet("Clara Weiß", "BG 13c");
    examRow(sheet, 0, "Eng", examform::kWritten, {12, 13, 12, 14});
    examRow(sheet, 1, "GMT", examform::kWritten, {10, 11, 12, 11});
    examRow(sheet, 2, "Deu", examform::kWritten, {11, 10, 12, 11});
    examRow(sheet, 3, "Ge", examform::kOral, {13, 12, 12, 13});
    examRow(sheet, 4, "Mat", examform::kOral, {9, 10, 9, 10});
    basicRow(sheet, 5, "Phy", {8, 9, 9, 10}, {});
    basicRow(sheet, 6, "Reli", {12, 12, 13, 12}, {2, 3});
    basicRow(sheet, 7, "PoWi", {11, 10, 11, 12}, {0, 1});
    basicRow(sheet, 8, "TL", {10, 10, 11, 11}, {0, 1});
    basicRow(sheet, 9, "TW-Er", {11, kNone, kNone, kNone}, {});
    basicRow(sheet, 10, "Sport", {14, 13, 14, 15}, {});
    // The ticks on Q2 and Q3 match the two semesters that hold points, 11 and 12; Q1 and Q4 have
    // no grade.
    basicRow(sheet, 11, code::kSzeIn, {kNone, 11, 12, kNone}, {1, 2});
    sheet.writtenExam = {"12", "10", "11"};
    sheet.oralExam = {" ", "12", " ", "13", "10"};
    sheet.fifthExamLabel = "(mdl)";
    sheet.remarks = "Szenisches Interpretieren aus dem alten Kursangebot.\r\nBitte mit dem Tutor prüfen.";
    return sheet;
}

std::vector<ExampleFile> exampleFiles()
{
    return {
        {"bestanden.zsn", annaBergerPassed()},
        {"nicht-bestanden.zsn", benSchmidtFailed()},
        {"alter-kurs.zsn", claraWeissRetiredCourse()},
        {"mitten-im-kurs.zsn", annaBergerInQ2()},
    };
}

CNotenblatt annaBergerAwaiting(std::initializer_list<int> exams)
{
    CNotenblatt sheet = annaBergerPassed();
    for (int i : exams) {
        // Exams are numbered from 1, the arrays from 0. A number outside 1 to 5 makes at() throw
        // instead of writing past the array.
        const auto at = static_cast<std::size_t>(i - 1);
        // In 4 and 5 the oral is the exam itself; in 1 to 3 an additional oral follows the written
        // exam, so it cannot have been taken yet either.
        sheet.oralExam.at(at) = " ";
        if (i <= 3)
            sheet.writtenExam.at(at) = " ";
    }
    return sheet;
}

std::vector<ExampleFile> openExamFiles()
{
    // The first two written results stay, 11 and 9, and exams 3 to 5 are open. Eight LK semesters
    // with 2 points are far more than the two LK allowed under 5 points, and no exam result
    // changes semester points.
    CNotenblatt hopeless = annaBergerAwaiting({3, 4, 5});
    for (int r : {0, 1})
        hopeless.row(r).writeAllPoints(2);
    return {
        {"offen-1.zsn", annaBergerAwaiting({5})},
        {"offen-2.zsn", annaBergerAwaiting({4, 5})},
        {"offen-3.zsn", annaBergerAwaiting({1, 2, 3})},
        {"offen-4.zsn", annaBergerAwaiting({1, 2, 3, 4})},
        {"offen-5.zsn", annaBergerAwaiting({1, 2, 3, 4, 5})},
        {"nicht-mehr-zu-bestehen.zsn", hopeless},
    };
}
