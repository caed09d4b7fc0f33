/*
 * Runs the dialog for simplified entry on a prepared sheet, types into its fields by control id
 * and compares the sheet afterwards. The dialog shows one column for a subject or group of
 * subjects and one set of fields for each semester. A semester's fields take typing only while its
 * box is ticked, and OK writes back only ticked semesters. As the command blocks while the dialog
 * is open, the work inside is handed to runEntry() as a function that must close the dialog
 * itself. Most expected values rest on passingSheet(), whose cells used here start at 10 points.
 */
#include "core/SubjectCodes.h"
#include "tests/support/SheetFixtures.h"
#include "tests/support/qttest/QtTestProgram.h"
#include "tests/ui/support/GuiTestBase.h"
#include "tests/ui/support/ModalDialogDriver.h"
#include "ui/Commands.h"
#include "ui/FormControls.h"
#include "ui/VereinfNoteneingDlg.h"
#include "uikit/DropDownList.h"
#include "uikit/GreyedLook.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

// The simplified grade entry of command 32786, driven through the dialog's own fields.
class SimplifiedEntryTest : public GuiTestBase
{
    Q_OBJECT
private slots:
    void refusedBeforeACourseSelection();
    void dialogShowsTheSheetByColumns();
    void onlyTheSportColumnTakesLetters();
    void additionalColumnShowsTheFieldsOfItsCode_data();
    void additionalColumnShowsTheFieldsOfItsCode();
    void typedEntriesOfATickedSemester_data();
    void typedEntriesOfATickedSemester();
    void nothingTickedChangesNoCell();
    void cancelTransfersNothing();
    void aSingleSpaceIsNotTransferred();
    void cellsNotOfferedTakeOnlyAttest();
    void onlyTickedSemestersAreWritten();
    void untickedSemestersAreGreyedUntilTicked();
    void subjectsNotOnTheSheetAreIgnored();
    void attestIsShownAsAAndWrittenBack();
    void scienceColumnShowsTheLaterOfPhyAndBio_data();
    void scienceColumnShowsTheLaterOfPhyAndBio();
    void headingsShowTheLongestCodesWhole();

private:
    using Action = std::function<void(CVereinfNoteneingDlg&)>;
    // Runs the command on the loaded sheet and lets the action work in its dialog.
    void runEntry(const Action& action);
};

namespace
{

constexpr int kOk = 1;
constexpr int kCancel = 2;
constexpr int kSemesterBox = 1088; // "Q1"; "Q2" to "Q4" follow
// Control ids of single entry fields, named by column and semester. Deu goes up by 13 for each
// semester (1092, 1105, 1118, 1131), but Franz has 1155 and 1154 beside 1121 and 1134. The ids are
// therefore written out and not calculated.
constexpr int kDeuQ1 = 1092, kDeuQ2 = 1105, kMatQ1 = 1099, kMatQ2 = 1112, kPhyQ1 = 1100, kReliQ4 = 1137;
constexpr int kSportQ1 = 1104, kSportQ2 = 1117, kSportQ4 = 1143, kFranzQ3 = 1121;
// Row of the sheet that takes the second science subject. Despite the name it holds Phy in one of
// the data rows below.
constexpr int kBio = 12;

// The result is null when the dialog has no such control. text() allows for that, while type()
// expects an existing field.
QLineEdit* field(CVereinfNoteneingDlg& dialog, int id)
{
    return dialog.control<QLineEdit>(id);
}

// A missing field gives a marker such as "<no field 1101>", so that the comparison fails with the
// id in its output instead of crashing on a null pointer.
QString text(CVereinfNoteneingDlg& dialog, int id)
{
    QLineEdit* edit = field(dialog, id);
    return edit != nullptr ? edit->text() : QStringLiteral("<no field %1>").arg(id);
}

// Replaces a field's text as the user does: select everything, then type (or delete).
void type(CVereinfNoteneingDlg& dialog, int id, const QString& typed)
{
    // The text goes in as key presses, because setText() would bypass the filtering of keys that
    // some tests are about. The field must be enabled, so its semester has to be ticked first.
    QLineEdit* edit = field(dialog, id);
    edit->setFocus();
    edit->selectAll();
    // An empty string would send no key at all, so the selected text is deleted with Backspace.
    if (typed.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        QTest::keyClicks(edit, typed);
}

// q counts from 0, so 2 clicks control 1090, the box for Q3. This is a click and not a setter: a
// second call unticks the box again, which several tests rely on.
void tickSemester(CVereinfNoteneingDlg& dialog, int q)
{
    dialog.control<QCheckBox>(kSemesterBox + q)->click();
}

void press(CVereinfNoteneingDlg& dialog, int button)
{
    dialog.control<QPushButton>(button)->click();
}

// Gives the text stored in the cell. That lets tests tell a blank " " from "0" and "Attest", which
// a number could not do.
std::string points(const CNotenblatt& sheet, int row, int q)
{
    return sheet.row(row).cell(q).pointsText();
}

} // namespace

// Returns only after the dialog is closed, so callers can look at the sheet straight away. Calling
// it twice in one test is fine, as each run opens a new dialog.
void SimplifiedEntryTest::runEntry(const Action& action)
{
    // The driver has to exist before the command starts, since the command does not return while
    // the dialog is open. Capturing the action by reference works because the driver does not
    // outlive this call.
    ModalDialogDriver driver([&action](QDialog& dialog) {
        auto* entry = qobject_cast<CVereinfNoteneingDlg*>(&dialog);
        // A failure here leaves only the lambda, so the action is skipped for a dialog of another
        // kind.
        QVERIFY(entry != nullptr);
        action(*entry);
    });
    QVERIFY(triggerCommand(command::kSimplifiedEntry));
    QVERIFY(driver.acted());
    QVERIFY2(driver.closedByAction(), "the dialog was left open");
    // The dialog serves one use only.
    QVERIFY(frame()->findChildren<CVereinfNoteneingDlg*>().isEmpty());
    // Entries that are skipped, such as 99 points, are dropped silently: no message box may have
    // appeared since the test began.
    QCOMPARE(messageBoxes().count(), 0);
}

void SimplifiedEntryTest::refusedBeforeACourseSelection()
{
    // No sheet is loaded, so the command must stop before the dialog. The empty action is there
    // only so that acted() can tell whether a dialog came up.
    ModalDialogDriver driver([](QDialog&) {});
    QVERIFY(triggerCommand(command::kSimplifiedEntry));
    QVERIFY(!driver.acted());
    QCOMPARE(messageBoxes().count(), 1);
    const auto& box = messageBoxes().last();
    QCOMPARE(box.request.text, QStringLiteral("Bitte erst Prüfungsfächer wählen."));
    QCOMPARE(box.request.caption, QStringLiteral("Error"));
    QCOMPARE(box.request.icon, MessageIcon::Error);
    QCOMPARE(box.request.buttons, MessageButtons::Ok);
    // The main window must own the box, so that it opens in front of it and blocks it.
    QCOMPARE(box.owner.data(), static_cast<QWidget*>(frame()));
}

void SimplifiedEntryTest::dialogShowsTheSheetByColumns()
{
    CNotenblatt sheet = passingSheet();
    // One cell differs from the others, so a mix-up of Q1 and Q2 in the Deu column would show as
    // 10 and 13 swapped.
    sheet.row(0).cell(1).setPointsText("13");
    loadSheet(sheet);
    runEntry([](CVereinfNoteneingDlg& dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Vereinfachte Noteneingabe"));
        // The id of each heading with its expected text. Franz has its heading although the
        // subject is not on the sheet; only its entry fields are empty.
        const std::pair<int, const char*> headings[] = {
            {1093, "Deu"},   {1106, "D.Lit"}, {1108, "Eng"},  {1128, "Franz"}, {1141, "PoWi"},
            {1144, "Ge"},    {1145, "Reli"},  {1146, "Mat"},  {1147, "Phy"},   {1148, "PI"},
            {1149, "TW-Er"}, {1150, "TL"},    {1151, "Sport"}};
        for (const auto& [id, code] : headings) {
            QCOMPARE(text(dialog, id), QString::fromLatin1(code));
            QVERIFY(field(dialog, id)->isReadOnly());
            QCOMPARE(field(dialog, id)->alignment(), Qt::AlignCenter);
        }
        QCOMPARE(text(dialog, kDeuQ1), QStringLiteral("10"));
        QCOMPARE(text(dialog, kDeuQ2), QStringLiteral("13"));
        QCOMPARE(field(dialog, kDeuQ2)->alignment(), Qt::AlignCenter);
        QCOMPARE(text(dialog, 1101), QStringLiteral("10")); // PI, Q1
        QCOMPARE(text(dialog, 1119), QStringLiteral("10")); // D.Lit, Q3
        QCOMPARE(text(dialog, 1102), QStringLiteral("10")); // TW-Er, Q1
        // No French on the sheet: its fields stay empty.
        for (int id : {1155, 1154, 1121, 1134})
            QCOMPARE(text(dialog, id), QString());
        QVERIFY(!field(dialog, 1115)->isEnabled());
        for (int q = 0; q < 4; ++q) {
            auto* box = dialog.control<QCheckBox>(kSemesterBox + q);
            QCOMPARE(box->text(), QStringLiteral("Q%1").arg(q + 1));
            QVERIFY(!box->isChecked());
        }
        QVERIFY(dialog.control<QPushButton>(kOk)->isDefault());
        QCOMPARE(dialog.control<QPushButton>(kCancel)->text(), QStringLiteral("Abbrechen"));
        QVERIFY(!dialog.firstExchange());
        press(dialog, kCancel);
    });
}

void SimplifiedEntryTest::onlyTheSportColumnTakesLetters()
{
    loadSheet(passingSheet());
    runEntry([](CVereinfNoteneingDlg& dialog) {
        tickSemester(dialog, 0);
        // The refused characters are dropped one by one, not the whole entry: of "a1 -b2" the
        // digits "1" and "2" remain. Sport has to let letters through, because "A" stands for
        // "Attest" there.
        type(dialog, kDeuQ1, QStringLiteral("a1 -b2"));
        QCOMPARE(text(dialog, kDeuQ1), QStringLiteral("12"));
        type(dialog, kSportQ1, QStringLiteral("a1 -b2"));
        QCOMPARE(text(dialog, kSportQ1), QStringLiteral("a1 -b2"));
        press(dialog, kCancel);
    });
}

// The additional column hides the fields of semesters its code does not cover: D.Lit has no field
// for Q2, while TW-Pr has none for Q3 and Q4.
void SimplifiedEntryTest::additionalColumnShowsTheFieldsOfItsCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("q2");
    QTest::addColumn<bool>("q3");
    QTest::addColumn<bool>("q4");
    QTest::addRow("D.Lit") << "D.Lit" << false << true << true;
    QTest::addRow("SchZ") << "SchZ" << false << true << true;
    QTest::addRow("BewT") << "BewT" << false << true << true;
    QTest::addRow("Sze.In") << "Sze.In" << true << true << false;
    QTest::addRow("TW-Pr") << "TW-Pr" << true << false << false;
}

void SimplifiedEntryTest::additionalColumnShowsTheFieldsOfItsCode()
{
    QFETCH(QString, code);
    QFETCH(bool, q2);
    QFETCH(bool, q3);
    QFETCH(bool, q4);
    CNotenblatt sheet = passingSheet();
    // Only the code in the row changes, so the differences in visible fields come from the code
    // alone.
    sheet.row(passing::kDLit).setCode(code.toStdString());
    loadSheet(sheet);
    runEntry([&](CVereinfNoteneingDlg& dialog) {
        QCOMPARE(text(dialog, 1106), code);
        // isVisible() gives a useful answer only while the dialog is on screen, so these checks
        // have to run inside the action.
        QCOMPARE(field(dialog, 1156)->isVisible(), q2);
        QCOMPARE(field(dialog, 1119)->isVisible(), q3);
        QCOMPARE(field(dialog, 1132)->isVisible(), q4);
        press(dialog, kCancel);
    });
}

// Field, typed text, then the row and semester of the cell concerned and what it must hold after
// OK. Cells start at "10", so an expected "10" means that the entry was not transferred.
void SimplifiedEntryTest::typedEntriesOfATickedSemester_data()
{
    QTest::addColumn<int>("fieldId");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("q");
    QTest::addColumn<QString>("expected");
    QTest::addRow("a number") << kDeuQ1 << "7" << 0 << 0 << "7";
    QTest::addRow("zero") << kDeuQ1 << "0" << 0 << 0 << "0";
    QTest::addRow("emptied field is not transferred") << kDeuQ1 << "" << 0 << 0 << "10";
    QTest::addRow("blanks only are not transferred") << kDeuQ1 << "   " << 0 << 0 << "10";
    QTest::addRow("emptied Sport field is not transferred") << kSportQ1 << "" << passing::kSport << 0 << "10";
    // 16 depends on the column: here it is out of range and skipped, while in Sport it is read as
    // "Attest".
    QTest::addRow("16 outside Sport is skipped") << kDeuQ1 << "16" << 0 << 0 << "10";
    QTest::addRow("above 15 is skipped") << kDeuQ1 << "99" << 0 << 0 << "10";
    QTest::addRow("Sport A") << kSportQ1 << "A" << passing::kSport << 0 << "Attest";
    QTest::addRow("Sport a") << kSportQ1 << "a" << passing::kSport << 0 << "Attest";
    QTest::addRow("Sport 16") << kSportQ1 << "16" << passing::kSport << 0 << "Attest";
    // Text that is neither "A" nor "a" is not skipped in Sport but read as 0, unlike an emptied
    // field, which leaves the cell alone.
    QTest::addRow("Sport other text reads 0") << kSportQ1 << "x" << passing::kSport << 0 << "0";
    QTest::addRow("Sport Attest spelt out reads 0") << kSportQ1 << "Attest" << passing::kSport << 0 << "0";
    QTest::addRow("Sport number") << kSportQ1 << "5" << passing::kSport << 0 << "5";
    // 16 is the highest number Sport accepts; from 17 on the old points stay.
    QTest::addRow("Sport 17 is skipped") << kSportQ1 << "17" << passing::kSport << 0 << "10";
    QTest::addRow("technical column") << 1101 << "12" << 1 << 0 << "12";
    QTest::addRow("religion column") << 1098 << "3" << passing::kReli << 0 << "3";
    QTest::addRow("science column") << kPhyQ1 << "15" << passing::kPhy << 0 << "15";
    QTest::addRow("additional course Q3") << 1119 << "9" << passing::kDLit << 2 << "9";
    QTest::addRow("TW-Er Q1") << 1102 << "4" << passing::kTWEr << 0 << "4";
}

void SimplifiedEntryTest::typedEntriesOfATickedSemester()
{
    QFETCH(int, fieldId);
    QFETCH(QString, typed);
    QFETCH(int, row);
    QFETCH(int, q);
    QFETCH(QString, expected);
    loadSheet(passingSheet());
    runEntry([&](CVereinfNoteneingDlg& dialog) {
        tickSemester(dialog, q);
        type(dialog, fieldId, typed);
        press(dialog, kOk);
    });
    // The sheet is checked for each data row, the form only for rows below kGridRows, since its
    // grid of points lists ends there.
    QCOMPARE(QString::fromStdString(points(view()->sheet(), row, q)), expected);
    // The form shows the new points at once, before the next tick.
    if (row < kGridRows)
        QCOMPARE(control<DropDownList>(form::pointsListId(row, q))->currentText(), expected);
    // Every other cell keeps its points.
    CNotenblatt others = view()->sheet();
    // Puts the original points back into the one cell that was meant to change. The comparison of
    // whole sheets then fails on any other cell the dialog touched.
    others.row(row).cell(q).setPointsText(passingSheet().row(row).cell(q).pointsText());
    QVERIFY(others == passingSheet());
}

void SimplifiedEntryTest::nothingTickedChangesNoCell()
{
    loadSheet(passingSheet());
    runEntry([](CVereinfNoteneingDlg& dialog) {
        // Typed while ticked, then unticked: the fields keep the entries, the sheet does not take them.
        tickSemester(dialog, 0);
        tickSemester(dialog, 1);
        type(dialog, kDeuQ1, QStringLiteral("3"));
        type(dialog, kSportQ1, QStringLiteral("A"));
        type(dialog, kMatQ2, QString());
        // The second click unticks Q1. What counts is the state of the boxes when OK is pressed,
        // not whether they were ticked while typing.
        tickSemester(dialog, 0);
        tickSemester(dialog, 1);
        press(dialog, kOk);
    });
    QVERIFY(view()->sheet() == passingSheet());
    QCOMPARE(control<DropDownList>(form::pointsListId(0, 0))->currentText(), QStringLiteral("10"));
}

void SimplifiedEntryTest::cancelTransfersNothing()
{
    loadSheet(passingSheet());
    runEntry([](CVereinfNoteneingDlg& dialog) {
        tickSemester(dialog, 0);
        type(dialog, kDeuQ1, QStringLiteral("3"));
        // The semester is ticked and the entry valid, so pressing OK here would have written the
        // 3.
        press(dialog, kCancel);
    });
    QVERIFY(view()->sheet() == passingSheet());
}

void SimplifiedEntryTest::aSingleSpaceIsNotTransferred()
{
    CNotenblatt sheet = passingSheet();
    // A cell without points holds a single space, and row 2 is shown in the Mat column. Both
    // semesters start blank: Q1 is left alone and Q2 gets an entry.
    sheet.row(2).cell(0).setPointsText(" ");
    sheet.row(2).cell(1).setPointsText(" ");
    loadSheet(sheet);
    runEntry([](CVereinfNoteneingDlg& dialog) {
        QCOMPARE(text(dialog, kMatQ1), QStringLiteral(" "));
        tickSemester(dialog, 0);
        tickSemester(dialog, 1);
        // Digits typed behind the space of an empty cell are taken.
        QLineEdit* edit = field(dialog, kMatQ2);
        edit->setFocus();
        // type() would select the space and replace it. Placing the cursor at the end keeps it, so
        // that " 7" is what OK has to read.
        edit->end(false);
        QTest::keyClicks(edit, QStringLiteral("7"));
        QCOMPARE(edit->text(), QStringLiteral(" 7"));
        press(dialog, kOk);
    });
    // The untouched blank must come back as a blank, not as 0 points, although its semester was
    // ticked.
    QCOMPARE(points(view()->sheet(), 2, 0), " ");
    QCOMPARE(points(view()->sheet(), 2, 1), "7");
}

void SimplifiedEntryTest::cellsNotOfferedTakeOnlyAttest()
{
    CNotenblatt sheet = passingSheet();
    for (int row : {passing::kReli, passing::kSport}) {
        // Q4 of both subjects is switched off and emptied, as for a course that is not taken in
        // that semester.
        sheet.row(row).cell(3).setOffered(0);
        sheet.row(row).cell(3).setPointsText(" ");
    }
    loadSheet(sheet);
    runEntry([](CVereinfNoteneingDlg& dialog) {
        tickSemester(dialog, 3);
        type(dialog, kReliQ4, QStringLiteral("12"));
        type(dialog, kSportQ4, QStringLiteral("a"));
        press(dialog, kOk);
    });
    // The 12 is refused because the cell is not offered, while the "a" in Sport still gets through
    // as "Attest".
    QCOMPARE(points(view()->sheet(), passing::kReli, 3), " ");
    QCOMPARE(points(view()->sheet(), passing::kSport, 3), "Attest");

    // The sheet with the "Attest" is the new baseline: a plain number must not replace it in a
    // cell that is not offered.
    sheet = view()->sheet();
    runEntry([](CVereinfNoteneingDlg& dialog) {
        tickSemester(dialog, 3);
        type(dialog, kSportQ4, QStringLiteral("9"));
        press(dialog, kOk);
    });
    QVERIFY(view()->sheet() == sheet);
}

void SimplifiedEntryTest::onlyTickedSemestersAreWritten()
{
    loadSheet(passingSheet());
    runEntry([](CVereinfNoteneingDlg& dialog) {
        // All four are ticked first, because a greyed field would ignore the typing. Q1 and Q3 are
        // unticked again before OK.
        for (int q = 0; q < 4; ++q)
            tickSemester(dialog, q);
        type(dialog, kDeuQ1, QStringLiteral("3"));
        type(dialog, kDeuQ2, QStringLiteral("4"));
        type(dialog, 1118, QStringLiteral("5"));
        type(dialog, 1131, QStringLiteral("6"));
        tickSemester(dialog, 0);
        tickSemester(dialog, 2);
        press(dialog, kOk);
    });
    const CFach& deu = view()->sheet().row(0);
    // Only Q2 and Q4 were still ticked, so 4 and 6 arrive, while the typed 3 and 5 are dropped and
    // those cells keep their 10.
    QCOMPARE(deu.cell(0).pointsText(), "10");
    QCOMPARE(deu.cell(1).pointsText(), "4");
    QCOMPARE(deu.cell(2).pointsText(), "10");
    QCOMPARE(deu.cell(3).pointsText(), "6");
}

void SimplifiedEntryTest::untickedSemestersAreGreyedUntilTicked()
{
    loadSheet(passingSheet());
    runEntry([](CVereinfNoteneingDlg& dialog) {
        // Collects the entry fields of one semester across the columns. Combinations without a
        // field are left out, and so is 1115, which stays disabled even when its semester is
        // ticked.
        const auto fieldsOf = [&dialog](int q) {
            QList<QLineEdit*> fields;
            for (int column = 0; column < VereinfNoteneingabe::kColumns; ++column) {
                const int id = CVereinfNoteneingDlg::entryId(column, q);
                if (id != CVereinfNoteneingDlg::kNoField && id != 1115)
                    fields.append(field(dialog, id));
            }
            return fields;
        };
        for (int q = 0; q < 4; ++q) {
            for (QLineEdit* edit : fieldsOf(q))
                QVERIFY(!edit->isEnabled());
        }
        // Greyed, yet their values read at 4.5:1.
        const QPalette& shown = field(dialog, kDeuQ1)->palette();
        // The disabled text must look different from the active one and still be readable, so both
        // the difference and the contrast with the disabled background are checked.
        const QColor value = shown.color(QPalette::Disabled, QPalette::Text);
        QVERIFY(value != shown.color(QPalette::Active, QPalette::Text));
        QVERIFY2(contrastRatio(value, shown.color(QPalette::Disabled, QPalette::Base)) >= 4.5,
                 qPrintable(value.name()));
        // Typing into a greyed field does nothing.
        QTest::keyClicks(field(dialog, kDeuQ1), QStringLiteral("3"));
        QCOMPARE(text(dialog, kDeuQ1), QStringLiteral("10"));
        tickSemester(dialog, 1);
        for (QLineEdit* edit : fieldsOf(1))
            QVERIFY(edit->isEnabled());
        // Ticking Q2 must not enable the fields of its neighbours.
        for (int q : {0, 2, 3}) {
            for (QLineEdit* edit : fieldsOf(q))
                QVERIFY(!edit->isEnabled());
        }
        // The field the template disables stays so.
        QVERIFY(!field(dialog, 1115)->isEnabled());
        type(dialog, kDeuQ2, QStringLiteral("4"));
        tickSemester(dialog, 1);
        for (QLineEdit* edit : fieldsOf(1))
            QVERIFY(!edit->isEnabled());
        // Unticking greys the field but keeps the typed 4. The sheet does not take it on OK, as
        // the final comparison shows.
        QCOMPARE(text(dialog, kDeuQ2), QStringLiteral("4"));
        press(dialog, kOk);
    });
    QVERIFY(view()->sheet() == passingSheet());
}

void SimplifiedEntryTest::subjectsNotOnTheSheetAreIgnored()
{
    loadSheet(passingSheet());
    runEntry([](CVereinfNoteneingDlg& dialog) {
        tickSemester(dialog, 2);
        // The sheet has no row for Franz, so this entry has nowhere to go and is dropped without a
        // message.
        type(dialog, kFranzQ3, QStringLiteral("5"));
        type(dialog, 1127, QStringLiteral("5")); // the technical column, Q3: "PI" is on the sheet
        press(dialog, kOk);
    });
    CNotenblatt expected = passingSheet();
    // Row 1 holds PI, the subject behind the technical column, so its Q3 cell is the only
    // difference expected.
    expected.row(1).cell(2).setPointsText("5");
    QVERIFY(view()->sheet() == expected);
}

void SimplifiedEntryTest::attestIsShownAsAAndWrittenBack()
{
    CNotenblatt sheet = passingSheet();
    sheet.row(passing::kSport).cell(1).setPointsText("Attest");
    loadSheet(sheet);
    runEntry([](CVereinfNoteneingDlg& dialog) {
        // The dialog shortens "Attest" to "A" for display.
        QCOMPARE(text(dialog, kSportQ2), QStringLiteral("A"));
        tickSemester(dialog, 1);
        press(dialog, kOk);
    });
    // Nothing was typed, yet OK wrote the ticked Q2 back. An equal sheet shows that "A" turned
    // into "Attest" again and that the other Q2 cells came back unchanged.
    QVERIFY(view()->sheet() == sheet);
}

void SimplifiedEntryTest::scienceColumnShowsTheLaterOfPhyAndBio_data()
{
    QTest::addColumn<QString>("earlier");
    QTest::addColumn<QString>("later");
    QTest::addRow("Bio later") << "Phy"
                               << "Bio";
    QTest::addRow("Phy later") << "Bio"
                               << "Phy";
}

void SimplifiedEntryTest::scienceColumnShowsTheLaterOfPhyAndBio()
{
    QFETCH(QString, earlier);
    QFETCH(QString, later);
    CNotenblatt sheet = passingSheet();
    // The two subjects share one column. They get different points, 9 here and 8 in row 12, so the
    // number shown tells which row the column was filled from.
    sheet.row(passing::kPhy).set(earlier.toStdString(), 0, examform::kNone);
    sheet.row(passing::kPhy).writeAllPoints(9);
    sheet.row(kBio).set(later.toStdString(), 0, examform::kNone);
    sheet.row(kBio).writeAllPoints(8);
    loadSheet(sheet);
    runEntry([&](CVereinfNoteneingDlg& dialog) {
        QCOMPARE(text(dialog, 1147), later);
        QCOMPARE(text(dialog, kPhyQ1), QStringLiteral("8"));
        // Q1 gets a new entry, while Q2 is ticked but left as it is, so both the changed and the
        // unchanged write are covered.
        tickSemester(dialog, 0);
        tickSemester(dialog, 1);
        type(dialog, kPhyQ1, QStringLiteral("13"));
        press(dialog, kOk);
    });
    // The subject not shown gets its own points back; the one shown takes the typed entry.
    CNotenblatt expected = sheet;
    // Only the first cell of row 12 changes. The 9 points of the other subject must not be
    // overwritten with the 13 or the 8 from the shared column.
    expected.row(kBio).cell(0).setPointsText("13");
    QVERIFY(view()->sheet() == expected);
}

void SimplifiedEntryTest::headingsShowTheLongestCodesWhole()
{
    // Built directly and not through the command, since only the width of a heading matters and no
    // sheet is needed.
    CVereinfNoteneingDlg dialog(frame());
    dialog.show();
    // The widths are final only once the window has been laid out and shown, so measuring has to
    // wait for that.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    for (const char* code : {"Sze.In", "TW-Er", "Sport", "Franz", "Ethik"}) {
        // The same heading field tries each code in turn. It belongs to the additional column,
        // whose code varies with the sheet.
        QLineEdit* heading = field(dialog, 1106);
        heading->setText(QString::fromLatin1(code));
        const QMargins margins = heading->textMargins();
        // The text plus its side margins must be narrower than the field, so that no letter is cut
        // off. The code is passed as the message to show which one did not fit.
        QVERIFY2(heading->fontMetrics().horizontalAdvance(heading->text()) + margins.left() + margins.right() <
                     heading->width(),
                 code);
    }
    dialog.reject();
}

ZENSIO_QT_TEST(SimplifiedEntryTest)
#include "SimplifiedEntryTest.moc"
