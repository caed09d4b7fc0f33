/*
 * Tests the grade file format by storing sheets to bytes in memory, loading them back and
 * comparing fields, evaluation results or the bytes themselves. Most of the work goes through
 * resetSheet() for a known starting point, reopened() for one store and load, and outcomeOf() for
 * what the evaluation makes of a sheet. Other tests build damaged or unusual files by splicing
 * bytes at the offsets below. They hold the loader to a firm rule: a refused file leaves the
 * target sheet as it was, while an accepted one may have retired courses converted and reported in
 * notices.
 */
#include "file/GradeFile.h"

#include "core/Evaluation.h"
#include "core/SheetEvaluation.h"
#include "core/SheetReset.h"
#include "core/SubjectCodes.h"
#include "file/ArchiveWriter.h"
#include "tests/support/ExampleSheets.h"
#include "tests/support/SheetFixtures.h"

#include <array>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace
{

// Offsets in the file of a reset sheet: five personal fields (four empty texts and one
// integer), three empty reserved texts, eight reserved integers, then rows of 8 + 64 bytes.
constexpr std::size_t kReservedOffset = 20;
// 20 for the personal fields, plus 3 * 4 for the empty reserved texts and 8 * 4 for the reserved
// integers, gives 64.
constexpr std::size_t kRowsOffset = 64;
// The code "NB" takes a 4-byte text header and two UTF-16 units, so 8 bytes; the four semesters
// share the other 64, 16 bytes each. The size holds only for rows whose code has two characters.
constexpr std::size_t kResetRowSize = 72;

// Returns a sheet by value for use in expressions; the leading :: names the global function that
// resets a sheet in place.
CNotenblatt resetSheet()
{
    CNotenblatt sheet;
    ::resetSheet(sheet);
    return sheet;
}

// What one tick of the evaluation shows for a sheet.
struct Outcome {
    SheetEvaluation verdict;
    std::array<int, 5> weighted{};
    int examBlock = 0;
    LkBlock lk{};
    int gkSum = 0;
    int total = 0;

    // Compares the verdict by passed, countedGk and messages; a member added to Outcome must be
    // added here too, or the reopening tests will not notice when it changes.
    bool operator==(const Outcome& other) const
    {
        return verdict.passed == other.verdict.passed && verdict.countedGk == other.verdict.countedGk &&
               verdict.messages == other.verdict.messages && weighted == other.weighted &&
               examBlock == other.examBlock && lk == other.lk && gkSum == other.gkSum && total == other.total;
    }
};

Outcome outcomeOf(const CNotenblatt& sheet)
{
    Outcome outcome;
    outcome.verdict = evaluateSheet(sheet);
    // The evaluation numbers the exams from 1 to 5, the array from 0, so exam 1 lands in
    // weighted[0].
    for (int i = 1; i <= 5; ++i)
        outcome.weighted[static_cast<std::size_t>(i - 1)] = weightedExamPoints(sheet, i);
    outcome.examBlock = examBlockSum(sheet);
    outcome.lk = lkBlockSums(sheet);
    outcome.gkSum = gkBlockSum(sheet);
    outcome.total = totalPoints(sheet);
    return outcome;
}

// Stores the sheet and loads the bytes into a reset sheet, so a field that was not stored would
// come back with its reset value. A failed load is reported but does not stop the test; the full
// load result is copied to load if the caller passes one.
CNotenblatt reopened(const CNotenblatt& sheet, GradeFileLoad* load = nullptr)
{
    CNotenblatt loaded = resetSheet();
    GradeFileLoad result = loadGradeFile(storeGradeFile(sheet), loaded);
    EXPECT_TRUE(result.ok) << result.error;
    if (load != nullptr)
        *load = result;
    return loaded;
}

std::string hex(const std::string& bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (char c : bytes) {
        // Where char is signed, 0xFF would be negative and the shift would give a negative index.
        // As an unsigned byte it splits into 15 and 15 and prints as FF.
        const auto b = static_cast<unsigned char>(c);
        if (!out.empty())
            out += ' ';
        out += digits[b >> 4];
        out += digits[b & 0xF];
    }
    return out;
}

TEST(GradeFileTest, ResetSheetWritesTheKnownFile)
{
    const std::string file = storeGradeFile(resetSheet());
    EXPECT_EQ(file.size(), 1566u);
    // Three empty texts, each a UTF-16 marker FF FE FF with length 00, followed by a 4-byte
    // integer 0.
    EXPECT_EQ(hex(file.substr(0, 16)), "FF FE FF 00 FF FE FF 00 FF FE FF 00 00 00 00 00");
    // The last text is "false": marker, length 05 and five little-endian units, 4 + 10 = 14 bytes.
    EXPECT_EQ(hex(file.substr(file.size() - 14)), "FF FE FF 05 66 00 61 00 6C 00 73 00 65 00");
}

// Counts characters as UTF-16 units, not as UTF-8 bytes: "Jörg Weiß" is 11 bytes in the source
// string but 9 units in the file, so it adds 18 bytes. The texts are short enough for a one-byte
// length, so the text header does not grow with them.
TEST(GradeFileTest, EachCharacterAddsTwoBytes)
{
    const struct {
        const char* name;
        std::function<void(CNotenblatt&)> change;
        std::size_t characters;
    } cases[] = {
        {"name with umlaut and sharp s", [](CNotenblatt& s) { s.studentName = "Jörg Weiß"; }, 9},
        {"class", [](CNotenblatt& s) { s.className = "BG 13a"; }, 6},
        {"remarks with a line break", [](CNotenblatt& s) { s.remarks = "ab\r\ncdef"; }, 8},
        {"admission", [](CNotenblatt& s) { s.admissionText = "zugelassen"; }, 10},
        {"a code one longer than NB", [](CNotenblatt& s) { s.row(7).setCode("Deu"); }, 1},
    };
    const std::size_t resetSize = storeGradeFile(resetSheet()).size();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CNotenblatt sheet = resetSheet();
        c.change(sheet);
        EXPECT_EQ(storeGradeFile(sheet).size(), resetSize + 2 * c.characters);
    }
}

TEST(GradeFileTest, StoreThenLoadGivesBackEveryStoredField)
{
    for (const CNotenblatt& sheet : {annaBergerPassed(), benSchmidtFailed()}) {
        SCOPED_TRACE(sheet.studentName);
        CNotenblatt original = sheet;
        // A reset sheet has no admission text, so losing this one on the way would make the
        // whole-sheet comparison fail.
        original.admissionText = "zur Prüfung zugelassen";
        original.coursesUnlocked = 1;
        EXPECT_EQ(reopened(original), original);
    }
}

TEST(GradeFileTest, ReopeningGivesTheSameEvaluation)
{
    CNotenblatt bllInGk = passingSheet();
    bllInGk.row(4).setExamForm(examform::kBLL);
    CNotenblatt bllInLk = passingSheet();
    // The copy replaces the whole row, so it has to come before the changes below. Row 4 then
    // repeats the second LK as a BLL, a case in which loading clears the counted flags; they are
    // cleared here too, so that both sides of the comparison start alike.
    bllInLk.row(4) = bllInLk.row(1);
    bllInLk.row(4).setLkFlag(0);
    bllInLk.row(4).setExamForm(examform::kBLL);
    bllInLk.row(4).setAllCounted(0);
    CNotenblatt withAttest = passingSheet();
    withAttest.row(passing::kSport).cell(1).writePoints(CHalbjahr::kAttest);
    withAttest.row(passing::kSport).cell(1).setCounted(1);
    CNotenblatt unlockedWithHiddenPoints = passingSheet();
    unlockedWithHiddenPoints.coursesUnlocked = 1;
    // Puts points into a semester of the row that is not offered, while the courses are unlocked;
    // storing and loading must not bring them into the evaluation.
    unlockedWithHiddenPoints.row(passing::kDLit).cell(0).setPointsText("4");

    const std::pair<const char*, CNotenblatt> cases[] = {
        {"reset", resetSheet()},
        {"passing", passingSheet()},
        {"Anna Berger", annaBergerPassed()},
        {"Ben Schmidt", benSchmidtFailed()},
        {"Clara Weiß", claraWeissRetiredCourse()},
        {"BLL in a GK", bllInGk},
        {"BLL in an LK", bllInLk},
        {"Attest counted", withAttest},
        {"points in a semester that is not offered", unlockedWithHiddenPoints},
    };
    for (const auto& [name, sheet] : cases) {
        SCOPED_TRACE(name);
        const CNotenblatt once = reopened(sheet);
        EXPECT_EQ(outcomeOf(once), outcomeOf(sheet));
        // A second round trip shows that what loading changes the first time, such as a retired
        // course, is not changed again the next time.
        EXPECT_EQ(outcomeOf(reopened(once)), outcomeOf(sheet));
    }
}

TEST(GradeFileTest, ExampleVerdicts)
{
    EXPECT_TRUE(outcomeOf(reopened(annaBergerPassed())).verdict.passed);
    const Outcome ben = outcomeOf(reopened(benSchmidtFailed()));
    EXPECT_FALSE(ben.verdict.passed);
    EXPECT_EQ(ben.verdict.messages, std::vector<std::string>{"Eine LK Prüfung muss über 5 Punkten sein !"});
    EXPECT_TRUE(outcomeOf(reopened(claraWeissRetiredCourse())).verdict.passed);
}

// SzeIn becomes D.Lit and its entries move one semester later: the 7 from cell 1 goes to cell 2
// and the 9 from cell 2 to cell 3, and the tick on cell 1 moves to cell 2. Cell 1 keeps its text
// "7" but is neither offered nor counted, so the 7 appears twice and counts once.
TEST(GradeFileTest, SzeInMovesPointsAndTicksOneSemesterOn)
{
    CNotenblatt sheet = resetSheet();
    sheet.row(9).setCode(code::kSzeIn);
    sheet.row(9).cell(1).writePoints(7);
    sheet.row(9).cell(2).writePoints(9);
    sheet.row(9).cell(1).setCounted(1);

    GradeFileLoad load;
    // Copies the row, because the sheet returned by reopened() is gone after this statement.
    const CFach row = reopened(sheet, &load).row(9);
    EXPECT_EQ(row.code(), "D.Lit");
    const std::array<int, 4> offered{0, 0, 1, 1};
    const std::array<int, 4> counted{0, 0, 1, 0};
    const std::array<const char*, 4> points{" ", "7", "7", "9"};
    for (int q = 0; q < 4; ++q) {
        SCOPED_TRACE(q);
        EXPECT_EQ(row.cell(q).offered(), offered[static_cast<std::size_t>(q)]);
        EXPECT_EQ(row.cell(q).counted(), counted[static_cast<std::size_t>(q)]);
        EXPECT_EQ(row.cell(q).pointsText(), points[static_cast<std::size_t>(q)]);
    }
    EXPECT_EQ(load.notices, std::vector<std::string>{"Der Kurs wurde von SZENISCHES_INTERPRTIEREN auf DEUTSCHZUSATZ "
                                                     "gesetz, da zukuenftig nur mit DEUTSCHZUSATZ gearbeitet wird!"});
}

TEST(GradeFileTest, PassingSheetWithSzeInBlockStillPasses)
{
    const CNotenblatt saved = claraWeissRetiredCourse();
    const Outcome before = outcomeOf(saved);
    ASSERT_TRUE(before.verdict.passed);

    const CNotenblatt loaded = reopened(saved);
    const int row = loaded.rowOf(code::kDLit);
    // Stops here if the converted course is not in row 11, since the cell checks below would then
    // look at some other row.
    ASSERT_EQ(row, 11);
    EXPECT_EQ(loaded.row(row).cell(1).counted(), 0) << "the former Q2 is hidden and must not be summed";
    EXPECT_EQ(loaded.row(row).cell(2).counted(), 1);
    EXPECT_EQ(loaded.row(row).cell(3).counted(), 1);
    const Outcome after = outcomeOf(loaded);
    EXPECT_TRUE(after.verdict.passed);
    // The same points are summed before and after, only from cells one semester later. A tick left
    // on cell 1 would add its points a second time.
    EXPECT_EQ(after.gkSum, before.gkSum);
    EXPECT_EQ(after.total, before.total);
}

// Unlike SzeIn, these two courses keep their points where they are, 10 to 13 in cells 0 to 3. Only
// the first two semesters lose their offered and counted flags.
TEST(GradeFileTest, SchZAndBewTBecomeDLitWithoutEarlySemesters)
{
    for (const char* retired : {code::kSchZ, code::kBewT}) {
        SCOPED_TRACE(retired);
        CNotenblatt sheet = resetSheet();
        CFach& row = sheet.row(8);
        row.setCode(retired);
        for (int q = 0; q < 4; ++q) {
            // The flags are written after setCode, so that the values under test are these and not
            // any that come with the code.
            row.cell(q).setOffered(1);
            row.cell(q).writePoints(10 + q);
            row.cell(q).setCounted(1);
        }
        // One late semester goes in without a tick, to show that the conversion keeps the stored
        // tick and does not set it: cell 2 comes back as 0, cell 3 as 1.
        row.cell(2).setCounted(0);

        const CFach loaded = reopened(sheet).row(8);
        EXPECT_EQ(loaded.code(), "D.Lit");
        const std::array<int, 4> offered{0, 0, 1, 1};
        const std::array<int, 4> counted{0, 0, 0, 1};
        const std::array<const char*, 4> points{"10", "11", "12", "13"};
        for (int q = 0; q < 4; ++q) {
            SCOPED_TRACE(q);
            EXPECT_EQ(loaded.cell(q).offered(), offered[static_cast<std::size_t>(q)]);
            EXPECT_EQ(loaded.cell(q).counted(), counted[static_cast<std::size_t>(q)]);
            EXPECT_EQ(loaded.cell(q).pointsText(), points[static_cast<std::size_t>(q)]);
        }
    }
}

TEST(GradeFileTest, TwoRetiredRowsGiveTwoNoticesInRowOrder)
{
    CNotenblatt sheet = resetSheet();
    sheet.row(6).setCode(code::kBewT);
    sheet.row(13).setCode(code::kSchZ);
    GradeFileLoad load;
    reopened(sheet, &load);
    // Stops on a wrong count, because the lines below index both notices.
    ASSERT_EQ(load.notices.size(), 2u);
    EXPECT_NE(load.notices[0].find("BEWERBUNGSTRAINING"), std::string::npos);
    EXPECT_NE(load.notices[1].find("SCHUELERZEITUNG"), std::string::npos);
}

// Clearing needs two things at once: the form is BLL and the code in row 4 equals that of row 0 or
// row 1. Deu and PI with a fifth exam in PI as BLL is cleared; the same subjects with
// "Präsentation" keep their flags, and so does Ge as BLL. The exam form itself survives in each
// case.
TEST(GradeFileTest, BllAdjustsRowFourOnlyWhenItRepeatsAnLk)
{
    const struct {
        const char* lk1;
        const char* lk2;
        const char* fifth;
        const char* form;
        bool cleared;
    } cases[] = {
        {"Deu", "PI", "PI", "BLL", true},           {"Mat", "ET", "Mat", "BLL", true},
        {"Deu", "PI", "Eng", "BLL", false},         {"Deu", "PI", "Ethik", "BLL", false},
        {"Deu", "PI", "GMT", "BLL", false},         {"Deu", "PI", "Ge", "BLL", false},
        {"Deu", "PI", "PI", "Präsentation", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.fifth) + " " + c.form);
        CNotenblatt sheet = resetSheet();
        sheet.row(0).set(c.lk1, 1, examform::kWritten);
        sheet.row(1).set(c.lk2, 1, examform::kWritten);
        sheet.row(4).set(c.fifth, 0, c.form);
        // Sets mandatory in all four cells, so that a flag cleared by loading can be told from one
        // that was never set.
        for (CHalbjahr& cell : sheet.row(4).cells())
            cell.setMandatory(1);

        const CFach row = reopened(sheet).row(4);
        EXPECT_EQ(row.examForm(), c.form);
        EXPECT_EQ(row.cell(0).mandatory(), c.cleared ? 0 : 1);
        for (const CHalbjahr& cell : row.cells())
            EXPECT_EQ(cell.counted(), c.cleared ? 0 : 1);
    }
}

TEST(GradeFileTest, FifthExamFormSetsTheLabel)
{
    const std::pair<const char*, const char*> cases[] = {
        {"BLL", "(BLL)"}, {"Mündlich", "(mdl)"}, {"Präsentation", "(präsi)"}, {"false", "(alt)"}, {"xyz", "(alt)"}};
    for (const auto& [form, label] : cases) {
        SCOPED_TRACE(form);
        CNotenblatt sheet = resetSheet();
        sheet.row(4).setExamForm(form);
        CNotenblatt loaded = resetSheet();
        // A label no form produces, put in before loading. The forms "false" and "xyz" must leave
        // it standing, while the three known forms replace it; reopened() cannot be used because
        // it starts from a reset sheet.
        loaded.fifthExamLabel = "(alt)";
        ASSERT_TRUE(loadGradeFile(storeGradeFile(sheet), loaded).ok);
        EXPECT_EQ(loaded.fifthExamLabel, label);
    }
}

// Rows 0 to 4 are the five exam rows, and the first two are the LK rows. The forms are compared
// letter by letter, so the strings here must match the stored spelling exactly.
TEST(GradeFileTest, LoadMarksTheExamRows)
{
    const CNotenblatt loaded = reopened(resetSheet());
    const std::array<const char*, 5> forms{"Schrftlich", "Schrftlich", "Schrftlich", "Mündlich", "false"};
    const std::array<int, 5> lk{1, 1, 0, 0, 0};
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(loaded.row(r).examForm(), forms[static_cast<std::size_t>(r)]);
        EXPECT_EQ(loaded.row(r).lkFlag(), lk[static_cast<std::size_t>(r)]);
    }
}

TEST(GradeFileTest, StoredFlagsOverrideThoseOfTheCode)
{
    CNotenblatt sheet = resetSheet();
    sheet.row(5).setCode("Eng");
    // Changed after setCode, so the file holds flags that differ from those set along with the
    // code; loading must apply the stored flags last.
    sheet.row(5).cell(2).setMandatory(0);
    sheet.row(5).cell(2).setCounted(0);
    sheet.row(5).cell(3).setOffered(0);
    sheet.row(6).setCode("Unbekannt");
    const CNotenblatt loaded = reopened(sheet);
    EXPECT_EQ(loaded.row(5).cell(2).mandatory(), 0);
    EXPECT_EQ(loaded.row(5).cell(2).counted(), 0);
    EXPECT_EQ(loaded.row(5).cell(3).offered(), 0);
    EXPECT_EQ(loaded.row(6).code(), "Unbekannt") << "a code no rule knows is loaded as it stands";
}

TEST(GradeFileTest, UnknownPointsValueLeavesTheText)
{
    std::string file = storeGradeFile(resetSheet());
    // Row 0 "NB" is offered by nothing; offer Q1 and store the points 17.
    const std::size_t q1 = kRowsOffset + 8;
    // Integers are little-endian, so writing the lowest byte is enough for small values. The
    // semester starts at 64 + 8 = 72 with its offered flag, and its points follow at 76.
    file[q1] = 1;
    file[q1 + 4] = 17;
    CNotenblatt loaded = resetSheet();
    // A text set beforehand makes it visible that the value 17 writes nothing, neither a number
    // nor a blank.
    loaded.row(0).cell(0).setPointsText("9");
    ASSERT_TRUE(loadGradeFile(file, loaded).ok);
    EXPECT_EQ(loaded.row(0).cell(0).offered(), 1);
    EXPECT_EQ(loaded.row(0).cell(0).pointsText(), "9");
}

TEST(GradeFileTest, ReservedFieldsAreIgnoredAndWrittenBackEmpty)
{
    const std::string clean = storeGradeFile(annaBergerPassed());
    // The personal fields of Anna's file end where her remarks end.
    ArchiveWriter personal;
    // Must repeat the order and values of Anna's personal fields exactly, since the length of
    // these bytes decides where the file is cut.
    personal.writeText("Anna Berger");
    personal.writeText("BG 13a");
    personal.writeText("");
    personal.writeInt32(0);
    personal.writeText(annaBergerPassed().remarks);
    const std::size_t reserved = personal.bytes().size();

    ArchiveWriter filled;
    filled.writeText("alt");
    filled.writeText("Feld");
    filled.writeText("xyz");
    for (int i = 1; i <= 8; ++i)
        filled.writeInt32(i * 1000);
    // Swaps the 12 + 32 = 44 empty reserved bytes for 64 filled ones: texts of 10, 12 and 10 bytes
    // and eight integers. The rows then start 20 bytes later, so loading works only if the reader
    // follows the text lengths and not fixed offsets.
    const std::string file = clean.substr(0, reserved) + filled.bytes() + clean.substr(reserved + 12 + 32);

    CNotenblatt loaded = resetSheet();
    ASSERT_TRUE(loadGradeFile(file, loaded).ok);
    EXPECT_EQ(loaded, annaBergerPassed());
    // Equal bytes show that the filled values were dropped on loading and not carried into the
    // next save.
    EXPECT_EQ(storeGradeFile(loaded), clean);
}

TEST(GradeFileTest, ReadsASingleByteName)
{
    const std::string utf16 = storeGradeFile(resetSheet());
    // A text without the UTF-16 marker: length byte 6, then six single-byte characters in which FC
    // is ü. These 7 bytes replace the 4 of the empty name.
    const std::string file = std::string("\x06J\xFCrgen", 7) + utf16.substr(4);
    CNotenblatt loaded = resetSheet();
    ASSERT_TRUE(loadGradeFile(file, loaded).ok);
    EXPECT_EQ(loaded.studentName, "Jürgen");
    // Six characters at two bytes each are the 12 extra bytes, because the header is again as long
    // as that of the empty name.
    EXPECT_EQ(storeGradeFile(loaded).size(), utf16.size() + 12) << "written back as UTF-16";
}

// An empty file counts as a successful load with emptyFile set, not as a damaged one. The target
// starts as a filled sheet, so the test also proves that the old contents are cleared.
TEST(GradeFileTest, ZeroByteFileGivesTheResetSheet)
{
    CNotenblatt sheet = annaBergerPassed();
    const GradeFileLoad load = loadGradeFile("", sheet);
    EXPECT_TRUE(load.ok);
    EXPECT_TRUE(load.emptyFile);
    EXPECT_TRUE(load.notices.empty());
    EXPECT_EQ(storeGradeFile(sheet), storeGradeFile(resetSheet()));
    EXPECT_TRUE(sheet.remarks.empty()) << "the previous student's remarks stay with the previous student";
}

TEST(GradeFileTest, FileCutInsideRowElevenIsRefused)
{
    const std::string file = storeGradeFile(resetSheet());
    // 64 + 11 * 72 + 30 = 886 bytes. Rows 0 to 10 are whole; of row 11 the code and 22 bytes of
    // its integers remain, so the cut falls inside the sixth integer.
    const std::string cut = file.substr(0, kRowsOffset + 11 * kResetRowSize + 30);
    CNotenblatt sheet = annaBergerPassed();
    const GradeFileLoad load = loadGradeFile(cut, sheet);
    EXPECT_FALSE(load.ok);
    EXPECT_EQ(load.error, "Unerwartetes Dateiformat.");
    EXPECT_EQ(sheet, annaBergerPassed()) << "a refused file leaves the sheet as it was";
}

// Uses a sheet with a retired course, so that a cut after that row shows whether a notice escapes
// from a load that fails later.
TEST(GradeFileTest, EveryCutOfAFileIsRefusedAndChangesNothing)
{
    const std::string file = storeGradeFile(claraWeissRetiredCourse());
    const CNotenblatt before = benSchmidtFailed();
    // Starts at 1 because a file of zero bytes is accepted. ASSERT ends the loop at the first
    // wrong size and so avoids a report for each one after it.
    for (std::size_t size = 1; size < file.size(); ++size) {
        CNotenblatt sheet = before;
        const GradeFileLoad load = loadGradeFile(std::string_view(file).substr(0, size), sheet);
        ASSERT_FALSE(load.ok) << size;
        ASSERT_EQ(load.error, kUnexpectedFormatText) << size;
        ASSERT_TRUE(load.notices.empty()) << size;
        ASSERT_EQ(sheet, before) << size;
    }
}

// A complete file must also end where its last field ends. Extra bytes are refused even if they
// would be readable by themselves, such as an empty text or another whole grade file.
TEST(GradeFileTest, BytesAfterTheLastFieldAreRefusedAndChangeNothing)
{
    const std::string file = storeGradeFile(annaBergerPassed());
    const struct {
        const char* name;
        std::string file;
    } cases[] = {
        {"one zero byte", file + std::string(1, '\0')},
        {"a line break", file + "\n"},
        {"a second student", file + storeGradeFile(benSchmidtFailed())},
        {"an empty text", file + storeGradeFile(resetSheet()).substr(0, 4)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CNotenblatt sheet = benSchmidtFailed();
        const GradeFileLoad load = loadGradeFile(c.file, sheet);
        EXPECT_FALSE(load.ok);
        EXPECT_EQ(load.error, kUnexpectedFormatText);
        EXPECT_EQ(sheet, benSchmidtFailed());
    }
}

TEST(GradeFileTest, DamagedLengthsGiveTheirMessages)
{
    const std::string clean = storeGradeFile(resetSheet());
    // After the UTF-16 marker, a length of all FF bytes means that a wider one follows: first one
    // byte, then two, then four, then the eight-byte value, whose sixth byte 01 makes it 2^40. The
    // explicit sizes are needed because the second literal contains zero bytes, at which a plain
    // conversion would stop.
    const std::string huge64 = std::string("\xFF\xFE\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 10) +
                               std::string("\x00\x00\x00\x00\x00\x01\x00\x00", 8);
    // The four-byte length is FF FF FF 7F, so 2^31 - 1, and no wider length follows.
    const std::string huge32 = std::string("\xFF\xFE\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x7F", 10);
    const struct {
        const char* name;
        std::string file;
        const char* error;
    } cases[] = {
        {"name of 2^40 units", huge64 + clean.substr(4), kOpenFailedText},
        {"name of 2^31 - 1 units", huge32 + clean.substr(4), kUnexpectedFormatText},
        {"reserved text of 2^40 units", clean.substr(0, kReservedOffset) + huge64 + clean.substr(kReservedOffset + 4),
         kOpenFailedText},
        {"row code of 2^31 - 1 units", clean.substr(0, kRowsOffset + 5 * kResetRowSize) + huge32,
         kUnexpectedFormatText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CNotenblatt sheet = resetSheet();
        const GradeFileLoad load = loadGradeFile(c.file, sheet);
        EXPECT_FALSE(load.ok);
        EXPECT_EQ(load.error, c.error);
    }
}

} // namespace

namespace
{

// Reads the raw bytes of a file from the folder named by ZENSIO_ERRORS_DIR, which must be defined
// when compiling. If the file cannot be opened, the result is an empty string; loading that would
// succeed, so the calling test then fails on its ok check as well.
std::string readFixture(const std::string& name)
{
    std::ifstream in(std::string(ZENSIO_ERRORS_DIR) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Repeats the cut and the oversized lengths with files from disk, and also checks that both kinds
// of error leave a filled sheet unchanged.
TEST(GradeFileTest, BrokenFilesGiveTheirMessages)
{
    const std::pair<const char*, const char*> cases[] = {
        {"abgeschnitten-in-zeile-11.zsn", kUnexpectedFormatText},
        {"laenge-2-hoch-31.zsn", kUnexpectedFormatText},
        {"laenge-2-hoch-40.zsn", kOpenFailedText},
    };
    for (const auto& [name, error] : cases) {
        SCOPED_TRACE(name);
        CNotenblatt sheet = annaBergerPassed();
        const GradeFileLoad load = loadGradeFile(readFixture(name), sheet);
        EXPECT_FALSE(load.ok);
        EXPECT_EQ(load.error, error);
        EXPECT_EQ(sheet, annaBergerPassed());
    }
}

} // namespace
