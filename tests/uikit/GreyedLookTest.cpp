/*
 * Checks contrastRatio() and readableGrey() with data-driven tests: Qt Test calls a _data function
 * first and then runs the slot of the same name once per row. The first test compares with known
 * ratios, the second holds the grey to a band of contrast instead of an exact colour.
 */
#include "uikit/GreyedLook.h"

#include "tests/support/qttest/QtTestProgram.h"

#include <QColor>
#include <QTest>

// Grey text that stays readable: the contrast as WCAG measures it, and the palest grey above 4.5:1.
class GreyedLookTest : public QObject
{
    Q_OBJECT
private slots:
    void contrastOfKnownPairs_data();
    void contrastOfKnownPairs();
    void readableGreyIsThePalestAboveTheLimit_data();
    void readableGreyIsThePalestAboveTheLimit();
};

void GreyedLookTest::contrastOfKnownPairs_data()
{
    QTest::addColumn<QColor>("first");
    QTest::addColumn<QColor>("second");
    QTest::addColumn<double>("ratio");
    // WCAG divides the lighter luminance plus 0.05 by the darker plus 0.05: white and black give
    // 1.05 / 0.05 = 21, equal colours give 1.
    QTest::addRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::addRow("white on black, either order") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::addRow("equal colours") << QColor(120, 30, 200) << QColor(120, 30, 200) << 1.0;
    QTest::addRow("Fusion's disabled text on its window") << QColor(190, 190, 190) << QColor(239, 239, 239) << 1.62;
    QTest::addRow("#767676 on white, the palest grey at 4.5") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
}

void GreyedLookTest::contrastOfKnownPairs()
{
    QFETCH(QColor, first);
    QFETCH(QColor, second);
    QFETCH(double, ratio);
    // The expected ratios are rounded to two decimals, hence the tolerance.
    QVERIFY2(qAbs(contrastRatio(first, second) - ratio) < 0.01,
             qPrintable(QString::number(contrastRatio(first, second))));
}

void GreyedLookTest::readableGreyIsThePalestAboveTheLimit_data()
{
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("background");
    QTest::addRow("black on Fusion's window") << QColor(Qt::black) << QColor(239, 239, 239);
    QTest::addRow("black on white") << QColor(Qt::black) << QColor(Qt::white);
    QTest::addRow("white on a dark theme") << QColor(Qt::white) << QColor(42, 42, 42);
    QTest::addRow("text already too faint stays") << QColor(150, 150, 150) << QColor(Qt::white);
}

void GreyedLookTest::readableGreyIsThePalestAboveTheLimit()
{
    QFETCH(QColor, text);
    QFETCH(QColor, background);
    const QColor grey = readableGrey(text, background);
    // Text that does not exceed the limit itself leaves no room for a paler grey and must come
    // back unchanged. The row with grey 150 on white, at about 2.96, takes this way.
    if (contrastRatio(text, background) <= 4.5) {
        QCOMPARE(grey, text);
        return;
    }
    QVERIFY(contrastRatio(grey, background) >= 4.5);
    // Still grey: well short of the full contrast of the text.
    QVERIFY(contrastRatio(grey, background) < 5.0);
    QVERIFY(grey != text);
}

ZENSIO_QT_TEST(GreyedLookTest)
#include "GreyedLookTest.moc"
