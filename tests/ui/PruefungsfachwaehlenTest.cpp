/*
 * Runs the course-selection dialog without the main window: a Kurswahl goes in through open(),
 * mouse and key input changes it, and the controls, the Kurswahl and the recorded message boxes
 * are compared. Three mechanisms are covered side by side: the handlers that rebuild the lists at
 * once, the timer that counts the mandatory semesters, and the rules that grey entries beforehand
 * and refuse on OK. Tests that need a count call refresh() themselves instead of waiting for the
 * timer. For every test init() builds a new dialog and cleanup() resets the shared document
 * settings.
 */
#include "ui/Pruefungsfachwaehlen.h"

#include "core/KurswahlPruefen.h"
#include "services/ExternalDocuments.h"
#include "tests/support/KurswahlFixtures.h"
#include "tests/support/qttest/QtTestProgram.h"
#include "tests/ui/support/DropDownDriver.h"
#include "tests/ui/support/ScriptedMessageBoxService.h"
#include "ui/SelectionControls.h"
#include "uikit/DialogBuilder.h"
#include "uikit/DialogTemplateParser.h"
#include "uikit/DropDownList.h"
#include "uikit/GreyedLook.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

using namespace selection;

using EntryTips = QMap<QString, QString>;

// Needed so that a Kurswahl can be a column of the test data, which QtTest keeps in QVariants.
Q_DECLARE_METATYPE(Kurswahl)

// The course-selection dialog on its own: its controls, the opening steps, every handler, the
// count with its boxes, and the validation on OK.
class PruefungsfachwaehlenTest : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls init() and cleanup() around every test function and around every data row, so
    // no row sees the dialog of the one before.
    void init();
    void cleanup();

    void templateHasEveryNumberedControl_data();
    void templateHasEveryNumberedControl();
    void templatePlacesFramesAndLabels_data();
    void templatePlacesFramesAndLabels();
    void opensWithTheFixedCoursesTickedAndHidden();
    void listsAreSortedAndFollowTheChoiceWhenOpening();
    void opensOnAChoiceFromTheSheet();
    void freshSheetShowsNoBoxesUntilTheFirstLkIsChosen();
    void firstLkLeavesTheExamListsAndComesBack();
    void pickingTheSameSubjectEmptiesTheOtherList_data();
    void pickingTheSameSubjectEmptiesTheOtherList();
    void religionLocksAndClearsEthics();
    void ethicsLocksReligion();
    void biologyReplacesPhysicsInTheExamListsOnly();
    void specialLearningAchievementOffersBothLks();
    void secondLkFollowsInTheFifthListWhileBll();
    void frenchIsOfferedExactlyWhileTaken();
    void openListPausesTheCountAndClosingRestartsIt();
    void choiceMadeWithKeysIsHandledToo();
    void countLabelAndBoxesAfterOneTick();
    void paintsTheBoxesAndTheLimit();
    void okRefusesWithTheFirstBrokenRule_data();
    void okRefusesWithTheFirstBrokenRule();
    void okShowsNoticesAndCloses_data();
    void okShowsNoticesAndCloses();
    void cancelNeverValidates();
    void infoReportsAMissingSheetAndStaysOpen();
    void infoOpensTheSheetWhenPresent();
    void reopeningStartsFromTheTemplate();
    void greyedEntriesCarryTheRefusingRule_data();
    void greyedEntriesCarryTheRefusingRule();
    void greyedEntryStaysSelectableAndOkStillRefuses();
    void greyedButtonsCarryTheRefusingRuleAndStayUsable();
    void lineCountsTheCombinationsAfterEveryStep();

private:
    void open(const Kurswahl& wahl, bool onSheet = true);
    template <class T> T* control(int id) const { return m_dialog->control<T>(id); }
    DropDownList* list(int id) const { return control<DropDownList>(id); }
    void click(int id);
    QStringList examEntries(int id) const { return entriesOf(list(id)); }
    QString chosen(int id) const { return list(id)->selectedText(); }
    QRect inDialogUnits(const QRect& units) const;

    // The dialog is declared after the service and so destroyed before it. Its message boxes
    // arrive at this service although it is not handed over, so the service has to exist for as
    // long as the dialog does.
    std::unique_ptr<ScriptedMessageBoxService> m_boxes;
    std::unique_ptr<Pruefungsfachwaehlen> m_dialog;
};

namespace
{

// The entries of the three exam lists while no first LK, religion, ethics or French is chosen and
// physics is the science. The other expected lists are mostly built from it through with() and
// without().
const QStringList kBaseExamList{"Deu", "Eng", "Ge", "Mat", "Phy", "PoWi"};

Kurswahl emptyWahl()
{
    return {};
}

// The choice as a fresh sheet gives it: every code "NB".
Kurswahl freshSheetWahl()
{
    // "NB" is a code and not an empty string, unlike in emptyWahl(). The dialog has to treat it as
    // no choice: the lists show nothing and letzterLk1() stays empty.
    Kurswahl wahl;
    wahl.lk1 = wahl.lk2 = wahl.pf3 = wahl.pf4 = wahl.pf5 = "NB";
    return wahl;
}

QStringList without(QStringList entries, const QString& entry)
{
    // The list is taken by value, so removing an entry leaves the shared constant untouched.
    entries.removeAll(entry);
    return entries;
}

QStringList with(QStringList entries, const QStringList& more)
{
    entries.append(more);
    // The order ignores case, as the lists are expected to. "Ge" stands before "GMT" that way,
    // while a case-sensitive sort would put the capital M first. Duplicates are kept, so the
    // result has an entry twice if it is added twice.
    entries.sort(Qt::CaseInsensitive);
    return entries;
}

bool isColour(const QImage& image, int x, int y, const QColor& colour)
{
    // The match is exact, without tolerance, so it suits the middle of a filled box or a straight
    // edge but not smoothed text.
    return image.pixelColor(x, y) == colour;
}

// The rule texts in this test are compared with the dialog's messages letter for letter, so they
// have to keep the dialog's spelling.
const QString kTwoAreas =
    QStringLiteral("In den drei schriftlichen Prüfungsfächern müssen zwei Aufgabenfelder belegt werden!");
const QString kGermanNotBll =
    QStringLiteral("Das Püfungsfache Deutsch kann nicht durch eine besondere Lernleistung ersetzt werden!");

QString tooManySemesters(int count)
{
    return QStringLiteral("Diese Kurskombination ist nicht möglich!\nSie sorgt dafür, dass %1 "
                          "Pflicht-Grundkurs-Halbjahre eingebracht werden müssten, es dürfen jedoch maximal 24 "
                          "Grundkurs-Halbjahre eingebracht werden.")
        .arg(count);
}

// The entries of a list that are greyed, each with its tooltip.
EntryTips greyedEntries(const DropDownList* list)
{
    // The whole map is compared, so an entry greyed by mistake fails a test just as a missing one
    // does. The map sorts by text, which makes the order in the list irrelevant.
    EntryTips greyed;
    for (int i = 0; i < list->count(); ++i) {
        if (list->isEntryGreyed(i))
            greyed.insert(list->itemText(i), list->itemData(i, Qt::ToolTipRole).toString());
    }
    return greyed;
}

} // namespace

void PruefungsfachwaehlenTest::init()
{
    m_boxes = std::make_unique<ScriptedMessageBoxService>();
    m_dialog = std::make_unique<Pruefungsfachwaehlen>();
}

void PruefungsfachwaehlenTest::cleanup()
{
    // An answer that was prepared but not asked for means that an expected message box did not
    // appear.
    QCOMPARE(m_boxes->unusedAnswers(), 0);
    // The dialog goes first, while the service for its message boxes still exists.
    m_dialog.reset();
    m_boxes.reset();
    // Search folders and opener are static settings that outlast the dialog. The opener set by a
    // test refers to a local list of that test, so it must not stay in place afterwards.
    ExternalDocuments::setSearchFolders({});
    ExternalDocuments::setOpener({});
}

void PruefungsfachwaehlenTest::open(const Kurswahl& wahl, bool onSheet)
{
    // The choice and the sheet flag are set before show(), because opening is what brings lists,
    // ticks and buttons in line with them. A test may call this again after hide() to open the
    // same dialog with another choice.
    m_dialog->kurswahl() = wahl;
    if (onSheet)
        m_dialog->setOpensOnSheet();
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
}

void PruefungsfachwaehlenTest::click(int id)
{
    auto* button = control<QAbstractButton>(id);
    // A simulated click on a disabled or hidden button would have no useful effect and the test
    // would fail later for an unclear reason, so the state is checked here and the control's id
    // printed.
    QVERIFY2(button != nullptr && button->isVisible() && button->isEnabled(), qPrintable(QString::number(id)));
    QTest::mouseClick(button, Qt::LeftButton);
}

QRect PruefungsfachwaehlenTest::inDialogUnits(const QRect& units) const
{
    // The factor comes from the dialog template itself, so the expected places are written in
    // template units and hold for whatever font size the platform gives.
    return DialogBuilder::unitsFor(DialogTemplateParser::load(kTemplateId)).toPixels(units);
}

void PruefungsfachwaehlenTest::templateHasEveryNumberedControl_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("text");
    // A height of 0 is left unchecked in the same way. QRect(41, 167, 48, 0) checks the position
    // and the width of a list but not its height, while a size of 0, 0 checks the position alone.
    QTest::addColumn<QRect>("place"); // dialog units; a width of 0 leaves the size unchecked
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<bool>("disabled");
    const QString button = QStringLiteral("QPushButton");
    const QString radio = QStringLiteral("QRadioButton");
    const QString check = QStringLiteral("QCheckBox");
    const QString list = QStringLiteral("DropDownList");
    QTest::addRow("OK") << 1 << button << "OK" << QRect(7, 271, 138, 25) << false << false;
    QTest::addRow("Abbrechen") << 2 << button << "Abbrechen" << QRect(161, 271, 138, 25) << false << false;
    QTest::addRow("1. LK") << 1069 << list << "" << QRect(41, 167, 48, 0) << false << false;
    QTest::addRow("2. LK") << 1070 << list << "" << QRect(41, 183, 48, 0) << false << false;
    QTest::addRow("3. PF") << 1071 << list << "" << QRect(126, 167, 48, 0) << false << false;
    QTest::addRow("4. PF") << 1072 << list << "" << QRect(126, 183, 48, 0) << false << false;
    QTest::addRow("5. PF") << 1073 << list << "" << QRect(126, 199, 48, 0) << false << false;
    QTest::addRow("oral") << 1074 << radio << "Mündliche Prüfung" << QRect(200, 170, 75, 10) << false << false;
    QTest::addRow("presentation") << 1075 << radio << "Präsentation" << QRect(200, 183, 57, 10) << false << false;
    QTest::addRow("BLL") << 1076 << radio << "Besondere Lernleistung" << QRect(200, 197, 91, 10) << false << false;
    QTest::addRow("religion") << 1077 << check << "Religion belegt" << QRect(15, 87, 63, 10) << false << false;
    QTest::addRow("ethics") << 1078 << check << "Ethik belegt" << QRect(15, 101, 53, 10) << false << false;
    QTest::addRow("voluntary French") << 1079 << check << "Französisch freiwillig?" << QRect(15, 127, 84, 10) << false
                                      << true;
    QTest::addRow("French") << 1080 << check << "Französisch belegt" << QRect(15, 114, 75, 10) << false << false;
    QTest::addRow("Deutsch Lit.") << 1081 << check << "Deutsch Lit." << QRect(118, 87, 58, 10) << false << false;
    QTest::addRow("SchZ") << 1082 << check << "Schülerzeitung" << QRect(118, 101, 0, 0) << true << false;
    QTest::addRow("Sze.In") << 1083 << check << "Szenisches Interpretieren" << QRect(118, 114, 0, 0) << true << false;
    QTest::addRow("BewT") << 1084 << check << "Bewerbungstraining" << QRect(118, 127, 0, 0) << true << false;
    QTest::addRow("PoWi Q3") << 1085 << check << "PoWi Q3" << QRect(223, 87, 0, 0) << false << false;
    QTest::addRow("PoWi Q4") << 1086 << check << "PoWi Q4" << QRect(223, 101, 0, 0) << false << true;
    QTest::addRow("TW-Pr") << 1104 << check << "TW-Projekt (1 HJ)" << QRect(224, 128, 73, 10) << true << false;
    QTest::addRow("info") << 1095 << button << "info" << QRect(12, 22, 24, 11) << false << false;
    QTest::addRow("count frame") << 1096 << QStringLiteral("QGroupBox")
                                 << "Anzahl verpflichtender Kurse:" << QRect(7, 221, 297, 39) << false << false;
    QTest::addRow("count") << 1097 << QStringLiteral("QLabel") << "0" << QRect(111, 221, 10, 8) << false << false;
    QTest::addRow("physics") << 1100 << radio << "Physik" << QRect(26, 53, 36, 10) << false << false;
    QTest::addRow("biology") << 1101 << radio << "Biologie" << QRect(87, 53, 40, 10) << false << false;
    QTest::addRow("guidance") << 1105 << QStringLiteral("QLabel") << "" << QRect(7, 300, 297, 28) << false << false;
}

void PruefungsfachwaehlenTest::templateHasEveryNumberedControl()
{
    QFETCH(int, id);
    QFETCH(QString, className);
    QFETCH(QString, text);
    QFETCH(QRect, place);
    QFETCH(bool, hidden);
    QFETCH(bool, disabled);
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Prüfungsfach wählen"));
    // The size of the whole dialog is converted as one rectangle of 311 x 332 units, the same way
    // as the places of the controls.
    QCOMPARE(m_dialog->size(), inDialogUnits(QRect(0, 0, 311, 332)).size());

    QWidget* widget = m_dialog->control(id);
    QVERIFY(widget != nullptr);
    // metaObject() gives the class the widget was really built as, so a plain combo box in place
    // of a DropDownList is noticed.
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
    // Buttons, labels and frames keep their caption in different properties. A drop-down list
    // matches none of the branches and leaves the text empty, as its rows expect.
    QString shown;
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        shown = button->text();
    else if (auto* label = qobject_cast<QLabel*>(widget))
        shown = label->text();
    else if (auto* frame = qobject_cast<QGroupBox*>(widget))
        shown = frame->title();
    QCOMPARE(shown, text);
    const QRect pixels = inDialogUnits(place);
    QCOMPARE(widget->pos(), pixels.topLeft());
    if (place.width() > 0)
        QCOMPARE(widget->width(), pixels.width());
    if (place.height() > 0)
        QCOMPARE(widget->height(), pixels.height());
    // The dialog has not been shown here, so isVisible() would be false for every control.
    // isHidden() tells the controls hidden on purpose from the rest.
    QCOMPARE(widget->isHidden(), hidden);
    QCOMPARE(widget->isEnabled(), !disabled);
    if (id == 1)
        QVERIFY(qobject_cast<QPushButton*>(widget)->isDefault());
}

void PruefungsfachwaehlenTest::templatePlacesFramesAndLabels_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QSize>("size"); // dialog units; empty when the template gives none
    QTest::addRow("exam frame") << "Prüfungsfächer(PF) wählen" << QPoint(7, 151) << QSize(175, 67);
    QTest::addRow("fifth frame") << "5. Prüfungsfach" << QPoint(194, 151) << QSize(110, 67);
    QTest::addRow("courses frame") << "zusätzliche belegte Kurse" << QPoint(7, 74) << QSize(297, 68);
    QTest::addRow("science frame") << "Physik oder Biologie?" << QPoint(17, 42) << QSize(272, 27);
    QTest::addRow("1. LK") << "1. LK" << QPoint(19, 169) << QSize();
    QTest::addRow("2. LK") << "2. LK" << QPoint(19, 185) << QSize();
    QTest::addRow("3. PF") << "3. PF" << QPoint(104, 170) << QSize();
    QTest::addRow("4. PF") << "4. PF" << QPoint(104, 186) << QSize();
    QTest::addRow("5. PF") << "5. PF" << QPoint(104, 202) << QSize();
    QTest::addRow("boxes note") << "(rote Kästchen - siehe Info)" << QPoint(125, 221) << QSize(94, 8);
    QTest::addRow("note") << "Es müssen exakt 24 GK-Halbjahre eingebracht werden.\nDa diverse Halbjahre "
                             "verpflichtend einzubringen sind, können nicht alle Kurskombination gewählt werden."
                          << QPoint(48, 9) << QSize(238, 25);
}

void PruefungsfachwaehlenTest::templatePlacesFramesAndLabels()
{
    QFETCH(QString, text);
    QFETCH(QPoint, place);
    QFETCH(QSize, size);
    QWidget* found = nullptr;
    // These frames and labels are looked up by their text and not by a number, so the text in each
    // row has to be unique in the dialog.
    for (QWidget* child : m_dialog->findChildren<QWidget*>()) {
        auto* label = qobject_cast<QLabel*>(child);
        auto* frame = qobject_cast<QGroupBox*>(child);
        if ((label != nullptr && label->text() == text) || (frame != nullptr && frame->title() == text))
            found = child;
    }
    QVERIFY2(found != nullptr, qPrintable(text));
    // A default QSize has the sides -1 and counts as empty. It is replaced by 0, 0 so that the
    // conversion to pixels sees no negative size, and only the position is compared then.
    const QRect expected = inDialogUnits(QRect(place, size.isEmpty() ? QSize(0, 0) : size));
    QCOMPARE(found->pos(), expected.topLeft());
    if (!size.isEmpty())
        QCOMPARE(found->size(), expected.size());
}

void PruefungsfachwaehlenTest::opensWithTheFixedCoursesTickedAndHidden()
{
    open(emptyWahl(), false);
    // Both boxes are ticked, locked and hidden at the same time: the courses count as taken, but
    // the user neither sees nor changes them.
    for (int id : {kPoWiQ3, kPoWiQ4}) {
        auto* box = control<QCheckBox>(id);
        QVERIFY(box->isChecked());
        QVERIFY(!box->isEnabled());
        QVERIFY(box->isHidden());
    }
    auto* deutschLit = control<QCheckBox>(kDeutschLit);
    QVERIFY(deutschLit->isChecked());
    QVERIFY(!deutschLit->isEnabled());
    QVERIFY(deutschLit->isVisible());
    for (int id : {1082, 1083, 1084, kTwProjekt})
        QVERIFY(control<QWidget>(id)->isHidden());
    QVERIFY(!control<QCheckBox>(kFranzFreiwillig)->isEnabled());
    QVERIFY(control<QRadioButton>(kPhysik)->isChecked());
    // An empty choice has no kind of fifth exam, so none of the three buttons may be preselected.
    for (int id : {kMuendlich, kPraesentation, kBesondereLernleistung})
        QVERIFY(!control<QRadioButton>(id)->isChecked());
    for (int id : kAllLists)
        QCOMPARE(chosen(id), QString());
    QCOMPARE(control<QLabel>(kCountLabel)->text(), QStringLiteral("0"));
    QVERIFY(m_dialog->isRefreshing());
    // The timer behind the count runs every 750 ms. Tests that wait for it instead of calling
    // refresh() have to allow for at least one such interval.
    QCOMPARE(m_dialog->findChild<QTimer*>(QStringLiteral("timer8001"))->interval(), 750);
}

void PruefungsfachwaehlenTest::listsAreSortedAndFollowTheChoiceWhenOpening()
{
    open(emptyWahl(), false);
    QCOMPARE(examEntries(kLk1List), (QStringList{"Deu", "Eng", "Mat", "Phy"}));
    QCOMPARE(examEntries(kLk2List), (QStringList{"ET", "GMT", "MB", "PI"}));
    // The exam lists start equal; they differ later when the special learning achievement adds the
    // LKs to the fifth one alone.
    for (int id : kExamLists)
        QCOMPARE(examEntries(id), kBaseExamList);
    m_dialog->hide();

    Kurswahl wahl = exampleWahl();
    wahl.artPf5 = ArtPf5::BLL;
    wahl.pf5 = "PI";
    wahl.physik = false;
    wahl.franzBelegt = true;
    open(wahl);
    // Traced from the base list: "Deu" is the first LK and drops out, "Bio" replaces "Phy", and
    // "Franz" and "Reli" join. The fifth list gets "Deu" and "PI" on top, as the special learning
    // achievement may be written in an LK.
    const QStringList exam{"Bio", "Eng", "Franz", "Ge", "Mat", "PoWi", "Reli"};
    QCOMPARE(examEntries(kPf3List), exam);
    QCOMPARE(examEntries(kPf4List), exam);
    QCOMPARE(examEntries(kPf5List), with(exam, {"Deu", "PI"}));
    QVERIFY(control<QRadioButton>(kBesondereLernleistung)->isChecked());
    QVERIFY(control<QRadioButton>(kBiologie)->isChecked());
    QVERIFY(control<QCheckBox>(kFranzFreiwillig)->isEnabled());
    QCOMPARE(chosen(kPf5List), QStringLiteral("PI"));
}

void PruefungsfachwaehlenTest::opensOnAChoiceFromTheSheet()
{
    open(exampleWahl());
    QCOMPARE(chosen(kLk1List), QStringLiteral("Deu"));
    QCOMPARE(chosen(kLk2List), QStringLiteral("PI"));
    QCOMPARE(chosen(kPf3List), QStringLiteral("Mat"));
    QCOMPARE(chosen(kPf4List), QStringLiteral("Ge"));
    QCOMPARE(chosen(kPf5List), QStringLiteral("Eng"));
    QVERIFY(control<QRadioButton>(kMuendlich)->isChecked());
    QVERIFY(control<QCheckBox>(kReligion)->isChecked());
    // Religion and ethics exclude each other: the ticked one stays usable so that it can be taken
    // back, and the other is locked.
    QVERIFY(!control<QCheckBox>(kEthik)->isEnabled());
    QVERIFY(control<QCheckBox>(kReligion)->isEnabled());
    for (int id : kExamLists)
        QCOMPARE(examEntries(id), (QStringList{"Eng", "Ge", "Mat", "Phy", "PoWi", "Reli"}));
    // The dialog remembers the LKs it last applied. On the next change it needs them to know which
    // subject goes back into the exam lists.
    QCOMPARE(m_dialog->letzterLk1(), std::string("Deu"));
    QCOMPARE(m_dialog->letzterLk2(), std::string("PI"));
}

void PruefungsfachwaehlenTest::freshSheetShowsNoBoxesUntilTheFirstLkIsChosen()
{
    open(freshSheetWahl());
    QCOMPARE(m_dialog->letzterLk1(), std::string());
    QCOMPARE(m_dialog->letzterLk2(), std::string());
    // The tick is run by hand to show that the codes of a fresh sheet count as nothing, even once
    // the count has really been made.
    m_dialog->refresh();
    QCOMPARE(control<QLabel>(kCountLabel)->text(), QStringLiteral("0"));
    QCOMPARE(m_dialog->pflichtHalbjahre().pflichtAnzahl, 0);
    for (int id : kAllLists)
        QCOMPARE(chosen(id), QString());

    pickEntry(list(kLk1List), QStringLiteral("Deu"));
    // Deu 4 is the LK; Mat 4, Eng 4, Phy 4, Ge 2, TL 2, D.Lit 2, PoWi 1.
    QTRY_COMPARE_WITH_TIMEOUT(control<QLabel>(kCountLabel)->text(), QStringLiteral("19"), 1500);
    QCOMPARE(m_dialog->boxLayout().boxes.size(), std::size_t{19});
}

void PruefungsfachwaehlenTest::firstLkLeavesTheExamListsAndComesBack()
{
    open(emptyWahl(), false);
    pickEntry(list(kPf3List), QStringLiteral("Eng"));
    QCOMPARE(m_dialog->kurswahl().pf3, std::string("Eng"));

    // Making "Eng" the first LK takes it out of the exam lists and empties the third list, where
    // it was selected. The change to "Mat" further down returns "Eng" as an entry, but not as the
    // selection.
    pickEntry(list(kLk1List), QStringLiteral("Eng"));
    for (int id : kExamLists)
        QCOMPARE(examEntries(id), without(kBaseExamList, "Eng"));
    QCOMPARE(chosen(kPf3List), QString());
    QCOMPARE(m_dialog->letzterLk1(), std::string("Eng"));

    pickEntry(list(kLk1List), QStringLiteral("Mat"));
    for (int id : kExamLists)
        QCOMPARE(examEntries(id), without(kBaseExamList, "Mat"));
    QCOMPARE(m_dialog->letzterLk1(), std::string("Mat"));
    QCOMPARE(examEntries(kLk1List), (QStringList{"Deu", "Eng", "Mat", "Phy"}));
}

void PruefungsfachwaehlenTest::pickingTheSameSubjectEmptiesTheOtherList_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    // The columns give the order of picking: the list in the first column is filled first and is
    // expected to be empty after the second pick.
    QTest::addRow("fourth empties third") << kPf3List << kPf4List;
    QTest::addRow("third empties fourth") << kPf4List << kPf3List;
    QTest::addRow("fifth empties third") << kPf3List << kPf5List;
    QTest::addRow("fourth empties fifth") << kPf5List << kPf4List;
}

void PruefungsfachwaehlenTest::pickingTheSameSubjectEmptiesTheOtherList()
{
    QFETCH(int, first);
    QFETCH(int, second);
    open(emptyWahl(), false);
    pickEntry(list(first), QStringLiteral("Ge"));
    pickEntry(list(second), QStringLiteral("Ge"));
    QCOMPARE(chosen(second), QStringLiteral("Ge"));
    QCOMPARE(chosen(first), QString());
    // A tick in between must not bring the emptied selection back from a stored value.
    m_dialog->refresh();
    QCOMPARE(chosen(first), QString());
}

void PruefungsfachwaehlenTest::religionLocksAndClearsEthics()
{
    open(emptyWahl(), false);
    click(kReligion);
    QVERIFY(!control<QCheckBox>(kEthik)->isEnabled());
    QVERIFY(!control<QCheckBox>(kEthik)->isChecked());
    QVERIFY(m_dialog->kurswahl().religion);
    QVERIFY(!m_dialog->kurswahl().ethik);
    for (int id : kExamLists) {
        QVERIFY(list(id)->hasEntry(QStringLiteral("Reli")));
        QVERIFY(!list(id)->hasEntry(QStringLiteral("Ethik")));
    }

    // Selects the subject first and unticks religion afterwards, so the entry disappears while it
    // is chosen; the list has to fall back to no choice.
    pickEntry(list(kPf4List), QStringLiteral("Reli"));
    click(kReligion);
    QVERIFY(control<QCheckBox>(kEthik)->isEnabled());
    for (int id : kExamLists)
        QCOMPARE(examEntries(id), kBaseExamList);
    QCOMPARE(chosen(kPf4List), QString());
}

void PruefungsfachwaehlenTest::ethicsLocksReligion()
{
    open(emptyWahl(), false);
    click(kEthik);
    QVERIFY(!control<QCheckBox>(kReligion)->isEnabled());
    for (int id : kExamLists)
        QCOMPARE(examEntries(id), with(kBaseExamList, {"Ethik"}));
    // The second click takes ethics back: religion becomes usable again and the entry leaves all
    // exam lists.
    click(kEthik);
    QVERIFY(control<QCheckBox>(kReligion)->isEnabled());
    for (int id : kExamLists)
        QCOMPARE(examEntries(id), kBaseExamList);
}

void PruefungsfachwaehlenTest::biologyReplacesPhysicsInTheExamListsOnly()
{
    open(emptyWahl(), false);
    pickEntry(list(kPf4List), QStringLiteral("Phy"));
    click(kBiologie);
    QVERIFY(!m_dialog->kurswahl().physik);
    // "Phy" leaves and "Bio" joins, which gives Bio, Deu, Eng, Ge, Mat, PoWi. The list of the
    // first LK keeps "Phy", since the science buttons act on the exam lists only.
    const QStringList biology = with(without(kBaseExamList, "Phy"), {"Bio"});
    for (int id : kExamLists)
        QCOMPARE(examEntries(id), biology);
    QCOMPARE(chosen(kPf4List), QString());
    QCOMPARE(examEntries(kLk1List), (QStringList{"Deu", "Eng", "Mat", "Phy"}));

    click(kPhysik);
    for (int id : kExamLists)
        QCOMPARE(examEntries(id), kBaseExamList);

    // Physics as the first LK never comes back into the exam lists, whichever course is picked.
    pickEntry(list(kLk1List), QStringLiteral("Phy"));
    click(kBiologie);
    click(kPhysik);
    for (int id : kExamLists)
        QCOMPARE(examEntries(id), without(kBaseExamList, "Phy"));
}

void PruefungsfachwaehlenTest::specialLearningAchievementOffersBothLks()
{
    open(emptyWahl(), false);
    pickEntry(list(kLk1List), QStringLiteral("Mat"));
    pickEntry(list(kLk2List), QStringLiteral("GMT"));
    // With "Mat" as first LK the exam lists hold Deu, Eng, Ge, Phy, PoWi. The special learning
    // achievement makes the fifth list Deu, Eng, Ge, GMT, Mat, Phy, PoWi and leaves the other two
    // as they are.
    const QStringList exam = without(kBaseExamList, "Mat");

    click(kBesondereLernleistung);
    QCOMPARE(m_dialog->kurswahl().artPf5, ArtPf5::BLL);
    QCOMPARE(examEntries(kPf5List), with(exam, {"GMT", "Mat"}));
    QCOMPARE(examEntries(kPf3List), exam);
    // A second click offers nothing twice.
    click(kBesondereLernleistung);
    QCOMPARE(examEntries(kPf5List), with(exam, {"GMT", "Mat"}));

    // "GMT" is in the fifth list for the special learning achievement alone. Switching to the
    // presentation has to remove the entry and with it the selection, or an LK would remain as an
    // oral subject.
    pickEntry(list(kPf5List), QStringLiteral("GMT"));
    click(kPraesentation);
    QCOMPARE(m_dialog->kurswahl().artPf5, ArtPf5::Praesentation);
    QCOMPARE(examEntries(kPf5List), exam);
    QCOMPARE(chosen(kPf5List), QString());

    click(kBesondereLernleistung);
    click(kMuendlich);
    QCOMPARE(m_dialog->kurswahl().artPf5, ArtPf5::Muendlich);
    QCOMPARE(examEntries(kPf5List), exam);
}

void PruefungsfachwaehlenTest::secondLkFollowsInTheFifthListWhileBll()
{
    open(emptyWahl(), false);
    pickEntry(list(kLk1List), QStringLiteral("Deu"));
    pickEntry(list(kLk2List), QStringLiteral("PI"));
    click(kBesondereLernleistung);
    // While the special learning achievement is chosen, a new second LK has to replace the old one
    // in the fifth list: "PI" leaves and "ET" joins.
    pickEntry(list(kLk2List), QStringLiteral("ET"));
    QCOMPARE(m_dialog->letzterLk2(), std::string("ET"));
    const QStringList exam = without(kBaseExamList, "Deu");
    QCOMPARE(examEntries(kPf5List), with(exam, {"Deu", "ET"}));
    // Changing the first LK moves its place in the fifth list along.
    pickEntry(list(kLk1List), QStringLiteral("Eng"));
    // "Deu" is back as an ordinary exam subject and "Eng" is there as first LK, so the fifth list
    // holds the six base entries and "ET". The third list has no "Eng".
    QCOMPARE(examEntries(kPf5List), with(without(kBaseExamList, "Eng"), {"Eng", "ET"}));
    QCOMPARE(examEntries(kPf3List), without(kBaseExamList, "Eng"));
}

void PruefungsfachwaehlenTest::frenchIsOfferedExactlyWhileTaken()
{
    open(emptyWahl(), false);
    auto* voluntary = control<QCheckBox>(kFranzFreiwillig);
    click(kFranzBelegt);
    QVERIFY(voluntary->isEnabled());
    for (int id : kExamLists)
        QCOMPARE(examEntries(id), with(kBaseExamList, {"Franz"}));

    // Voluntary French changes how the course counts, not which subjects are offered, so "Franz"
    // must not be entered a second time.
    click(kFranzFreiwillig);
    QVERIFY(m_dialog->kurswahl().franzFreiwillig);
    for (int id : kExamLists)
        QCOMPARE(examEntries(id), with(kBaseExamList, {"Franz"}));
    pickEntry(list(kPf5List), QStringLiteral("Franz"));

    // Giving up French undoes everything that hangs on it: the voluntary tick, the lock of that
    // box, the entry in the three lists and the selection in the fifth.
    click(kFranzBelegt);
    QVERIFY(!voluntary->isEnabled());
    QVERIFY(!voluntary->isChecked());
    QVERIFY(!m_dialog->kurswahl().franzFreiwillig);
    for (int id : kExamLists)
        QCOMPARE(examEntries(id), kBaseExamList);
    QCOMPARE(chosen(kPf5List), QString());
}

void PruefungsfachwaehlenTest::openListPausesTheCountAndClosingRestartsIt()
{
    open(exampleWahl());
    for (int id : kAllLists) {
        // The timer rests while a list is open, so no tick changes anything under the user's hand.
        // It must start again even when the list is closed without a new choice.
        openList(list(id));
        QVERIFY2(!m_dialog->isRefreshing(), qPrintable(QString::number(id)));
        closeList(list(id));
        QVERIFY(m_dialog->isRefreshing());
    }
    QCOMPARE(chosen(kLk1List), QStringLiteral("Deu"));
    QCOMPARE(chosen(kPf3List), QStringLiteral("Mat"));
    m_dialog->hide();
    // A hidden dialog must not go on counting; the next open() starts the timer again.
    QVERIFY(!m_dialog->isRefreshing());
}

void PruefungsfachwaehlenTest::choiceMadeWithKeysIsHandledToo()
{
    open(emptyWahl(), false);
    // The third exam is set to "Deu" beforehand, so the key step has something to undo: the
    // handler for the first LK has to empty it just as after a choice with the mouse.
    pickEntry(list(kPf3List), QStringLiteral("Deu"));
    // The first LK moves from no choice to the first entry, "Deu", without opening the list.
    stepWithKeys(list(kLk1List), 1);
    QCOMPARE(chosen(kLk1List), QStringLiteral("Deu"));
    QCOMPARE(m_dialog->letzterLk1(), std::string("Deu"));
    QVERIFY(!list(kPf3List)->hasEntry(QStringLiteral("Deu")));
    QCOMPARE(chosen(kPf3List), QString());
}

void PruefungsfachwaehlenTest::countLabelAndBoxesAfterOneTick()
{
    open(exampleWahl());
    // Opening shows the choice but does not count it yet; the number appears with the first tick.
    QCOMPARE(control<QLabel>(kCountLabel)->text(), QStringLiteral("0"));
    m_dialog->refresh();
    QCOMPARE(control<QLabel>(kCountLabel)->text(), QStringLiteral("21"));
    const MandatoryBoxLayout layout = m_dialog->boxLayout();
    // Each counted semester has a box of its own, so the number of boxes equals the count in the
    // label.
    QCOMPARE(layout.boxes.size(), std::size_t{21});
    QCOMPARE(layout.drawnRows, 7);
    QStringList names;
    for (const PlacedText& name : layout.names)
        names.append(QString::fromStdString(name.text));
    QCOMPARE(names, (QStringList{"Mat", "Eng", "Phy", "Ge", "TL", "Zus.K", "PoWi"}));

    // The geometry comes from the count frame: its width / 32, half its height less 2, and so on.
    const QRect frame = control<QGroupBox>(kCountFrame)->geometry();
    const BoxGeometry geometry = m_dialog->boxGeometry();
    QCOMPARE(geometry.boxSide, frame.width() / 32);
    QCOMPARE(geometry.boxTop, frame.height() / 2 - 2);
    // The division comes first and drops the remainder: a height of 64 gives 64 / 5 = 12, times 4
    // is 48, less 2 is 46. Multiplying first would give 49, so the order of the operations is part
    // of the expected place.
    QCOMPARE(geometry.nameOffset, frame.height() / 5 * 4 - 2);
    QCOMPARE(layout.boxes.front().x, frame.left() + 9);
    QCOMPARE(layout.boxes.front().y, frame.top() + geometry.boxTop);
    // The limit stands behind 24 boxes, the greatest number of semesters allowed. With a side of
    // 13 that is 9 + 14 + 312 - 3 = 332 pixels to the right of the frame's left edge.
    QCOMPARE(layout.limitX, frame.left() + 9 + 7 * 2 + geometry.boxSide * 24 - 3);

    // A choice made afterwards shows at the next tick: "Reli" instead of "Ge" with French taken.
    pickEntry(list(kPf4List), QStringLiteral("Reli"));
    click(kFranzBelegt);
    m_dialog->refresh();
    // 25 is above the limit of 24, and the count shows it all the same. Refusing such a choice is
    // left to OK.
    QCOMPARE(control<QLabel>(kCountLabel)->text(), QStringLiteral("25"));
}

void PruefungsfachwaehlenTest::paintsTheBoxesAndTheLimit()
{
    open(exampleWahl());
    m_dialog->refresh();
    const MandatoryBoxLayout layout = m_dialog->boxLayout();
    // The dialog font on this platform gives the boxes the side they have on Windows.
    QCOMPARE(m_dialog->boxGeometry().boxSide, 13);
    QCOMPARE(layout.limitX, control<QGroupBox>(kCountFrame)->x() + 9 + 14 + 312 - 3);

    const QImage image = m_dialog->grab().toImage();
    // With ZENSIO_SCREENSHOT_DIR set the picture is kept for a look at the whole dialog.
    if (const QByteArray folder = qgetenv("ZENSIO_SCREENSHOT_DIR"); !folder.isEmpty())
        image.save(QDir(QString::fromLocal8Bit(folder)).filePath(QStringLiteral("dialog311.png")));
    const QColor red(255, 0, 0);
    const QColor white(255, 255, 255);
    const QColor black(0, 0, 0);
    // One letter for each of the 21 boxes in drawing order, r for red and w for white. The loop
    // indexes the string by box number, so it must not be shorter than the list of boxes.
    const QString colours = QStringLiteral("rrrrrrrrrrrrwwrrrrrrr");
    for (std::size_t i = 0; i < layout.boxes.size(); ++i) {
        const MandatoryBox& box = layout.boxes[i];
        const QColor fill = colours[static_cast<int>(i)] == u'r' ? red : white;
        // The fill is read in the middle, for a side of 13 at offset 6, clear of the border. The
        // black border is read at the left edge at the same height.
        const int centre = box.side / 2;
        QVERIFY2(
            isColour(image, box.x + centre, box.y + centre, fill),
            qPrintable(QStringLiteral("%1: %2").arg(i).arg(image.pixelColor(box.x + centre, box.y + centre).name())));
        QVERIFY2(isColour(image, box.x, box.y + centre, black), qPrintable(QString::number(i)));
    }
    const int middle = (layout.limitTop + layout.limitBottom) / 2;
    // The limit line may fall on either of two neighbouring pixel columns, depending on how the
    // pen is placed, so both are accepted.
    QVERIFY(isColour(image, layout.limitX, middle, red) || isColour(image, layout.limitX - 1, middle, red));
    // Nothing is drawn beyond the frame.
    const QRect frame = control<QGroupBox>(kCountFrame)->geometry();
    QVERIFY(frame.contains(QPoint(layout.limitX, layout.limitBottom)));
    QVERIFY(frame.contains(QPoint(layout.limitText.x, layout.limitText.y)));
    QVERIFY(layout.boxes.back().x + layout.boxes.back().side < frame.right());
}

void PruefungsfachwaehlenTest::okRefusesWithTheFirstBrokenRule_data()
{
    QTest::addColumn<Kurswahl>("wahl");
    QTest::addColumn<QString>("message");
    const Kurswahl example = exampleWahl();
    // One variable serves all rows. It is set back to the worked example before each case, so a
    // row differs from a valid choice only in the lines above it.
    Kurswahl w;

    w = example;
    w.lk1 = "Phy";
    w.pf3 = "Bio";
    w.pf4 = "Deu";
    w.physik = false;
    // This choice also has physics as first LK together with biology, the fault of the next row.
    // The rule about the two areas is expected here, which fixes the order of the checks; the next
    // row writes "Ge" instead of "Bio" and so gets past it.
    QTest::addRow("two science subjects written")
        << w << "In den drei schriftlichen Prüfungsfächern müssen zwei Aufgabenfelder belegt werden!";
    w = example;
    w.lk1 = "Phy";
    w.pf3 = "Ge";
    w.pf4 = "Deu";
    w.physik = false;
    QTest::addRow("physics LK with biology")
        << w << "Physik kann nur 1. LK sein, wenn bei \"Physik oder Biologie?\" Physik gewählt ist!";
    // Every code is "NB" here, and the message asks for a choice instead of naming one of the
    // rules that such a choice would break as well.
    QTest::addRow("nothing chosen") << freshSheetWahl() << "Bitte Prüfungsfächer wählen!";
    w = example;
    w.pf3 = "Mat";
    w.pf4 = "Eng";
    w.pf5 = "Phy";
    // The five subjects are Deu, PI, Mat, Eng and Phy. "Ge" was the one that covered the second
    // area in the example, and nothing takes its place.
    QTest::addRow("no second area")
        << w << "In den 5 Prüfungsfüchern muss ein Kurs des zweiten Aufgabenfeldes belegt werden!";
    w = example;
    w.lk1 = "Mat";
    w.pf3 = "Ge";
    w.pf4 = "Phy";
    w.pf5 = "Eng";
    QTest::addRow("no Deutsch") << w << "In den 5 Prüfungsfüchern muss Deutsch belegt werden!";
    w = example;
    w.religion = false;
    QTest::addRow("no denomination") << w << "Eine Konfesion muss belegt werden!";
    w = example;
    w.artPf5 = ArtPf5::None;
    QTest::addRow("no kind") << w << "Die Art des 5. Prüfungsfaches muss gewühlt werden!";
    w = example;
    w.pf3 = "Ge";
    w.pf4 = "Phy";
    w.artPf5 = ArtPf5::BLL;
    QTest::addRow("English as BLL")
        << w << "Das Püfungsfache Englisch kann nicht durch eine besondere Lernleistung ersetzt werden!";
    w = example;
    w.pf4 = "Reli";
    w.franzBelegt = true;
    // Each change alone would be harmless to the other rules; together they lead to 25 semesters,
    // one above the limit. It is the same choice that the count test brings to 25.
    QTest::addRow("25 forced semesters")
        << w
        << "Diese Kurskombination ist nicht möglich!\nSie sorgt dafür, dass 25 Pflicht-Grundkurs-Halbjahre "
           "eingebracht werden müssten, es dürfen jedoch maximal 24 Grundkurs-Halbjahre eingebracht werden.";
}

void PruefungsfachwaehlenTest::okRefusesWithTheFirstBrokenRule()
{
    QFETCH(Kurswahl, wahl);
    QFETCH(QString, message);
    open(wahl);
    m_dialog->refresh();
    // Lists and ticks are noted before the click and compared afterwards: a refusal must leave the
    // user's input as it was.
    QStringList before;
    for (int id : kAllLists)
        before << chosen(id);
    QList<bool> ticks;
    for (int id : {kReligion, kEthik, kFranzBelegt, kFranzFreiwillig, kMuendlich, kPraesentation,
                   kBesondereLernleistung, kPhysik, kBiologie})
        ticks << control<QAbstractButton>(id)->isChecked();

    click(TemplateDialog::kOkButton);
    QCOMPARE(m_boxes->count(), 1);
    const MessageBoxRequest& box = m_boxes->last().request;
    QCOMPARE(box.caption, QStringLiteral("FEHLER"));
    QCOMPARE(box.icon, MessageIcon::Error);
    QCOMPARE(box.text, message);
    QVERIFY(!box.text.contains(u'_'));
    // The box has to belong to the dialog, so that it appears in front of it and blocks it.
    QCOMPARE(m_boxes->last().owner.data(), m_dialog.get());

    QVERIFY(m_dialog->isVisible());
    // The count goes on after a refusal, since the dialog stays open for a correction.
    QVERIFY(m_dialog->isRefreshing());
    QStringList after;
    for (int id : kAllLists)
        after << chosen(id);
    QCOMPARE(after, before);
    QList<bool> ticksAfter;
    for (int id : {kReligion, kEthik, kFranzBelegt, kFranzFreiwillig, kMuendlich, kPraesentation,
                   kBesondereLernleistung, kPhysik, kBiologie})
        ticksAfter << control<QAbstractButton>(id)->isChecked();
    QCOMPARE(ticksAfter, ticks);
}

void PruefungsfachwaehlenTest::okShowsNoticesAndCloses_data()
{
    QTest::addColumn<Kurswahl>("wahl");
    QTest::addColumn<QStringList>("notices");
    const Kurswahl example = exampleWahl();
    QTest::addRow("worked example") << example << QStringList();
    Kurswahl w = example;
    w.pf4 = "Reli";
    QTest::addRow("religion as exam") << w << QStringList{QString::fromUtf8(kReliNotice)};
    w = example;
    w.religion = false;
    w.ethik = true;
    w.pf4 = "Ethik";
    QTest::addRow("ethics as exam") << w << QStringList{QString::fromUtf8(kEthikNotice)};
    w = example;
    w.lk1 = "Mat";
    w.pf3 = "Ge";
    w.pf4 = "Deu";
    w.pf5 = "PI";
    w.artPf5 = ArtPf5::BLL;
    // The same special learning achievement that is refused for English and German is accepted for
    // the second LK, without a notice.
    QTest::addRow("BLL in the second LK") << w << QStringList();
}

void PruefungsfachwaehlenTest::okShowsNoticesAndCloses()
{
    QFETCH(Kurswahl, wahl);
    QFETCH(QStringList, notices);
    open(wahl);
    click(TemplateDialog::kOkButton);
    // The number is compared first, so the loop below does not reach past the recorded boxes.
    QCOMPARE(m_boxes->count(), int(notices.size()));
    for (int i = 0; i < notices.size(); ++i) {
        const MessageBoxRequest& box = m_boxes->boxes()[i].request;
        QCOMPARE(box.caption, QStringLiteral("ACHTUNG!!"));
        QCOMPARE(box.icon, MessageIcon::Information);
        QCOMPARE(box.text, notices[i]);
    }
    // A notice informs but does not stop: the dialog closes as accepted after it, unlike after an
    // error.
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
    QVERIFY(!m_dialog->isRefreshing());
    // Opening, checking and closing must hand back the choice exactly as it went in, notices or
    // not.
    QCOMPARE(m_dialog->kurswahl(), wahl);
}

void PruefungsfachwaehlenTest::cancelNeverValidates()
{
    open(freshSheetWahl());
    // The choice is left incomplete on purpose, so a check on Cancel would have to show an error
    // box.
    pickEntry(list(kLk1List), QStringLiteral("Mat"));
    pickEntry(list(kPf3List), QStringLiteral("Phy"));
    click(TemplateDialog::kCancelButton);
    QCOMPARE(m_boxes->count(), 0);
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(m_dialog->result(), int(QDialog::Rejected));
    // The picks are in kurswahl() even after Cancel, because the handlers write to it at once.
    // Whoever opens the dialog has to go by result() before using the choice.
    QCOMPARE(m_dialog->kurswahl().lk1, std::string("Mat"));
    QCOMPARE(m_dialog->kurswahl().pf3, std::string("Phy"));
}

void PruefungsfachwaehlenTest::infoReportsAMissingSheetAndStaysOpen()
{
    QTemporaryDir empty;
    // An existing but empty folder as the only place to search makes sure that a copy of the
    // document elsewhere on the machine is not found.
    ExternalDocuments::setSearchFolders({empty.path()});
    QList<QUrl> opened;
    // The opener records the address instead of starting a viewer, so the test can tell that
    // nothing was opened.
    ExternalDocuments::setOpener([&opened](const QUrl& url) { opened.append(url); });
    open(exampleWahl());
    click(kInfoButton);
    QCOMPARE(m_boxes->count(), 1);
    const ScriptedMessageBoxService::Box& box = m_boxes->last();
    QCOMPARE(box.request.caption, QStringLiteral("Error"));
    QCOMPARE(box.request.icon, MessageIcon::Error);
    QCOMPARE(box.request.text,
             QStringLiteral("Die Datei \"info_pflicht-halbjahre.pdf\" \nkonnte nicht gefunden werden."));
    QCOMPARE(box.owner.data(), m_dialog.get());
    QVERIFY(opened.isEmpty());
    QVERIFY(m_dialog->isVisible());
    // A missing document is no reason to stop: the dialog stays open and its count keeps running.
    QVERIFY(m_dialog->isRefreshing());
}

void PruefungsfachwaehlenTest::infoOpensTheSheetWhenPresent()
{
    QTemporaryDir folder;
    QFile sheet(folder.filePath(QStringLiteral("info_pflicht-halbjahre.pdf")));
    QVERIFY(sheet.open(QIODevice::WriteOnly));
    // A small file under the expected name will do, because the recording opener does not read it.
    sheet.write("%PDF-1.4\n");
    sheet.close();
    ExternalDocuments::setSearchFolders({folder.path()});
    QList<QUrl> opened;
    ExternalDocuments::setOpener([&opened](const QUrl& url) { opened.append(url); });
    open(exampleWahl());
    click(kInfoButton);
    QCOMPARE(m_boxes->count(), 0);
    QCOMPARE(opened.size(), 1);
    // The address is compared as an absolute path, since it has to point at the file in the
    // temporary folder and not just carry its name.
    QCOMPARE(opened.front().toLocalFile(), QFileInfo(sheet).absoluteFilePath());
    QVERIFY(m_dialog->isVisible());
}

void PruefungsfachwaehlenTest::reopeningStartsFromTheTemplate()
{
    Kurswahl ethics = exampleWahl();
    ethics.religion = false;
    ethics.ethik = true;
    ethics.artPf5 = ArtPf5::BLL;
    ethics.franzBelegt = true;
    open(ethics);
    QVERIFY(!control<QCheckBox>(kReligion)->isEnabled());
    // The dialog is hidden and not rebuilt, so locks, ticks and list entries of the first opening
    // are still in the controls when the second one begins.
    m_dialog->hide();

    // The choice of the next opening takes religion and no French: nothing of the first shows.
    open(exampleWahl());
    QVERIFY(control<QCheckBox>(kReligion)->isEnabled());
    QVERIFY(!control<QCheckBox>(kEthik)->isEnabled());
    QVERIFY(!control<QCheckBox>(kFranzFreiwillig)->isEnabled());
    QVERIFY(!control<QRadioButton>(kBesondereLernleistung)->isChecked());
    QVERIFY(control<QRadioButton>(kMuendlich)->isChecked());
    for (int id : kExamLists)
        QCOMPARE(examEntries(id), (QStringList{"Eng", "Ge", "Mat", "Phy", "PoWi", "Reli"}));
}

void PruefungsfachwaehlenTest::greyedEntriesCarryTheRefusingRule_data()
{
    QTest::addColumn<Kurswahl>("wahl");
    QTest::addColumn<int>("id");
    QTest::addColumn<EntryTips>("greyed");
    Kurswahl w;
    w.lk1 = "Mat";
    w.lk2 = "PI";
    QTest::addRow("physics beside the mathematics LK") << w << kPf3List << EntryTips{{"Phy", kTwoAreas}};
    // The same choice as in the row above, seen from the fourth list. The rule about two areas
    // looks at the three written subjects, the two LKs and the third exam, so physics is allowed
    // here.
    QTest::addRow("the fourth exam may be physics") << w << kPf4List << EntryTips();
    w = Kurswahl{};
    w.lk1 = "Eng";
    w.pf3 = "Ge";
    w.pf4 = "PoWi";
    const QString german = QStringLiteral("In den 5 Prüfungsfüchern muss Deutsch belegt werden!");
    // Only the fifth place is still free for German, so "Mat" and "Phy" would shut it out. "Ge"
    // and "PoWi" stay normal: picking one empties the list that holds it now, and German fits in
    // there.
    QTest::addRow("German missing") << w << kPf5List << EntryTips{{"Mat", german}, {"Phy", german}};
    // French taken beside religion: each subject names the fewest forced semesters it leads to.
    w = exampleWahl();
    w.pf3 = "Eng";
    w.pf4 = "Franz";
    // The fifth exam is emptied so that each entry of its list is judged as a possible choice.
    // "Mat" and "Phy" fail for lack of a second area, the others through the number of semesters.
    w.pf5.clear();
    w.franzBelegt = true;
    const QString noSecondArea =
        QStringLiteral("In den 5 Prüfungsfüchern muss ein Kurs des zweiten Aufgabenfeldes belegt werden!");
    QTest::addRow("French and religion") << w << kPf5List
                                         << EntryTips{{"Eng", tooManySemesters(25)}, {"Franz", tooManySemesters(25)},
                                                      {"Ge", tooManySemesters(25)},  {"Mat", noSecondArea},
                                                      {"Phy", noSecondArea},         {"PoWi", tooManySemesters(26)},
                                                      {"Reli", tooManySemesters(27)}};
    w = Kurswahl{};
    w.lk1 = "Phy";
    w.physik = false;
    // An entry that is already chosen is greyed too: with biology ticked, the first list marks its
    // own selection "Phy".
    QTest::addRow("physics LK with biology")
        << w << kLk1List
        << EntryTips{
               {"Phy",
                QStringLiteral("Physik kann nur 1. LK sein, wenn bei \"Physik oder Biologie?\" Physik gewählt ist!")}};
}

void PruefungsfachwaehlenTest::greyedEntriesCarryTheRefusingRule()
{
    QFETCH(Kurswahl, wahl);
    QFETCH(int, id);
    QFETCH(EntryTips, greyed);
    open(wahl, false);
    QCOMPARE(greyedEntries(list(id)), greyed);

    // The open list shows them grey, yet darker than a disabled entry would be.
    openList(list(id));
    const QAbstractItemModel* model = list(id)->view()->model();
    const QColor grey = greyedText(list(id)->palette());
    QVERIFY(grey != list(id)->palette().color(QPalette::Disabled, QPalette::Text));
    for (int i = 0; i < model->rowCount(); ++i) {
        const QVariant colour = model->index(i, 0).data(Qt::ForegroundRole);
        // The colour is set for greyed rows alone. A valid foreground on any other row fails just
        // as a missing one on a greyed row does.
        QCOMPARE(colour.isValid(), greyed.contains(model->index(i, 0).data().toString()));
        if (colour.isValid())
            QCOMPARE(colour.value<QBrush>().color(), grey);
    }
    closeList(list(id));
}

void PruefungsfachwaehlenTest::greyedEntryStaysSelectableAndOkStillRefuses()
{
    open(emptyWahl(), false);
    pickEntry(list(kLk1List), QStringLiteral("Mat"));
    pickEntry(list(kLk2List), QStringLiteral("PI"));
    // With "Mat" and "PI" as LKs, physics would put all three written subjects in one area, so it
    // is marked before it is picked.
    QCOMPARE(greyedEntries(list(kPf3List)), (EntryTips{{"Phy", kTwoAreas}}));
    auto* line = control<QLabel>(kGuidanceLabel);
    QVERIFY(line->text().startsWith(QStringLiteral("Noch 234 gültige Kombinationen\n")));

    pickEntry(list(kPf3List), QStringLiteral("Phy"));
    // Grey is a hint and not a lock: the entry can be chosen, and the guidance line then names the
    // rule that leaves no combination.
    QCOMPARE(chosen(kPf3List), QStringLiteral("Phy"));
    QCOMPARE(line->text(), QStringLiteral("Keine gültige Kombination mehr: ") + kTwoAreas);
    // Another first LK would let physics be written, or take it out of the third list.
    QCOMPARE(greyedEntries(list(kLk1List)), (EntryTips{{"Mat", kTwoAreas}}));

    click(TemplateDialog::kOkButton);
    QCOMPARE(m_boxes->count(), 1);
    QCOMPARE(m_boxes->last().request.caption, QStringLiteral("FEHLER"));
    // The message on OK is the rule that the tooltip and the guidance line already gave, so all
    // three have to come from the same check.
    QCOMPARE(m_boxes->last().request.text, kTwoAreas);
    QVERIFY(m_dialog->isVisible());
}

void PruefungsfachwaehlenTest::greyedButtonsCarryTheRefusingRuleAndStayUsable()
{
    Kurswahl wahl = exampleWahl();
    // Religion as the fourth exam brings the choice so close to the limit that French on top would
    // force 25 semesters.
    wahl.pf4 = "Reli";
    open(wahl, false);
    auto* french = control<QCheckBox>(kFranzBelegt);
    QVERIFY(looksGreyed(french));
    QCOMPARE(french->toolTip(), tooManySemesters(25));
    auto* voluntary = control<QCheckBox>(kFranzFreiwillig);
    // A locked button gets no tooltip: voluntary French cannot be ticked while French is not
    // taken, so there is nothing to explain about it.
    QVERIFY(!voluntary->isEnabled());
    QVERIFY(voluntary->toolTip().isEmpty());
    for (int id : {kReligion, kPhysik, kBiologie, kMuendlich, kPraesentation, kBesondereLernleistung}) {
        QVERIFY2(!looksGreyed(control<QWidget>(id)), qPrintable(QString::number(id)));
        QVERIFY(control<QWidget>(id)->toolTip().isEmpty());
    }
    QCOMPARE(control<QLabel>(kGuidanceLabel)->text(), QStringLiteral("Noch 1 gültige Kombination\nalles gewählt"));

    // Ticked all the same, French takes the line along; voluntary French would rescue it.
    click(kFranzBelegt);
    QVERIFY(french->isChecked());
    QVERIFY(looksGreyed(french));
    QCOMPARE(control<QLabel>(kGuidanceLabel)->text(),
             QStringLiteral("Keine gültige Kombination mehr: ") + tooManySemesters(25).replace(u'\n', u' '));
    QVERIFY(!looksGreyed(voluntary));
    // Voluntary French brings the choice back within the limit, so the French box itself has to
    // lose its grey look and its tooltip.
    click(kFranzFreiwillig);
    QVERIFY(!looksGreyed(french));
    QVERIFY(french->toolTip().isEmpty());
    m_dialog->hide();

    Kurswahl german;
    german.lk1 = "Eng";
    german.pf3 = "Ge";
    german.pf4 = "PoWi";
    open(german, false);
    auto* bll = control<QRadioButton>(kBesondereLernleistung);
    // With "Eng", "Ge" and "PoWi" placed, German can only be the fifth exam, and German may not be
    // a special learning achievement. That kind is therefore greyed before anything is picked in
    // the fifth list.
    QVERIFY(looksGreyed(bll));
    QCOMPARE(bll->toolTip(), kGermanNotBll);
    QVERIFY(!looksGreyed(control<QWidget>(kMuendlich)));
    click(kBesondereLernleistung);
    QVERIFY(bll->isChecked());
    QCOMPARE(m_dialog->kurswahl().artPf5, ArtPf5::BLL);
    QCOMPARE(control<QLabel>(kGuidanceLabel)->text(),
             QStringLiteral("Keine gültige Kombination mehr: ") + kGermanNotBll);
}

void PruefungsfachwaehlenTest::lineCountsTheCombinationsAfterEveryStep()
{
    open(emptyWahl(), false);
    auto* line = control<QLabel>(kGuidanceLabel);
    QCOMPARE(line->text(), QStringLiteral("Noch 4.320 gültige Kombinationen\nnoch zu wählen: 1. LK, 2. LK, 3. PF, "
                                          "4. PF, 5. PF, Religion/Ethik, Art der 5. Prüfung"));
    // A step pairs one user action with the exact guidance line expected right after it.
    struct Step {
        std::function<void()> choose;
        QString line;
    };
    // The choices are made one by one towards exampleWahl(). The last numbers can be followed by
    // hand: two denominations times three kinds of fifth exam make 6, religion leaves 3, and the
    // oral exam leaves 1.
    const std::vector<Step> steps{
        {[this] { pickEntry(list(kLk1List), QStringLiteral("Deu")); },
         "Noch 1.776 gültige Kombinationen\nnoch zu wählen: 2. LK, 3. PF, 4. PF, 5. PF, Religion/Ethik, Art der 5. "
         "Prüfung"},
        {[this] { pickEntry(list(kLk2List), QStringLiteral("PI")); },
         "Noch 444 gültige Kombinationen\nnoch zu wählen: 3. PF, 4. PF, 5. PF, Religion/Ethik, Art der 5. Prüfung"},
        {[this] { pickEntry(list(kPf3List), QStringLiteral("Mat")); },
         "Noch 104 gültige Kombinationen\nnoch zu wählen: 4. PF, 5. PF, Religion/Ethik, Art der 5. Prüfung"},
        {[this] { pickEntry(list(kPf4List), QStringLiteral("Ge")); },
         "Noch 24 gültige Kombinationen\nnoch zu wählen: 5. PF, Religion/Ethik, Art der 5. Prüfung"},
        {[this] { pickEntry(list(kPf5List), QStringLiteral("Eng")); },
         "Noch 6 gültige Kombinationen\nnoch zu wählen: Religion/Ethik, Art der 5. Prüfung"},
        {[this] { click(kReligion); }, "Noch 3 gültige Kombinationen\nnoch zu wählen: Art der 5. Prüfung"},
        {[this] { click(kMuendlich); }, "Noch 1 gültige Kombination\nalles gewählt"},
    };
    for (const Step& step : steps) {
        step.choose();
        // Compared before any tick, which shows that the handlers update the line themselves and
        // do not leave it to the timer.
        QCOMPARE(line->text(), step.line);
        // The tick of timer 8001 keeps it and counts the semesters as before.
        m_dialog->refresh();
        QCOMPARE(line->text(), step.line);
    }
    QCOMPARE(control<QLabel>(kCountLabel)->text(), QStringLiteral("21"));
    // The clicks have to end in the same choice that other tests load ready-made, and OK then
    // accepts it without a message box.
    QCOMPARE(m_dialog->kurswahl(), exampleWahl());
    click(TemplateDialog::kOkButton);
    QCOMPARE(m_boxes->count(), 0);
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
}

ZENSIO_QT_TEST(PruefungsfachwaehlenTest)
#include "PruefungsfachwaehlenTest.moc"
