/*
 * Pins down the printed report of a grade sheet: the text and position of its lines, the header
 * and footer, and the scaling of positions to the drawing height. Most tests fill a sheet, let
 * reportFigures work out the sums, pass both to reportLines and look a line up by its base y. The
 * texts are compared to the character, because tabs and padded fields make up the table columns.
 * Page texts, print date and page factor are tested apart from the lines.
 */
#include "core/ReportLines.h"

#include "core/PageFactor.h"
#include "core/ReportPage.h"
#include "core/SheetEvaluation.h"
#include "core/SheetReset.h"
#include "core/SubjectCodes.h"
#include "tests/support/SheetFixtures.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

const std::string kBlank = "     "; // an empty points field, "%5s" of " "

// Works the figures out afresh on every call, so a test may change the sheet between two lookups.
// The first line with a matching base y wins. A missing line is reported without stopping the
// test, and the empty string returned then normally fails the caller's comparison too.
std::string lineAt(const CNotenblatt& sheet, int baseY)
{
    for (const ReportLine& line : reportLines(sheet, reportFigures(sheet))) {
        if (line.baseY == baseY)
            return line.text;
    }
    ADD_FAILURE() << "no line at base y " << baseY;
    return {};
}

// The first bytes of a line, as many as an expected start has.
std::string startOf(const std::string& line, const std::string& expected)
{
    // substr stops at the end of the text, so a line shorter than the expected start gives a plain
    // mismatch and no exception.
    return line.substr(0, expected.size());
}

CNotenblatt freshSheet()
{
    CNotenblatt sheet;
    resetSheet(sheet);
    return sheet;
}

// row is the index in the sheet, counted from 0, and its line stands at base y 450 + 70 * row.
// Rows 0 and 1 are the LKs, so row 4 is printed as 3.GK at 730.
struct RowCase {
    int row;
    std::string line;
};

TEST(ReportLinesTest, FreshSheetPrintsNBEverywhereWithTheMarksOfTheRowRules)
{
    // One semester is a tab, a points field five characters wide and another tab, after which its
    // mark may follow. In a row without marks the second tab of one semester therefore meets the
    // first tab of the next.
    const std::string empty = "\t" + kBlank + "\t";
    const std::vector<RowCase> cases = {
        {0, "1.LK\tNB" + empty + "o" + empty + "o" + empty + "o" + empty + "o"},
        {1, "2.LK\tNB" + empty + "o" + empty + "o" + empty + "o" + empty + "o"},
        {2, "1.GK\tNB" + empty + "x" + empty + "x" + empty + "x" + empty + "x"},
        {3, "2.GK\tNB" + empty + "x" + empty + "x" + empty + "x" + empty + "x"},
        {4, "3.GK\tNB" + empty + empty + empty + empty + "x"},
        {5, "4.GK\tNB" + empty + empty + empty + empty},
        {9, "8.GK\tNB" + empty + empty + empty + empty},
        {11, "10.GK\tNB" + empty + empty + empty + empty},
        {12, "11.GK\tNB" + empty + empty + empty + empty},
    };
    // A sheet that was only constructed and one that went through resetSheet have to print the
    // same. The marks expected here do not come from entered grades: o in both LK rows, x
    // throughout rows 2 and 3, and x in Q4 alone for row 4.
    for (const CNotenblatt& sheet : {CNotenblatt{}, freshSheet()}) {
        for (const RowCase& c : cases)
            EXPECT_EQ(lineAt(sheet, 450 + 70 * c.row), c.line) << "row " << c.row;
        EXPECT_EQ(lineAt(sheet, 1660), "1.LK\t\tNB\t\t" + kBlank + "\t\t" + kBlank);
        EXPECT_EQ(lineAt(sheet, 1730), "2.LK\t\tNB\t\t" + kBlank + "\t\t" + kBlank);
        EXPECT_EQ(lineAt(sheet, 1800), "schftl GK\t\tNB\t\t" + kBlank + "\t\t" + kBlank);
        // The oral exam subjects have no written field, so four tabs lead straight to the oral
        // points.
        EXPECT_EQ(lineAt(sheet, 1870), "mdl GK\t\tNB\t\t\t\t" + kBlank);
        EXPECT_EQ(lineAt(sheet, 1940), "false\t\tNB\t\t\t\t" + kBlank);
        EXPECT_EQ(lineAt(sheet, 2080), "\t\t\t\t\tSumme:\t    0");
        EXPECT_EQ(lineAt(sheet, 2510), "Gesamt:\t\t\t\t    0");
        EXPECT_EQ(lineAt(sheet, 2580), "Durchschnittsnote:\t\t\t  0.00\n");
    }
}

TEST(ReportLinesTest, PageHasEveryLineAtItsBaseInOrder)
{
    const CNotenblatt sheet = passingSheet();
    const std::vector<ReportLine> lines = reportLines(sheet, reportFigures(sheet));
    // Four heading lines, 13 course rows from 450 to 1290 and 19 lines below them make 36 in all.
    // The order matters as much as the values, since the loop compares index by index.
    std::vector<int> expectedY = {125, 200, 300, 370};
    for (int row = 0; row < 13; ++row)
        expectedY.push_back(450 + 70 * row);
    for (int y : {1500, 1590, 1660, 1730, 1800, 1870, 1940, 2080, 2210, 2300, 2370, 2440, 2510, 2580, 2680, 2750, 2900,
                  2970, 3040})
        expectedY.push_back(y);
    // Stops the test on a different line count, because the loop would otherwise read past the end
    // of expectedY.
    ASSERT_EQ(lines.size(), expectedY.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].baseY, expectedY[i]) << "line " << i;
        EXPECT_EQ(lines[i].baseX, 0);
        EXPECT_EQ(lines[i].expandTabs, i >= 2) << "only the title and name lines are drawn plain";
    }
    EXPECT_EQ(lines[0].text, "Ergebnisse des Zensios - Druckversion");
    EXPECT_EQ(lines[2].text, "    \t\t      Q1      \t     Q2      \t\t      Q3      \t      Q4     ");
    EXPECT_EQ(lines[3].text, "LK/GK\tFach\t Punkte Wert. \t Punkte Wert.\t Punkte Wert. \t Punkte Wert.");
    EXPECT_EQ(lineAt(sheet, 1500), "Abiturprüfung");
    EXPECT_EQ(lineAt(sheet, 1590), "LK/GK\t\tFach\t\tschrftl\t\t mdl\t");
    EXPECT_EQ(lineAt(sheet, 2210), "Auswertung ");
    EXPECT_EQ(lineAt(sheet, 2300), "\t\t\t\tPunkte");
    EXPECT_EQ(lineAt(sheet, 2900), "Hinweise bzgl. der Kurswertung:");
    EXPECT_EQ(lineAt(sheet, 2970), "  o  -  Wertung fließt in den LK-Bereich ein");
    EXPECT_EQ(lineAt(sheet, 3040), "  x  -  Wertung fließt in den GK-Bereich ein");
}

TEST(ReportLinesTest, PassingSheetPrintsItsPointsMarksAndSums)
{
    CNotenblatt sheet = passingSheet();
    sheet.resultText = kPassedText;
    // All points in this sheet are 10. Reli shows them in all four semesters but carries x only in
    // Q1 and Q2, so points are printed whether or not a semester is brought in. TW-Er and D.Lit
    // leave the semesters without a grade blank.
    const std::vector<RowCase> cases = {
        {0, "1.LK\tDeu\t   10\to\t   10\to\t   10\to\t   10\to"},
        {4, "3.GK\tEng\t   10\tx\t   10\tx\t   10\tx\t   10\tx"},
        {passing::kReli, "5.GK\tReli\t   10\tx\t   10\tx\t   10\t\t   10\t"},
        {passing::kTWEr, "8.GK\tTW-Er\t   10\t\t     \t\t     \t\t     \t"},
        {passing::kDLit, "10.GK\tD.Lit\t     \t\t     \t\t   10\tx\t   10\tx"},
    };
    for (const RowCase& c : cases)
        EXPECT_EQ(lineAt(sheet, 450 + 70 * c.row), c.line) << "row " << c.row;
    EXPECT_EQ(lineAt(sheet, 1660), "1.LK\t\tDeu\t\t   10\t\t" + kBlank);
    EXPECT_EQ(lineAt(sheet, 1870), "mdl GK\t\tGe\t\t\t\t   10");
    EXPECT_EQ(lineAt(sheet, 1940), "Mündlich\t\tEng\t\t\t\t   10");
    EXPECT_EQ(lineAt(sheet, 2080), "\t\t\t\t\tSumme:\t  200");
    EXPECT_EQ(lineAt(sheet, 2370), "LK:\t\t\t\t  160");
    EXPECT_EQ(lineAt(sheet, 2440), "GK:\t\t\t\t  240");
    EXPECT_EQ(lineAt(sheet, 2510), "Gesamt:\t\t\t\t  600");
    EXPECT_EQ(lineAt(sheet, 2580), "Durchschnittsnote:\t\t\t  2.30\n");
    EXPECT_EQ(lineAt(sheet, 2680), "Das Abitur ist bestanden!");
}

TEST(ReportLinesTest, FiguresAreTheEvaluationOfTheSheet)
{
    const ReportFigures figures = reportFigures(passingSheet());
    // Ten points in each exam weigh fourfold, giving 5 * 40 = 200. The eight LK semesters count
    // double, 8 * 10 * 2 = 160, and the 24 GK semesters count once, 240. Together that is 600. The
    // inner parentheses keep the commas of the braces from splitting the macro arguments.
    EXPECT_EQ(figures.weightedExam, (std::array<int, 5>{40, 40, 40, 40, 40}));
    EXPECT_EQ(figures.examBlock, 200);
    EXPECT_EQ(figures.lk, (LkBlock{40, 40, 40, 40, 80, 80, 160}));
    EXPECT_EQ(figures.gkSum, 240);
    EXPECT_EQ(figures.total, 600);
    EXPECT_FLOAT_EQ(figures.grade, averageGrade(600));
}

TEST(ReportLinesTest, LongCodesAndExamFormsAreCutByCharacters)
{
    CNotenblatt sheet = freshSheet();
    sheet.row(5).setCode("ABCDEFGHIJK");
    // Eleven characters, of which ten remain. In UTF-8 the first seven take two bytes each, so the
    // expected text is 17 bytes long and a cut by bytes would lose letters.
    sheet.row(6).setCode("ÄÖÜäöüßabcd");
    sheet.row(0).setCode("Mathematiker");
    // The form has 14 characters and is cut to 12. The result reads like the presentation form but
    // keeps two tabs, so the tab is chosen by the uncut text.
    sheet.row(4).set("Eng", 0, "Präsentationen");
    EXPECT_EQ(startOf(lineAt(sheet, 800), "4.GK\tABCDEFGHIJ\t"), "4.GK\tABCDEFGHIJ\t");
    EXPECT_EQ(startOf(lineAt(sheet, 870), "5.GK\tÄÖÜäöüßabc\t"), "5.GK\tÄÖÜäöüßabc\t") << "an umlaut is one character";
    EXPECT_EQ(startOf(lineAt(sheet, 1660), "1.LK\t\tMathematik\t\t"), "1.LK\t\tMathematik\t\t");
    EXPECT_EQ(lineAt(sheet, 1940), "Präsentation\t\tEng\t\t\t\t" + kBlank) << "cut to 12, but not the one-tab form";
}

TEST(ReportLinesTest, AttestIsPrintedWhole)
{
    CNotenblatt sheet = passingSheet();
    sheet.row(passing::kSport).cell(0).setCounted(1);
    // The word has six letters and is wider than the five-character points field; it is neither
    // cut nor padded.
    sheet.row(passing::kSport).cell(0).writePoints(CHalbjahr::kAttest);
    EXPECT_EQ(lineAt(sheet, 450 + 70 * passing::kSport), "9.GK\tSport\tAttest\tx\t   10\t\t   10\t\t   10\t");
}

TEST(ReportLinesTest, OralZeroIsBlankForTheWrittenExamSubjectsOnly)
{
    CNotenblatt sheet = passingSheet();
    // The three written exam subjects treat an oral "0" as no additional exam and leave it blank,
    // while the fourth and fifth exam print it. Further down, an empty string and a single blank
    // both print as a blank field.
    sheet.oralExam = {"0", "0", "0", "0", "0"};
    EXPECT_EQ(lineAt(sheet, 1660), "1.LK\t\tDeu\t\t   10\t\t" + kBlank);
    EXPECT_EQ(lineAt(sheet, 1730), "2.LK\t\tPI\t\t   10\t\t" + kBlank);
    EXPECT_EQ(lineAt(sheet, 1800), "schftl GK\t\tMat\t\t   10\t\t" + kBlank);
    EXPECT_EQ(lineAt(sheet, 1870), "mdl GK\t\tGe\t\t\t\t    0");
    EXPECT_EQ(lineAt(sheet, 1940), "Mündlich\t\tEng\t\t\t\t    0");
    sheet.oralExam = {"7", "", " ", "", ""};
    sheet.writtenExam = {"", "15", " "};
    EXPECT_EQ(lineAt(sheet, 1660), "1.LK\t\tDeu\t\t" + kBlank + "\t\t    7");
    EXPECT_EQ(lineAt(sheet, 1730), "2.LK\t\tPI\t\t   15\t\t" + kBlank);
    EXPECT_EQ(lineAt(sheet, 1800), "schftl GK\t\tMat\t\t" + kBlank + "\t\t" + kBlank);
    EXPECT_EQ(lineAt(sheet, 1870), "mdl GK\t\tGe\t\t\t\t" + kBlank);
}

TEST(ReportLinesTest, FifthExamLineTakesOneTabOnlyAfterPraesentation)
{
    struct Case {
        const char* examForm;
        std::string line;
    };
    const Case cases[] = {
        {examform::kPresentation, "Präsentation\tEng\t\t\t\t   10"},
        {examform::kOral, "Mündlich\t\tEng\t\t\t\t   10"},
        {examform::kBLL, "BLL\t\tEng\t\t\t\t   10"},
    };
    for (const Case& c : cases) {
        CNotenblatt sheet = passingSheet();
        sheet.row(4).setExamForm(c.examForm);
        EXPECT_EQ(lineAt(sheet, 1940), c.line) << c.examForm;
    }
}

TEST(ReportLinesTest, FifthExamRowQ4MarkLooksAtItsFlagOnlyForBLL)
{
    struct Case {
        const char* examForm;
        int q4Counted;
        const char* mark;
    };
    // For BLL the Q4 mark follows the counted flag; for the other two forms x appears although the
    // flag is 0. Without the flag BLL prints a single blank as mark, not an empty string as
    // unmarked semesters do elsewhere.
    const Case cases[] = {
        {examform::kBLL, 0, " "},
        {examform::kBLL, 1, "x"},
        {examform::kOral, 0, "x"},
        {examform::kPresentation, 0, "x"},
    };
    for (const Case& c : cases) {
        CNotenblatt sheet = passingSheet();
        sheet.row(4).setExamForm(c.examForm);
        sheet.row(4).cell(3).setCounted(c.q4Counted);
        // Q1 is taken out as a contrast: its mark disappears for all forms, so the exception
        // concerns Q4 alone.
        sheet.row(4).cell(0).setCounted(0);
        EXPECT_EQ(lineAt(sheet, 730), std::string("3.GK\tEng\t   10\t\t   10\tx\t   10\tx\t   10\t") + c.mark)
            << c.examForm << " counted " << c.q4Counted;
    }
}

TEST(ReportLinesTest, SheetTextsArePrintedAsTheyStand)
{
    CNotenblatt sheet = passingSheet();
    // Percent signs and conversion letters in the stored texts must come out unchanged, which
    // would fail if a text were used as a printf format.
    sheet.admissionText = "Zugelassen zu 100% %s %d %n";
    sheet.resultText = "50% bestanden";
    sheet.className = "13%d";
    EXPECT_EQ(lineAt(sheet, 2750), "Zugelassen zu 100% %s %d %n");
    EXPECT_EQ(lineAt(sheet, 2680), "50% bestanden");
    EXPECT_EQ(lineAt(sheet, 200), "Ergebnisse für    Klasse:   13%d");
}

TEST(ReportLinesTest, NameLineDropsTrailingBlanksOnly)
{
    CNotenblatt sheet = passingSheet();
    // One blank after the fixed words plus the two leading blanks of the name give the three
    // blanks expected. With an empty name that one blank and the three before the class label make
    // four.
    sheet.studentName = "  Max Müller \t ";
    sheet.className = "FOS 13a";
    EXPECT_EQ(lineAt(sheet, 200), "Ergebnisse für   Max Müller   Klasse:   FOS 13a");
    EXPECT_EQ(reportPage(sheet, "a.zsn", "01.02.03").studentName, "  Max Müller \t ")
        << "the header shows it unchanged";
}

TEST(ReportLinesTest, RowsBelowTheEleventhGkAreNeverPrinted)
{
    CNotenblatt sheet = passingSheet();
    for (int row = 13; row < CNotenblatt::kRows; ++row)
        sheet.row(row).set("Geheim" + std::to_string(row), 0, examform::kNone);
    for (const ReportLine& line : reportLines(sheet, reportFigures(sheet))) {
        EXPECT_EQ(line.text.find("Geheim"), std::string::npos) << line.text;
        // 1360 and 1430 are 450 + 70 * 13 and 450 + 70 * 14, where the next two course rows would
        // stand if they were printed.
        EXPECT_NE(line.baseY, 1360);
        EXPECT_NE(line.baseY, 1430);
    }
}

TEST(ReportPageTest, HeaderAndFooterTexts)
{
    const ReportPage untitled = reportPage(passingSheet(), "", "14.12.26");
    EXPECT_EQ(untitled.title, "Unbenannt");
    EXPECT_EQ(untitled.pageNumber, "Seite -1-");
    EXPECT_EQ(untitled.footerText, std::string(kReportCredit) + "14.12.26");
    const std::string credit = kReportCredit;
    EXPECT_TRUE(credit.ends_with("       "));
    // size() - 8 is the eighth character from the end, the one just before the seven blanks.
    EXPECT_NE(credit[credit.size() - 8], ' ') << "the credit ends in exactly seven spaces";
    EXPECT_EQ(reportPage(passingSheet(), "Muster.zsn", "14.12.26").title, "Muster.zsn");
    EXPECT_EQ((untitled.ruleBaseYs), (std::array<int, 3>{440, 1540, 2250}));
    EXPECT_EQ(untitled.logo, (ReportRect{1800, 3000, 480, 228}));
}

TEST(ReportPageTest, PrintDateHasTwoDigitsEach)
{
    EXPECT_EQ(printDateText(14, 12, 2026), "14.12.26");
    EXPECT_EQ(printDateText(1, 2, 2003), "01.02.03");
    // Only the last two digits of the year are kept, so 2100 becomes 00.
    EXPECT_EQ(printDateText(31, 12, 2100), "31.12.00");
}

TEST(PageFactorTest, FiveRangesOfTheDrawingHeight)
{
    struct Case {
        int height;
        float factor;
    };
    // Both sides of each limit are listed: the factor changes at 3500, 4000, 7000 and 14000, and
    // from 14000 on it is 1.0 again.
    const Case cases[] = {{0, 1.0f},     {3499, 1.0f}, {3500, 1.1f},  {3999, 1.1f},  {4000, 2.05f},
                          {6999, 2.05f}, {7000, 4.0f}, {13999, 4.0f}, {14000, 1.0f}, {40000, 1.0f}};
    for (const Case& c : cases)
        EXPECT_EQ(pageFactor(c.height), c.factor) << "H " << c.height;
}

TEST(PageFactorTest, BasesAreScaledInSinglePrecisionAndTruncated)
{
    EXPECT_EQ(scaledBase(450, 2.05f), 922);
    EXPECT_EQ(scaledBase(125, 1.1f), 137);
    // 2.05f lies slightly below 2.05. The product rounds up to 6232 in single precision, whereas
    // in double precision it would stay just under and be truncated to 6231. 450 * 2.05f is about
    // 922.5 and shows that nothing is rounded up.
    EXPECT_EQ(scaledBase(3040, 2.05f), 6232);
    EXPECT_EQ(scaledBase(57, 2.05f), 116);
    EXPECT_EQ(scaledBase(2325, 1.0f), 2325);
}

} // namespace
