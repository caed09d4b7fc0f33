/*
 * Qt tests that drive the main window as a user would, with keys, clicks, commands and loaded
 * sheets, and then compare what the form shows: painted pixels, palettes, geometry, texts and
 * accessible names. Tests of the evaluation start from a passing sheet, change a few of its
 * entries and call tick() before they read the verdict, the frames or the message list. Two kinds
 * of picture serve the pixel checks: the form with the marks over it, and the mark layer alone on
 * a transparent ground. Both use the form's coordinates, so a mark's rectangle can be looked up in
 * them directly. Zoom tests also write the stored zoom, which a new window reads when it is built,
 * and they put it back to 0 at the end where they set it themselves.
 */
#include "core/SheetEvaluation.h"
#include "services/Settings.h"
#include "tests/support/SheetFixtures.h"
#include "tests/support/qttest/QtTestProgram.h"
#include "tests/ui/support/GuiTestBase.h"
#include "ui/Commands.h"
#include "ui/FormControls.h"
#include "uikit/DialogBuilder.h"
#include "uikit/DialogTemplateParser.h"
#include "uikit/DropDownList.h"
#include "uikit/GreyedLook.h"
#include "uikit/ListBox.h"
#include "uikit/MarkLayer.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>

#include <cmath>

// How the form shows itself: the focus ring on every control that Tab reaches, the result fields
// as read-only fields outside the Tab order, the verdict, and frames that read on the form.
class FormAppearanceTest : public GuiTestBase
{
    Q_OBJECT
private slots:
    void tabReachesEveryEntryWithAVisibleRing();
    void resultFieldsLookReadOnlyAndTabPassesThem();
    void focusRingAndEvaluationFrameShowTogether();
    void verdictIsBoldLargeAndKeepsItsColours();
    // QtTest calls a slot whose name ends in _data first and then runs the slot of the same name
    // once for each row it added.
    void warningFramesReadOnTheForm_data();
    void warningFramesReadOnTheForm();
    void newLeavesNoFrameOfThePreviousStudent();
    void formFollowsTheWindowUntilAZoomIsChosen();
    void zoomCommandsScaleFontAndPlacesTogether();
    void chosenZoomIsRememberedByTheNextWindow();
    void statusBarShowsAZoomOtherThanTheScreens();
    void zoomStaysOnTenthsWithinItsLimits_data();
    void zoomStaysOnTenthsWithinItsLimits();
    void anExampleOpensWholeOnTheScreenAndUnmodified();
    void choosingAMessageMarksWhatItConcerns_data();
    void choosingAMessageMarksWhatItConcerns();
    void marksLeaveEveryTickBoxWhole_data();
    void marksLeaveEveryTickBoxWhole();
    void theChosenMessageSurvivesTicksWhileRaised();
    void withoutCoursesTheCourseButtonLeads();
    void longMessagesWrapInTheList();
    void enterPressesTheFocusedButton();
    void screenReadersHearWhatEachControlIs();
    void tipsExplainTheLogoAndTheMandatoryTicks();

private:
    // Tabs once around the form from the name field; the controls in the order they took the focus.
    QList<QWidget*> tabAround();
    // The form as shown, with the marks that lie over it.
    QImage page() const { return view()->viewport()->grab(view()->widget()->geometry()).toImage(); }
    // Selects a message in the list as the user does, with the mouse.
    void clickMessage(const QString& text);
    QStringList markedControls() const;
    // What the mark layer alone paints, over the whole page, on a transparent ground.
    QImage marksAlone() const;
};

namespace
{

// Weighted sum of the linearised channels, with green counting most and blue least. The weights
// add up to 1, so black gives 0 and white gives 1.
double luminance(const QColor& colour)
{
    // Undoes the sRGB curve for a channel from 0 to 1: a straight line near black, a power
    // function above it. Weighting the stored values directly would rate mid tones too bright.
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

// The contrast ratio of two colours as accessibility guidelines measure it, from 1 to 21.
double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // Taking the larger value on top makes the order of the arguments irrelevant. The 0.05 keeps
    // the divisor above zero for black: black on white gives 1.05 / 0.05 = 21, two equal colours
    // give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

// The text has to match an entry exactly, double blanks and punctuation included. A failed check
// leaves only this helper: the test is marked as failed, but the caller carries on with its next
// statement.
void FormAppearanceTest::clickMessage(const QString& text)
{
    auto* list = control<ListBox>(form::kMessageList);
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(text));
    // visualItemRect() is measured in the viewport's coordinates, so the click has to go to the
    // viewport and not to the list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(found.first()).center());
}

// Gives an image in which a pixel has an alpha of 0 exactly where the marks leave the form
// uncovered. It is as large as the mark layer, so layer coordinates serve as pixel coordinates.
QImage FormAppearanceTest::marksAlone() const
{
    QImage image(view()->marks()->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // The default flags would also draw the window background. Passing DrawChildren alone leaves
    // it out, so unmarked pixels stay transparent.
    view()->marks()->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Object names of the controls marked for a message. They are sorted as text so that a comparison
// does not depend on the order in which the layer holds them; expected lists must be sorted the
// same way.
QStringList FormAppearanceTest::markedControls() const
{
    QStringList names;
    for (QWidget* control : view()->marks()->pointedOut())
        names.append(control->objectName());
    names.sort();
    return names;
}

// Sends real Tab keys and records where the focus goes, the name field first. The list is empty if
// the window does not become active, so a caller that checks for absent controls should also check
// that the list is filled.
QList<QWidget*> FormAppearanceTest::tabAround()
{
    frame()->activateWindow();
    if (!QTest::qWaitForWindowActive(frame()))
        return {};
    QWidget* start = control<QLineEdit>(form::kStudentName);
    start->setFocus(Qt::TabFocusReason);
    QList<QWidget*> reached{start};
    // The walk normally ends when the focus is back at the name field. The limit ends it as well
    // if Tab runs in a circle that leaves that field out.
    for (int step = 0; step < 500; ++step) {
        // The key goes to whichever control holds the focus now, so each control has its own say
        // in where Tab leads.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        if (now == start || now == nullptr)
            break;
        reached.append(now);
    }
    return reached;
}

void FormAppearanceTest::tabReachesEveryEntryWithAVisibleRing()
{
    loadSheet(passingSheet());
    const QList<QWidget*> reached = tabAround();
    // Samples from the different areas of the form: the grid, the oral exams and a button. The
    // logo button is the counterexample that Tab has to pass.
    QVERIFY(reached.contains(control<DropDownList>(form::pointsListId(0, 0))));
    QVERIFY(reached.contains(control<DropDownList>(form::kOralExamLists[4])));
    QVERIFY(reached.contains(control<QPushButton>(form::kCourseSelectionButton)));
    QVERIFY(!reached.contains(control<QPushButton>(form::kLogoButton)));

    MarkLayer* marks = view()->marks();
    // The mark layer has to follow the focus on its own; the test only moves the focus and never
    // tells the layer.
    for (QWidget* control : reached) {
        control->setFocus(Qt::TabFocusReason);
        QCOMPARE(marks->focusedControl(), control);
    }
    // The ring is painted, for lists, boxes, buttons and edits alike.
    for (int id : {form::pointsListId(3, 2), form::countedBoxId(passing::kTL, 1), form::kCourseSelectionButton,
                   form::kClassName, form::kRemarks}) {
        QWidget* control = view()->control(id);
        control->setFocus(Qt::TabFocusReason);
        // The ring is sampled one pixel inside its left edge at mid height and one pixel inside
        // its bottom edge at mid width. QRect::bottom() is the last row that still belongs to the
        // rectangle, hence the minus 1.
        const QRect ring = marks->markRect(control);
        const QImage shown = page();
        QCOMPARE(shown.pixelColor(ring.left() + 1, ring.center().y()), marks->focusColour());
        QCOMPARE(shown.pixelColor(ring.center().x(), ring.bottom() - 1), marks->focusColour());
    }
}

void FormAppearanceTest::resultFieldsLookReadOnlyAndTabPassesThem()
{
    loadSheet(passingSheet());
    tick();
    const QList<QWidget*> reached = tabAround();
    // Guards the loop below: with an empty list from tabAround() the check that no result field
    // was reached would hold without showing anything.
    QVERIFY(reached.size() > 60);
    // The result fields have consecutive ids, so the range covers them from the first to the last.
    for (int id = form::kFirstResultField; id <= form::kLastResultField; ++id) {
        auto* field = control<QLineEdit>(id);
        QVERIFY2(field->isReadOnly(), qPrintable(QString::number(id)));
        QVERIFY2(!reached.contains(field), qPrintable(QString::number(id)));
        // A read-only field has the colour of the form around it instead of the white of an entry
        // field.
        QCOMPARE(field->palette().color(QPalette::Base), field->palette().color(QPalette::Window));
    }
    // A red figure keeps the read-only background.
    setCounted(passing::kReli, 1, false);
    tick();
    auto* count = control<QLineEdit>(form::kGkCountField);
    QCOMPARE(count->palette().color(QPalette::Text), QColor(255, 0, 0));
    QCOMPARE(count->palette().color(QPalette::Base), count->palette().color(QPalette::Window));
    // The name is editable and keeps the usual white field.
    auto* name = control<QLineEdit>(form::kStudentName);
    // The counterpart to the checks above: if both colours were the same throughout the form,
    // those would pass for a field that looks editable.
    QVERIFY(name->palette().color(QPalette::Base) != name->palette().color(QPalette::Window));
}

// A list can carry two signs at once, the evaluation's frame inside its own edge and the focus
// ring outside it. Neither may paint over the other.
void FormAppearanceTest::focusRingAndEvaluationFrameShowTogether()
{
    loadSheet(passingSheet());
    // 3 points in the second half-year of row 0 are enough to get this list a red frame at the
    // next tick().
    choosePoints(0, 1, QStringLiteral("3"));
    tick();
    auto* list = control<DropDownList>(form::pointsListId(0, 1));
    QCOMPARE(list->frameColour(), QColor(255, 0, 0));
    frame()->activateWindow();
    // A window that is not active gives its controls no focus, and without focus there would be no
    // ring to find.
    QVERIFY(QTest::qWaitForWindowActive(frame()));
    list->setFocus(Qt::TabFocusReason);
    const QImage shown = page();
    const QPoint topLeft = list->mapTo(view()->widget(), QPoint(0, 0));
    const int middle = topLeft.y() + list->height() / 2;
    QCOMPARE(shown.pixelColor(topLeft.x() + 1, middle), QColor(255, 0, 0));
    // The ring starts beyond a gap of kRingGap pixels. The pixel at x - kRingGap - 1 is the first
    // past the gap, and minus 2 takes the next one, inside the line of the ring.
    QCOMPARE(shown.pixelColor(topLeft.x() - MarkLayer::kRingGap - 2, middle), view()->marks()->focusColour());
}

void FormAppearanceTest::verdictIsBoldLargeAndKeepsItsColours()
{
    loadSheet(passingSheet());
    tick();
    auto* verdict = control<QLabel>(form::kResultText);
    QCOMPARE(verdict->text(), QString::fromUtf8(kPassedText));
    QVERIFY(verdict->font().bold());
    // Measured against the form's own font, so the requirement holds whatever the platform's font
    // or the present zoom.
    QVERIFY(verdict->font().pointSizeF() >= 1.4 * view()->widget()->font().pointSizeF());
    QVERIFY(verdict->palette().color(QPalette::WindowText) != QColor(255, 0, 0));
    // The longer verdict fits whole.
    const QRect needed = verdict->fontMetrics().boundingRect(QString::fromUtf8(kFailedText));
    QVERIFY(needed.width() <= verdict->width());
    QVERIFY(verdict->fontMetrics().height() <= verdict->height());

    // One tick less is enough to fail the passing sheet; text and colour have to change together
    // while the font stays bold.
    setCounted(passing::kReli, 1, false);
    tick();
    QCOMPARE(verdict->text(), QString::fromUtf8(kFailedText));
    QCOMPARE(verdict->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QVERIFY(verdict->font().bold());
}

void FormAppearanceTest::warningFramesReadOnTheForm_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addRow("yellow") << QColor(255, 255, 0);
    QTest::addRow("red") << QColor(255, 0, 0);
}

// Sets the frame directly, without an evaluation, and looks at one row of pixels through the
// middle of the list. A plain yellow line would hardly show on a light form: against white it
// reaches only 1.05 / 0.978, about 1.07. The outermost pixel therefore has to contrast with the
// form, and the warning colour lies inside it.
void FormAppearanceTest::warningFramesReadOnTheForm()
{
    QFETCH(QColor, colour);
    auto* list = control<DropDownList>(form::pointsListId(5, 0));
    list->setFrameColour(colour);
    const QImage shown = list->grab().toImage();
    const int middle = list->height() / 2;
    const QColor background = view()->widget()->palette().color(QPalette::Window);
    // 3 is the least contrast that accessibility guidelines ask for graphical parts of a control.
    QVERIFY(contrast(shown.pixelColor(0, middle), background) >= 3.0);
    for (int x = 1; x <= DropDownList::kFrameBand; ++x) {
        QCOMPARE(shown.pixelColor(x, middle), colour);
        // The same band seen from the right: the last column is width - 1, so x = 1 is the column
        // just inside the outer line on that side.
        QCOMPARE(shown.pixelColor(list->width() - 1 - x, middle), colour);
    }
    // An invalid colour stands for no frame.
    list->setFrameColour(QColor());
}

// The frame belongs to the control and not to the sheet, so a new sheet has to clear it
// explicitly; otherwise a warning about the old marks would stay on an empty form.
void FormAppearanceTest::newLeavesNoFrameOfThePreviousStudent()
{
    loadSheet(passingSheet());
    choosePoints(passing::kReli, 0, QStringLiteral("3"));
    tick();
    QCOMPARE(control<DropDownList>(form::pointsListId(passing::kReli, 0))->frameColour(), QColor(255, 255, 0));
    // The answer is queued first, because the command does not return before a message box it
    // raises has been answered.
    messageBoxes().answerNext(MessageAnswer::No);
    QVERIFY(triggerCommand(command::kFileNew));
    // The whole grid is checked, not only the list that had the frame.
    for (int r = 0; r < kGridRows; ++r) {
        for (int q = 0; q < 4; ++q)
            QVERIFY(!control<DropDownList>(form::pointsListId(r, q))->frameColour().isValid());
    }
}

void FormAppearanceTest::formFollowsTheWindowUntilAZoomIsChosen()
{
    // A chosen zoom of 0 means that the form follows the window. QCOMPARE is fuzzy for
    // floating-point numbers in proportion to the smaller one, so against 0.0 only an exact zero
    // passes.
    QCOMPARE(view()->zoom().chosen(), 0.0);
    const DialogTemplate dialog = DialogTemplateParser::load(CZensioView::kTemplateId);
    for (const QSize size : {QSize(700, 500), QSize(1300, 700), QSize(1800, 1000)}) {
        frame()->resize(size);
        // Lets the resize reach the view before the sizes are read.
        QCoreApplication::processEvents();
        // The viewport's size as it would be without scroll bars, so the comparison does not
        // depend on whether any are showing at the moment.
        const QSize room = view()->maximumViewportSize();
        const QSize shown = view()->widget()->size();
        const qreal factor = view()->zoom().factor();
        QVERIFY(factor >= FormZoom::kLeastFitting);
        if (factor > FormZoom::kLeastFitting) {
            // Filled: it fits, and one step larger would not fit any more.
            QVERIFY(shown.width() <= room.width() && shown.height() <= room.height());
            const QSize larger = DialogBuilder::pageSize(dialog, factor + 0.05);
            // One side is enough: the form keeps its proportions, so the tighter of width and
            // height decides the factor and the other side may have room left.
            QVERIFY(larger.width() > room.width() || larger.height() > room.height());
        } else {
            // Too small a window keeps the form readable and scrolls.
            QCOMPARE(shown, DialogBuilder::pageSize(dialog, FormZoom::kLeastFitting));
            // A window may be too narrow and still high enough, and then there is nothing to
            // scroll vertically.
            if (shown.height() > room.height())
                QVERIFY(view()->verticalScrollBar()->maximum() > 0);
        }
    }
    frame()->fitToForm();
}

// Font, form size and the places of the controls have to come from one factor. If the font grew
// alone, texts would no longer fit their fields.
void FormAppearanceTest::zoomCommandsScaleFontAndPlacesTogether()
{
    const DialogTemplate dialog = DialogTemplateParser::load(CZensioView::kTemplateId);
    const qreal fitting = view()->zoom().factor();
    QVERIFY(triggerCommand(command::kZoomIn));
    QVERIFY(triggerCommand(command::kZoomIn));
    const qreal zoom = view()->zoom().factor();
    // Starting from 1.0, two steps lead to 1.2. The margin of 0.15 is more than one step of a
    // tenth, so both commands must have had an effect.
    QVERIFY(zoom > fitting + 0.15);
    QCOMPARE(view()->zoom().chosen(), zoom);
    QCOMPARE(Settings().formZoom(), zoom);
    QCOMPARE(view()->widget()->font().pointSizeF(), dialog.fontPointSize * zoom);
    const DialogUnits units = DialogBuilder::unitsFor(dialog, zoom);
    QCOMPARE(view()->widget()->size(), units.toPixels(dialog.size));
    // The rectangles are the places in the dialog template, in dialog units; unitsFor() turns them
    // into pixels for this zoom. For the list below only the top left corner is compared, which
    // leaves its size open.
    QCOMPARE(control<QLineEdit>(form::kStudentName)->geometry(), units.toPixels(QRect(48, 16, 108, 14)));
    QCOMPARE(control<DropDownList>(form::pointsListId(0, 0))->pos(), units.toPixels(QRect(90, 63, 34, 30)).topLeft());
    // The verdict grows along.
    QVERIFY(control<QLabel>(form::kResultText)->font().pointSizeF() >= 1.4 * dialog.fontPointSize * zoom);

    QVERIFY(triggerCommand(command::kZoomOut));
    QVERIFY(view()->zoom().factor() < zoom);
    QVERIFY(triggerCommand(command::kZoomToFit));
    QCOMPARE(view()->zoom().chosen(), 0.0);
    QCOMPARE(Settings().formZoom(), 0.0);
    // The window has kept its size, so following it again must give the factor the test began
    // with.
    QCOMPARE(view()->zoom().factor(), fitting);
    // The keys are the usual ones.
    QCOMPARE(action(command::kZoomIn)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Plus));
    QCOMPARE(action(command::kZoomOut)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Minus));
    QCOMPARE(action(command::kZoomToFit)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
}

// Choosing a zoom stores it at once, and a window built afterwards takes it up as its chosen zoom
// rather than as a fitted one.
void FormAppearanceTest::chosenZoomIsRememberedByTheNextWindow()
{
    QVERIFY(triggerCommand(command::kZoomIn));
    const qreal zoom = view()->zoom().factor();
    {
        CMainFrame next;
        QCOMPARE(next.view()->zoom().factor(), zoom);
        QCOMPARE(next.view()->zoom().chosen(), zoom);
    }
    // Puts the stored zoom back to 0, so that windows built later follow their size again.
    QVERIFY(triggerCommand(command::kZoomToFit));
}

// The level is shown only when it differs from 1.0. Each pass stores a zoom and builds a window
// with it, then changes the zoom in that window to see the label appear or follow.
void FormAppearanceTest::statusBarShowsAZoomOtherThanTheScreens()
{
    const auto zoomLevel = [](const CMainFrame& window) {
        return window.statusBar()->findChild<QLabel*>(QStringLiteral("zoomLevel"));
    };
    for (const double stored : {1.0, 1.3, 0.7}) {
        // Has to come before the window is built, because the window takes its zoom from the
        // settings then.
        Settings().setValue(Settings::Key::FormZoom, stored);
        CMainFrame next;
        QLabel* shown = zoomLevel(next);
        QVERIFY(shown != nullptr);
        // The window is not shown here, so isVisible() would be false in any case. isVisibleTo()
        // tells whether the label would show once the status bar does.
        QCOMPARE(shown->isVisibleTo(next.statusBar()), stored != 1.0);
        if (stored != 1.0)
            QCOMPARE(shown->text(), QStringLiteral("Zoom %1 %").arg(qRound(stored * 100)));
        // At 1.0 this makes the hidden label appear with 110 %; from 1.3 it goes to 140 % and from
        // 0.7 to 80 %. The percentage is rounded because a product such as 0.7 * 100 need not be
        // exact in floating point.
        next.action(command::kZoomIn)->trigger();
        QCOMPARE(shown->text(), QStringLiteral("Zoom %1 %").arg(qRound((stored + 0.1) * 100)));
        QVERIFY(shown->isVisibleTo(next.statusBar()));
    }
    Settings().setValue(Settings::Key::FormZoom, 0.0);
}

// A stored zoom between two tenths is taken as it is; only a command moves it on to the next tenth
// in its direction, as from 1.23 to 1.3 or from 1.27 to 1.2. The expected value 0 in "taken" means
// that the window ignores the stored zoom and follows its size, and the command 0 means that none
// is triggered.
void FormAppearanceTest::zoomStaysOnTenthsWithinItsLimits_data()
{
    QTest::addColumn<double>("stored");
    QTest::addColumn<double>("taken");
    QTest::addColumn<int>("command");
    QTest::addColumn<double>("after");

    QTest::addRow("in on tenths") << 1.23 << 1.23 << command::kZoomIn << 1.3;
    QTest::addRow("out on tenths") << 1.27 << 1.27 << command::kZoomOut << 1.2;
    // 2.95 and 0.55 lie just inside the limits, so the command is still available but the step
    // ends at the limit.
    QTest::addRow("in stops at the largest") << 2.95 << 2.95 << command::kZoomIn << FormZoom::kMaxZoom;
    QTest::addRow("out stops at the smallest") << 0.55 << 0.55 << command::kZoomOut << FormZoom::kMinZoom;
    // A stored zoom the commands cannot reach (edited by hand, or of another version) is passed over.
    QTest::addRow("stored too large") << 7.0 << 0.0 << 0 << 0.0;
    QTest::addRow("stored too small") << 0.2 << 0.0 << 0 << 0.0;
}

void FormAppearanceTest::zoomStaysOnTenthsWithinItsLimits()
{
    QFETCH(double, stored);
    QFETCH(double, taken);
    QFETCH(int, command);
    QFETCH(double, after);

    Settings().setValue(Settings::Key::FormZoom, stored);
    CMainFrame next;
    QCOMPARE(next.view()->zoom().chosen(), taken);
    // With an ignored setting the factor depends on the screen, so only its upper limit can be
    // checked.
    if (command == 0) {
        QVERIFY(next.view()->zoom().factor() <= FormZoom::kMaxZoom);
        return;
    }
    QCOMPARE(next.view()->zoom().factor(), taken);
    QVERIFY(next.action(command)->isEnabled());
    next.action(command)->trigger();
    QCOMPARE(next.view()->zoom().factor(), after);
    QCOMPARE(next.view()->zoom().chosen(), after);
    // The stored zoom must be the value after the limit was applied, or the next window would
    // start with another one than this window shows.
    QCOMPARE(Settings().formZoom(), after);
}

// Opens a real document and checks the window against the screen. Whether the form needs scroll
// bars depends on the screen the test runs on, so both cases are provided for.
void FormAppearanceTest::anExampleOpensWholeOnTheScreenAndUnmodified()
{
    const QString example = QFINDTESTDATA("../../examples/bestanden.zsn");
    QVERIFY(!example.isEmpty());
    QVERIFY(document()->openDocument(example));
    const QRect available = frame()->screen()->availableGeometry();
    // Compared with the window frame and title bar included, and with the area that task bars and
    // panels leave free.
    QVERIFY(available.contains(frame()->frameGeometry()));
    QCoreApplication::processEvents();
    // The whole form where the screen has room for it at the screen's scale; else it scrolls.
    QVERIFY(view()->zoom().factor() >= FormZoom::kLeastFitting);
    const QSize room = view()->maximumViewportSize();
    const QSize page = view()->widget()->size();
    if (page.width() <= room.width() && page.height() <= room.height())
        QVERIFY(!view()->verticalScrollBar()->isVisible());
    else
        QVERIFY(view()->verticalScrollBar()->maximum() > 0 || view()->horizontalScrollBar()->maximum() > 0);
    // Evaluating a freshly opened document may not count as editing it, not even when it is
    // repeated.
    for (int i = 0; i < 3; ++i) {
        tick();
        QVERIFY(!frame()->isWindowModified());
    }
    QCOMPARE(fieldText(form::kResultText), QString::fromUtf8(kPassedText));
    // A real change of one mark does set the modified state, which shows that the checks above
    // could have failed.
    choosePoints(0, 0, QStringLiteral("12"));
    tick();
    QVERIFY(frame()->isWindowModified());
    messageBoxes().answerNext(MessageAnswer::No);
    QVERIFY(triggerCommand(command::kFileNew));
}

namespace
{

enum class Breach { LowLkExams, MissingCell, MissingExam, FourSport };

// Changes a sheet that passes so that one chosen rule no longer holds; on any other sheet further
// messages could turn up. A blank stands for a mark that is not entered.
void breakSheet(CNotenblatt& sheet, Breach breach)
{
    switch (breach) {
    case Breach::LowLkExams:
        // Both LK exams must fall below 5 points, since a single one with 5 or more satisfies the
        // rule.
        sheet.writtenExam[0] = "4";
        sheet.writtenExam[1] = "3";
        break;
    case Breach::MissingCell:
        // Two cells are emptied on purpose: the message concerns only the first of them, so the
        // one in Sport must stay unmarked.
        sheet.row(passing::kTL).cell(1).setPointsText(" ");
        sheet.row(passing::kSport).cell(3).setPointsText(" ");
        break;
    case Breach::MissingExam:
        sheet.writtenExam[2] = " ";
        break;
    case Breach::FourSport:
        // Counts all four half-years, one more than the 3 that are allowed.
        for (int q = 0; q < 4; ++q)
            sheet.row(passing::kSport).cell(q).setCounted(1);
        break;
    }
}

// The object name a control with this id has on the form, for comparison with markedControls().
QString controlName(int id)
{
    return QStringLiteral("control%1").arg(id);
}

} // namespace

// Lets the enum travel through a QtTest data column. It has to stand at global scope, after the
// enum and before the first use of the type in addColumn().
Q_DECLARE_METATYPE(Breach)

void FormAppearanceTest::choosingAMessageMarksWhatItConcerns_data()
{
    QTest::addColumn<Breach>("breach");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("marked");
    QTest::addColumn<QString>("explanation");
    QStringList lkExams{controlName(1224),
                        controlName(1225),
                        controlName(1226),
                        controlName(1228),
                        controlName(form::weightedExamFieldId(1)),
                        controlName(form::weightedExamFieldId(2))};
    // Sorted as text like the result of markedControls(). By that order "control1000" comes before
    // "control999", so listing the ids in ascending order would not do.
    lkExams.sort();
    QTest::addRow("LK exams") << Breach::LowLkExams << "Eine LK Prüfung muss über 5 Punkten sein !" << lkExams
                              << "Keine LK-Prüfung hat 5 oder mehr Punkte (1. LK: 4, 2. LK: 3); eine muss es haben.";
    // The column index 1 is the half-year Q2 that the explanation names.
    QTest::addRow("first empty cell") << Breach::MissingCell << "Jede Note muss eingetragen sein!!"
                                      << QStringList{controlName(form::pointsListId(passing::kTL, 1))}
                                      << "In TL Q2 fehlt die Note.";
    QTest::addRow("empty exam") << Breach::MissingExam << "Jede Note muss eingetragen sein!!"
                                << QStringList{controlName(form::kWrittenExamLists[2])}
                                << "In der 3. Prüfung (Mat) fehlt die Note.";
    QStringList sport;
    for (int q = 0; q < 4; ++q)
        sport.append(controlName(form::pointsListId(passing::kSport, q)));
    sport.sort();
    QTest::addRow("Sport") << Breach::FourSport << "Es dürfen  maximal 3 GKs Sport eingebracht werden!" << sport
                           << "4 Sport-Halbjahre sind eingebracht; höchstens 3 sind erlaubt.";
}

// A message alone marks nothing; the click does. After it the marks, the status bar and the
// entry's tool tip all have to speak of the same breach.
void FormAppearanceTest::choosingAMessageMarksWhatItConcerns()
{
    QFETCH(Breach, breach);
    QFETCH(QString, message);
    QFETCH(QStringList, marked);
    QFETCH(QString, explanation);
    CNotenblatt sheet = passingSheet();
    breakSheet(sheet, breach);
    loadSheet(sheet);
    tick();
    QVERIFY(markedControls().isEmpty());
    clickMessage(message);
    QCOMPARE(view()->chosenMessage(), message);
    QCOMPARE(markedControls(), marked);
    QCOMPARE(frame()->statusBar()->currentMessage(), explanation);
    auto* list = control<ListBox>(form::kMessageList);
    QCOMPARE(list->findItems(message, Qt::MatchExactly).first()->toolTip(), explanation);
    // The marks are painted, in their own colour.
    QWidget* first = view()->marks()->pointedOut().first();
    const QRect ring = view()->marks()->markRect(first);
    QCOMPARE(page().pixelColor(ring.left() + 1, ring.center().y()), MarkLayer::pointedOutColour());
}

void FormAppearanceTest::marksLeaveEveryTickBoxWhole_data()
{
    QTest::addColumn<int>("zoomSteps");
    // Positive steps zoom in, negative ones zoom out. Rounding to whole pixels differs between
    // zooms, so a mark that just clears a box at one of them may touch it at another.
    QTest::addRow("fitted") << 0;
    QTest::addRow("zoomed in") << 3;
    QTest::addRow("zoomed out") << -3;
}

// Compares the painted marks pixel by pixel with the areas of the tick boxes, first for the marks
// a message brings up and then with all lists and fields of the grid, the exams and the results
// marked at once. A covered box could no longer be read as ticked or not.
void FormAppearanceTest::marksLeaveEveryTickBoxWhole()
{
    QFETCH(int, zoomSteps);
    CNotenblatt sheet = passingSheet();
    for (int r = 0; r < CNotenblatt::kRows; ++r) {
        for (int q = 0; q < 4; ++q) {
            // Gives each half-year that is offered 0 points, so that one message concerns as many
            // cells as the sheet can provide. Cells not offered are left alone.
            if (sheet.row(r).cell(q).offered() != 0)
                sheet.row(r).cell(q).writePoints(0);
        }
    }
    loadSheet(sheet);
    tick();
    for (int step = 0; step < std::abs(zoomSteps); ++step)
        QVERIFY(triggerCommand(zoomSteps > 0 ? command::kZoomIn : command::kZoomOut));
    // Every cell of the grid shows its list and its box, as a sheet with a course in every row would.
    QList<QWidget*> everyEntry;
    QList<QRect> boxes;
    for (int r = 0; r < kGridRows; ++r) {
        for (int q = 0; q < 4; ++q) {
            auto* list = control<DropDownList>(form::pointsListId(r, q));
            list->show();
            everyEntry.append(list);
            // The first rows of the grid have no box, and for them control() gives null; they
            // contribute a list only.
            if (auto* box = control<QCheckBox>(form::countedBoxId(r, q))) {
                box->show();
                // Converted to the form's coordinates, which are also those of the picture from
                // marksAlone().
                boxes.append(QRect(box->mapTo(view()->widget(), QPoint(0, 0)), box->size()));
            }
        }
    }
    // Shows that boxes were really collected, four for each row from the first that has them. With
    // none the search below would find nothing to object to.
    QCOMPARE(boxes.size(), (kGridRows - kFirstCountedBoxRow) * 4);
    for (int id : form::kWrittenExamLists)
        everyEntry.append(view()->control(id));
    for (int id : form::kOralExamLists)
        everyEntry.append(view()->control(id));
    for (int id = form::kFirstResultField; id <= form::kLastResultField; ++id)
        everyEntry.append(view()->control(id));

    // The text names the situation in a failure message. A failed check returns from the lambda
    // only, so the test is marked as failed and still goes on with the next situation.
    const auto checkBoxesUncovered = [&](const char* marking) {
        const QImage marks = marksAlone();
        // The marks are there, and none of their pixels lies on a box.
        QWidget* first = view()->marks()->pointedOut().first();
        const QRect ring = view()->marks()->markRect(first);
        // Without this sample a layer that paints nothing would pass.
        QVERIFY2(qAlpha(marks.pixel(ring.left() + 1, ring.center().y())) != 0, marking);
        for (const QRect& box : std::as_const(boxes)) {
            // QRect::bottom() and right() belong to the rectangle, hence the comparison with <=.
            for (int y = box.top(); y <= box.bottom(); ++y) {
                for (int x = box.left(); x <= box.right(); ++x) {
                    if (qAlpha(marks.pixel(x, y)) != 0)
                        QFAIL(qPrintable(QStringLiteral("%1: a mark covers the box at %2,%3 in pixel %4,%5")
                                             .arg(QLatin1String(marking))
                                             .arg(box.x())
                                             .arg(box.y())
                                             .arg(x)
                                             .arg(y)));
                }
            }
        }
    };
    clickMessage(QStringLiteral("Kein Kurs darf 0 Punkte sein !"));
    QVERIFY(view()->marks()->pointedOut().size() > 40);
    checkBoxesUncovered("every semester with 0 points");
    // Sets the marks directly, without a message, to have neighbours marked on all sides of the
    // boxes.
    view()->marks()->setPointedOut(everyEntry);
    checkBoxesUncovered("every list and field of the grid and the exams");
    // Each box holding the focus still shows its own ring, clear of the neighbours' marks.
    frame()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(frame()));
    auto* sport = control<QCheckBox>(form::countedBoxId(passing::kSport, 0));
    sport->setFocus(Qt::TabFocusReason);
    const QRect sportRing = view()->marks()->markRect(sport);
    QCOMPARE(marksAlone().pixelColor(sportRing.left() + 1, sportRing.center().y()), view()->marks()->focusColour());
    QVERIFY(triggerCommand(command::kZoomToFit));
}

// Follows one chosen message through repeated evaluations. There are 8 LK half-years and 6 need 5
// or more points. Four cells of row 0 with 3 points leave 4 good ones and give 4 marks; the first
// 9 makes it 5 good ones and 3 marks, the second makes it 6, and the message goes.
void FormAppearanceTest::theChosenMessageSurvivesTicksWhileRaised()
{
    CNotenblatt sheet = passingSheet();
    for (int q = 0; q < 4; ++q)
        sheet.row(0).cell(q).writePoints(3);
    // The empty exam raises a second message. It stays when the first one is resolved, so the list
    // still has an entry to be the current one at the end.
    sheet.writtenExam[2] = " ";
    loadSheet(sheet);
    tick();
    auto* list = control<ListBox>(form::kMessageList);
    QVERIFY(list->count() >= 2);
    // Without a choice of the user the first message is the current entry, not a selected one that
    // would look chosen, and nothing is marked.
    QCOMPARE(list->currentRow(), 0);
    QVERIFY(list->selectedItems().isEmpty());
    QVERIFY(view()->marks()->pointedOut().isEmpty());
    QCOMPARE(frame()->statusBar()->currentMessage(), QStringLiteral("Bereit"));

    const QString lk = QStringLiteral("Es müssen mindestens 6 LKs über 5 Punkten sein !");
    clickMessage(lk);
    QCOMPARE(view()->marks()->pointedOut().size(), 4);
    // An evaluation without any change must keep both the user's choice and its marks.
    tick();
    QCOMPARE(list->selectedText(), lk);
    QCOMPARE(view()->marks()->pointedOut().size(), 4);
    // The numbers follow the sheet.
    choosePoints(0, 0, QStringLiteral("9"));
    tick();
    QCOMPARE(list->selectedText(), lk);
    QCOMPARE(view()->marks()->pointedOut().size(), 3);
    QCOMPARE(frame()->statusBar()->currentMessage(),
             QStringLiteral("Nur 5 von 8 LK-Halbjahren haben 5 oder mehr Punkte; nötig sind 6."));
    // Once the rule holds, the choice and its marks are gone.
    choosePoints(0, 1, QStringLiteral("9"));
    tick();
    QVERIFY(!list->entries().contains(lk));
    QVERIFY(view()->chosenMessage().isEmpty());
    QVERIFY(view()->marks()->pointedOut().isEmpty());
    QCOMPARE(list->currentRow(), 0);
    QVERIFY(list->selectedItems().isEmpty());
    QCOMPARE(frame()->statusBar()->currentMessage(), QStringLiteral("Bereit"));
}

void FormAppearanceTest::longMessagesWrapInTheList()
{
    auto* list = control<ListBox>(form::kMessageList);
    // As wide as the fonts of a real desktop make this message, whatever the platform's font.
    QString message = QStringLiteral("Sie haben zu viele GKs eingebracht, bitte wählen sie 24!");
    // Each round makes the text wider, so the loop ends as soon as it no longer fits on one line
    // of the list, whatever the font.
    while (list->fontMetrics().horizontalAdvance(message) <= list->viewport()->width())
        message.prepend(QStringLiteral("Sehr "));
    // Added to the list directly, without an evaluation, so no sheet has to produce a message of
    // this length.
    list->addEntry(message);
    const QRect shown = list->visualItemRect(list->item(list->count() - 1));
    QVERIFY2(shown.width() <= list->viewport()->width(), qPrintable(QString::number(shown.width())));
    QVERIFY(shown.height() >= 2 * list->fontMetrics().height());
    // Wrapping has to take the place of scrolling sideways.
    QCOMPARE(list->horizontalScrollBar()->maximum(), 0);
    list->clear();
}

// Starts without a sheet: the button for choosing courses is then the default one and a hint
// points to it. Loading a sheet with courses takes both away again.
void FormAppearanceTest::withoutCoursesTheCourseButtonLeads()
{
    auto* course = control<QPushButton>(form::kCourseSelectionButton);
    auto* hint = control<QLabel>(form::kCourseHint);
    QVERIFY(course->isDefault());
    QVERIFY(hint->isVisible());
    QCOMPARE(hint->text(), QStringLiteral("Zuerst „Prüfungsfächer wählen“ klicken, dann die Punkte eintragen."));
    QVERIFY(hint->fontMetrics().horizontalAdvance(hint->text()) <= hint->width());
    // Grey, yet readable, and clear of every other label, such as the column headings.
    const QPalette& colours = hint->palette();
    QVERIFY(colours.color(QPalette::WindowText) != view()->palette().color(QPalette::WindowText));
    // 4.5 is the least contrast that accessibility guidelines ask for text of normal size.
    QVERIFY(contrastRatio(colours.color(QPalette::WindowText), colours.color(QPalette::Window)) >= 4.5);
    for (const QWidget* other : hint->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Group boxes are left out because a frame may well surround the hint, and hidden controls
        // because they cannot cover it.
        if (other != hint && other->isVisible() && qobject_cast<const QGroupBox*>(other) == nullptr)
            QVERIFY2(!other->geometry().intersects(hint->geometry()), qPrintable(other->objectName()));
    }
    frame()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(frame()));
    QVERIFY(triggerCommand(command::kFileNew));
    // New on a form without courses moves the focus to the button, where the next step begins.
    QCOMPARE(QApplication::focusWidget(), course);

    loadSheet(passingSheet());
    QVERIFY(!course->isDefault());
    QVERIFY(!hint->isVisible());
}

// Qt lets Enter press a focused push button only if it is an auto-default or default button;
// otherwise the key goes on to the parent. Buttons that take no focus cannot be in that position
// and are exempt.
void FormAppearanceTest::enterPressesTheFocusedButton()
{
    frame()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(frame()));
    for (auto* button : view()->widget()->findChildren<QPushButton*>())
        QVERIFY2(button->autoDefault() || button->focusPolicy() == Qt::NoFocus, qPrintable(button->objectName()));
    auto* reset = control<QPushButton>(form::kResetButton);
    reset->setFocus(Qt::TabFocusReason);
    // Declines the question, so the test ends with the data kept.
    messageBoxes().answerNext(MessageAnswer::No);
    QTest::keyClick(reset, Qt::Key_Return);
    // The count shows that the single key press raised one question and not two.
    QCOMPARE(messageBoxes().count(), 1);
    QCOMPARE(messageBoxes().last().request.text, QStringLiteral("Wollen Sie wirklich alle Daten löschen?"));
}

// Asks Qt's accessibility interface for the names instead of reading properties of the controls,
// so it sees what assistive software is told.
void FormAppearanceTest::screenReadersHearWhatEachControlIs()
{
    loadSheet(passingSheet());
    tick();
    // What a screen reader says of the control; a list's name is its entry on Linux, so there its
    // meaning comes as the description.
    const auto name = [](QWidget* control) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        if (accessible == nullptr)
            return QStringLiteral("<none>");
        // DropDownList answers to this cast, which is how the lists get their description checked
        // and the other controls their name.
        if (qobject_cast<QComboBox*>(control) != nullptr)
            return accessible->text(QAccessible::Description);
        return accessible->text(QAccessible::Name);
    };
    QCOMPARE(name(control<DropDownList>(form::pointsListId(0, 0))), QStringLiteral("Punkte Deu Q1"));
    QCOMPARE(name(control<DropDownList>(form::pointsListId(passing::kReli, 1))), QStringLiteral("Punkte Reli Q2"));
    QCOMPARE(name(control<QCheckBox>(form::countedBoxId(passing::kReli, 1))), QStringLiteral("Wertung Reli Q2"));
    QCOMPARE(name(control<DropDownList>(form::kWrittenExamLists[2])), QStringLiteral("Schriftliche Prüfung Mat"));
    QCOMPARE(name(control<DropDownList>(form::kOralExamLists[4])), QStringLiteral("Mündliche Prüfung Eng"));
    QCOMPARE(name(control<QLineEdit>(form::kTotalField)), QStringLiteral("Gesamtpunkte"));
    QCOMPARE(name(control<QLineEdit>(form::kGradeField)), QStringLiteral("Durchschnittsnote"));
    QGroupBox* result = nullptr;
    // The group is looked up by its visible title; its accessible name differs from that, as it
    // carries the verdict as well.
    for (auto* group : view()->widget()->findChildren<QGroupBox*>()) {
        if (group->title() == QStringLiteral("GESAMTERGEBNIS"))
            result = group;
    }
    QVERIFY(result != nullptr);
    QCOMPARE(name(result), QStringLiteral("Gesamtergebnis: Das Abitur ist bestanden!"));
    setCounted(passing::kReli, 1, false);
    tick();
    // The name has to change with the verdict, or a screen reader would go on announcing the
    // earlier result.
    QCOMPARE(name(result), QStringLiteral("Gesamtergebnis: Das Abitur ist nicht bestanden!"));

    // The names follow the sheet: an empty row is named by its place.
    messageBoxes().answerNext(MessageAnswer::No);
    QVERIFY(triggerCommand(command::kFileNew));
    QCOMPARE(name(control<DropDownList>(form::pointsListId(0, 2))), QStringLiteral("Punkte 1. LK Q3"));
    // Rows count from 0 and the two LK rows come first, so row 4 is the third GK; column 3 is Q4.
    QCOMPARE(name(control<DropDownList>(form::pointsListId(4, 3))), QStringLiteral("Punkte 3. GK Q4"));
    // Every control that Tab reaches has a name to announce.
    loadSheet(passingSheet());
    for (QWidget* control : tabAround())
        QVERIFY2(!name(control).isEmpty(), qPrintable(control->objectName()));
}

// A box that cannot be changed explains why in its tip, while one left to the user has none. The
// host in the logo's tip comes from the settings, so the expected text is built from them too.
void FormAppearanceTest::tipsExplainTheLogoAndTheMandatoryTicks()
{
    QCOMPARE(control<QPushButton>(form::kLogoButton)->toolTip(),
             QStringLiteral("Zensio im Internet: %1").arg(Settings().webSiteHost()));
    loadSheet(passingSheet());
    auto* mandatory = control<QCheckBox>(form::countedBoxId(passing::kDLit, 2));
    QVERIFY(!mandatory->isEnabled());
    QCOMPARE(mandatory->toolTip(), QStringLiteral("Pflichthalbjahr: muss eingebracht werden"));
    QVERIFY(control<QCheckBox>(form::countedBoxId(passing::kReli, 0))->toolTip().isEmpty());
}

// The class with Q_OBJECT is declared in this source file, so its generated meta-object code is
// included below, after the declaration it needs.
ZENSIO_QT_TEST(FormAppearanceTest)
#include "FormAppearanceTest.moc"
