/*
 * Checks where ScreenFit places a window inside a work area and how it learns the window's frame.
 * fitted() keeps the frame's corner and cuts the size, centredAtTop() centres the window at the
 * upper edge; both are fed plain rectangles, so their tests need no window. The expected
 * rectangles are the area inside the frame. The last test shows a real window and needs a platform
 * that draws a frame around it.
 */
#include "uikit/ScreenFit.h"

#include "tests/support/qttest/QtTestProgram.h"

#include <QTest>
#include <QWidget>

// The room of a window on its screen: the arithmetic on work areas as a laptop with a panel has
// them, and the frame as Qt knows it of a real window.
class ScreenFitTest : public QObject
{
    Q_OBJECT
private slots:
    void windowStandingInPlaceGivesUpWhatReachesBeyond_data();
    void windowStandingInPlaceGivesUpWhatReachesBeyond();
    void centredWindowStandsAtTheTopOfTheRoom_data();
    void centredWindowStandsAtTheTopOfTheRoom();
    void frameIsAssumedUntilTheWindowShowsOne();
};

namespace
{

// Left, top, right, bottom: the frame takes 16 pixels from the width and 40 from the height, the
// numbers subtracted in the rows below.
const QMargins kFrame(8, 32, 8, 8);
// A 1366 × 768 screen with a panel of 32 pixels along one edge.
const QRect kWholeScreen(0, 0, 1366, 768);
const QRect kPanelBelow(0, 0, 1366, 736);
const QRect kPanelAbove(0, 32, 1366, 736);
// Here the panel takes 48 pixels, which leaves a width of 1366 - 48 = 1318.
const QRect kPanelLeft(48, 0, 1318, 768);

} // namespace

void ScreenFitTest::windowStandingInPlaceGivesUpWhatReachesBeyond_data()
{
    QTest::addColumn<QRect>("workArea");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QPoint>("frameTopLeft");
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<QRect>("inside");

    // The inside starts at the frame's corner plus its left and top margins: (5 + 8, 5 + 32) =
    // (13, 37).
    QTest::addRow("room enough") << kWholeScreen << kFrame << QPoint(5, 5) << QSize(800, 600)
                                 << QRect(13, 37, 800, 600);
    // From the frame's top at 5 down to the panel at 736, less 40 for the frame, 691 of the wanted
    // 760 pixels remain.
    QTest::addRow("too tall above a panel")
        << kPanelBelow << kFrame << QPoint(5, 5) << QSize(1200, 760) << QRect(13, 37, 1200, 736 - 5 - 40);
    // The work area ends at 32 + 736 = 768, so 768 - 37 - 40 = 691 pixels remain here too.
    QTest::addRow("too tall below a panel")
        << kPanelAbove << kFrame << QPoint(5, 37) << QSize(1200, 760) << QRect(13, 69, 1200, 768 - 37 - 40);
    QTest::addRow("too large beside a panel")
        << kPanelLeft << kFrame << QPoint(53, 5) << QSize(2000, 2000) << QRect(61, 37, 1366 - 53 - 16, 768 - 5 - 40);
    // Width and height are cut independently: 750 of 1000 pixels remain in width, while the height
    // of 500 fits and stays.
    QTest::addRow("moved right by the user")
        << kWholeScreen << kFrame << QPoint(600, 100) << QSize(1000, 500) << QRect(608, 132, 1366 - 600 - 16, 500);
    QTest::addRow("frameless") << kWholeScreen << QMargins() << QPoint(0, 0) << QSize(2000, 2000) << kWholeScreen;
}

void ScreenFitTest::windowStandingInPlaceGivesUpWhatReachesBeyond()
{
    QFETCH(QRect, workArea);
    QFETCH(QMargins, frame);
    QFETCH(QPoint, frameTopLeft);
    QFETCH(QSize, wanted);
    QFETCH(QRect, inside);

    const QRect fitted = ScreenFit(workArea, frame).fitted(frameTopLeft, wanted);
    QCOMPARE(fitted, inside);
    // The frame, not just the inside, must lie within the work area.
    QVERIFY(workArea.contains(fitted.marginsAdded(frame)));
}

void ScreenFitTest::centredWindowStandsAtTheTopOfTheRoom_data()
{
    QTest::addColumn<QRect>("workArea");
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<QRect>("inside");

    // Inside the frame the screen offers 1366 - 16 = 1350 pixels; half of the spare 250 puts the
    // left edge at 8 + 125 = 133.
    QTest::addRow("room enough") << kWholeScreen << QSize(1100, 700) << QRect(8 + (1350 - 1100) / 2, 32, 1100, 700);
    QTest::addRow("beside a panel") << kPanelLeft << QSize(1100, 700) << QRect(56 + (1302 - 1100) / 2, 32, 1100, 700);
    // Centred as in the first row, but the top is 32 for the panel plus 32 for the title bar, and
    // the height shrinks from 700 to 696.
    QTest::addRow("below a panel") << kPanelAbove << QSize(1100, 700) << QRect(133, 64, 1100, 736 - 40);
    QTest::addRow("small screen") << QRect(0, 0, 1024, 600) << QSize(1100, 700) << QRect(8, 32, 1024 - 16, 600 - 40);
}

void ScreenFitTest::centredWindowStandsAtTheTopOfTheRoom()
{
    QFETCH(QRect, workArea);
    QFETCH(QSize, wanted);
    QFETCH(QRect, inside);

    const QRect centred = ScreenFit(workArea, kFrame).centredAtTop(wanted);
    QCOMPARE(centred, inside);
    QVERIFY(workArea.contains(centred.marginsAdded(kFrame)));
}

void ScreenFitTest::frameIsAssumedUntilTheWindowShowsOne()
{
    QWidget window;
    window.resize(300, 200);
    // Not shown yet, the window has no frame to measure, so the margins must come from an
    // assumption.
    const QMargins assumed = ScreenFit::frameOf(window);
    QVERIFY(assumed.top() > 0 && assumed.left() > 0 && assumed.right() > 0 && assumed.bottom() > 0);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect frame = window.frameGeometry();
    const QRect inside = window.geometry();
    // Without a real frame the comparison below would only compare zeros.
    QVERIFY(frame != inside);
    // QRect's right() and bottom() lie one pixel inside the true edge; in both rectangles alike,
    // so the differences are exact.
    QCOMPARE(ScreenFit::frameOf(window), QMargins(inside.left() - frame.left(), inside.top() - frame.top(),
                                                  frame.right() - inside.right(), frame.bottom() - inside.bottom()));
}

ZENSIO_QT_TEST(ScreenFitTest)
#include "ScreenFitTest.moc"
