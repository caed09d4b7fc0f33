/*
 * Paints a whole report onto a recording device and checks where its text runs, rules and logo
 * land. A test builds a Recording, whose constructor sizes the page and does all the painting, and
 * then only reads the record. It looks up a text run by its exact text and compares its left edge
 * and the top of its line with the expected position. Body positions grow with a factor that
 * depends on the drawing height, while the header and footer bands are checked against plain font
 * heights.
 */
#include "core/PageFactor.h"
#include "print/ReportFont.h"
#include "print/ReportJob.h"
#include "tests/print/RecordingPaintDevice.h"
#include "tests/support/SheetFixtures.h"
#include "tests/support/qttest/QtTestProgram.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <optional>

namespace
{

const QDate kPrintDate(2026, 12, 14);

// A logo of our own: a red frame on a yellow ground, 150 x 80 like the real one.
QImage testLogo(QSize size = QSize(150, 80))
{
    QImage logo(size, QImage::Format_RGB32);
    logo.fill(Qt::yellow);
    QPainter painter(&logo);
    painter.setPen(Qt::red);
    // drawRect with a one pixel pen covers one pixel more than the rectangle's width and height,
    // so the rectangle is made 149 x 79 to keep the right and bottom edges of the frame inside a
    // 150 x 80 picture.
    painter.drawRect(logo.rect().adjusted(0, 0, -1, -1));
    return logo;
}

CNotenblatt namedSheet()
{
    CNotenblatt sheet = passingSheet();
    sheet.studentName = "Max Muster";
    sheet.className = "FOS 13a";
    return sheet;
}

// Paints the report onto a recording device with room for a drawing height of exactly
// drawingHeight between the header and footer bands.
struct Recording {
    // Above and below the drawing lies a band of one text line plus 60, so the printable height is
    // the drawing height plus two bands. QRect::right() and bottom() name the last pixel inside,
    // hence the + 1: with an offset of 118 and a width of 5000, right() is 5117 and the device is
    // 5118 wide.
    Recording(int drawingHeight, const QImage& logo = testLogo(), const CNotenblatt& sheet = namedSheet(),
              QPoint offset = QPoint(), const QString& title = QStringLiteral("Muster.zsn"))
        : metrics(reportPrintFont(), &probe),
          printable(offset, QSize(5000, drawingHeight + 2 * (metrics.height() + 60))),
          device(QSize(printable.right() + 1, printable.bottom() + 1))
    {
        // The painter ends with the constructor body, so painting is finished before a test reads
        // the record.
        QPainter painter(&device);
        ReportJob(sheet, title, kPrintDate, logo).paint(painter, printable);
    }

    const RecordingPaintEngine& record() const { return device.record(); }

    // The first text run that equals text, with the top of its line.
    std::optional<RecordingPaintEngine::Text> find(const QString& text) const
    {
        for (const RecordingPaintEngine::Text& run : record().texts) {
            if (run.text == text)
                return run;
        }
        return std::nullopt;
    }

    // Text is recorded at its baseline. Taking off the ascent gives the top of the line, the
    // coordinate in which the tests state their positions.
    int top(const RecordingPaintEngine::Text& run) const { return qRound(run.baseline.y()) - metrics.ascent(); }

    // Counts only horizontal lines that run from the left edge of the printable area to left +
    // width, so shorter or vertical lines are left out. The heights keep the order of painting,
    // which the tests rely on: the header rule, the footer rule, then the three rules of the body.
    QList<int> ruleYs() const
    {
        QList<int> ys;
        for (const QLineF& line : record().lines) {
            if (line.y1() == line.y2() && line.x1() == printable.left() &&
                line.x2() == printable.left() + printable.width())
                ys.append(qRound(line.y1()));
        }
        return ys;
    }

    // The order of these four members matters, because they are initialised in the order of
    // declaration: metrics needs probe, printable needs metrics, and device needs printable.
    RecordingPaintDevice probe{QSize(100, 100)};
    QFontMetrics metrics;
    QRect printable;
    RecordingPaintDevice device;
};

} // namespace

class ReportPainterTest : public QObject
{
    Q_OBJECT

private slots:
    void factorFollowsDrawingHeight_data();
    void factorFollowsDrawingHeight();
    void headerAndFooterBands();
    void nameMakesWayForALongTitle();
    void tabsAdvanceToMultiplesOfEightAverageWidths();
    void logoIsClippedToThePictureAndStretched_data();
    void logoIsClippedToThePictureAndStretched();
    void missingLogoLeavesTheRestOfThePage();
    void printableAreaOffsetMovesEverything();
};

void ReportPainterTest::factorFollowsDrawingHeight_data()
{
    QTest::addColumn<int>("drawingHeight");
    QTest::addColumn<float>("factor");
    QTest::addColumn<int>("firstRowY");
    // The heights come in pairs on either side of a limit: 3499 and 3500, 3999 and 4000, 6999 and
    // 7000, 13999 and 14000. From 14000 on the factor drops back to 1.0. The first row stands at
    // 450 times the factor, so 2.05 gives 922.5, expected as 922.
    QTest::newRow("3499") << 3499 << 1.0f << 450;
    QTest::newRow("3500") << 3500 << 1.1f << 495;
    QTest::newRow("3999") << 3999 << 1.1f << 495;
    QTest::newRow("4000") << 4000 << 2.05f << 922;
    QTest::newRow("6999") << 6999 << 2.05f << 922;
    QTest::newRow("7000") << 7000 << 4.0f << 1800;
    QTest::newRow("13999") << 13999 << 4.0f << 1800;
    QTest::newRow("14000") << 14000 << 1.0f << 450;
}

void ReportPainterTest::factorFollowsDrawingHeight()
{
    QFETCH(int, drawingHeight);
    QFETCH(float, factor);
    QFETCH(int, firstRowY);
    const Recording page(drawingHeight);

    const auto firstRow = page.find(QStringLiteral("1.LK"));
    QVERIFY(firstRow);
    // This number is written out in the data rows, so it holds without scaledBase, on which the
    // other expected heights here rest.
    QCOMPARE(page.top(*firstRow), firstRowY);
    QCOMPARE(qRound(firstRow->baseline.x()), 0);

    const auto title = page.find(QStringLiteral("Ergebnisse des Zensios - Druckversion"));
    QVERIFY(title);
    QCOMPARE(page.top(*title), scaledBase(125, factor));
    const auto legend = page.find(QStringLiteral("  x  -  Wertung fließt in den GK-Bereich ein"));
    QVERIFY(legend);
    QCOMPARE(page.top(*legend), scaledBase(3040, factor));

    const QList<int> rules = page.ruleYs();
    QCOMPARE(rules.size(), 5);
    // The first two rules belong to the header and footer bands and have their own test, so they
    // are skipped here.
    QCOMPARE(rules.mid(2), (QList<int>{scaledBase(440, factor), scaledBase(1540, factor), scaledBase(2250, factor)}));
}

void ReportPainterTest::headerAndFooterBands()
{
    // A drawing height of 6000 has the factor 2.05, yet none of the positions expected below is
    // multiplied by it: the bands keep their size whatever the body does.
    const Recording page(6000);
    const QFontMetrics& fm = page.metrics;
    const int height = page.printable.height();
    const int width = page.printable.width();

    const auto title = page.find(QStringLiteral("Muster.zsn"));
    QVERIFY(title);
    QCOMPARE(qRound(title->baseline.x()), 0);
    QCOMPARE(page.top(*title), 0);

    const auto name = page.find(QStringLiteral("Max Muster"));
    QVERIFY(name);
    QCOMPARE(page.top(*name), 0);
    QCOMPARE(qRound(name->baseline.x()) + fm.horizontalAdvance(QStringLiteral("Max Muster")), kHeaderNameRight);

    const QString footer = QString::fromUtf8(kReportCredit) + QStringLiteral("14.12.26");
    const auto credit = page.find(footer);
    QVERIFY(credit);
    QCOMPARE(qRound(credit->baseline.x()), 0);
    // Baseline plus descent is the bottom of the line, so the footer text must end exactly at the
    // lower edge of the page.
    QCOMPARE(qRound(credit->baseline.y()) + fm.descent(), height);

    const auto pageNumber = page.find(QStringLiteral("Seite -1-"));
    QVERIFY(pageNumber);
    QCOMPARE(qRound(pageNumber->baseline.x()) + fm.horizontalAdvance(QStringLiteral("Seite -1-")), width);
    QCOMPARE(qRound(pageNumber->baseline.y()) + fm.descent(), height);

    const QList<int> rules = page.ruleYs();
    // Each rule lies 30 away from its line of text, in the middle of the 60 that the band has
    // beyond the line.
    QCOMPARE(rules.mid(0, 2), (QList<int>{fm.height() + 30, height - fm.height() - 30}));
}

void ReportPainterTest::nameMakesWayForALongTitle()
{
    const QString title = QStringLiteral("Abiturjahrgang 2026, Klasse FOS 13a - Max Muster.zsn");
    const Recording page(6000, testLogo(), namedSheet(), QPoint(), title);
    const QFontMetrics& fm = page.metrics;
    // Makes sure that the title is long enough with the font at hand. If both texts fitted before
    // kHeaderNameRight, the name would stay right-aligned and the case would not arise.
    QVERIFY(fm.horizontalAdvance(title) + fm.horizontalAdvance(QStringLiteral("Max Muster")) > kHeaderNameRight);

    const auto name = page.find(QStringLiteral("Max Muster"));
    QVERIFY(name);
    QCOMPARE(page.top(*name), 0);
    QCOMPARE(qRound(name->baseline.x()), fm.horizontalAdvance(title) + 2 * fm.averageCharWidth());
    const auto shown = page.find(title);
    QVERIFY(shown);
    QCOMPARE(qRound(shown->baseline.x()), 0);
}

void ReportPainterTest::tabsAdvanceToMultiplesOfEightAverageWidths()
{
    const Recording page(6000);
    const int tab = 8 * page.metrics.averageCharWidth();
    // The list below gives each column one stop. A points text as wide as a whole stop would push
    // the text after it one stop further.
    QVERIFY(tab > page.metrics.horizontalAdvance(QStringLiteral("   10")));

    const int rowTop = scaledBase(450, 2.05f);
    QList<QPair<QString, int>> runs;
    for (const RecordingPaintEngine::Text& run : page.record().texts) {
        if (page.top(run) == rowTop)
            runs.append({run.text, qRound(run.baseline.x())});
    }
    const QList<QPair<QString, int>> expected = {
        {"1.LK", 0},    {"Deu", tab},       {"   10", 2 * tab}, {"o", 3 * tab},     {"   10", 4 * tab},
        {"o", 5 * tab}, {"   10", 6 * tab}, {"o", 7 * tab},     {"   10", 8 * tab}, {"o", 9 * tab},
    };
    QCOMPARE(runs, expected);

    // The next stop is counted from x = 0, not from the end of the text before the tab.
    const auto label = page.find(QStringLiteral("Durchschnittsnote:"));
    const auto grade = page.find(QStringLiteral("  2.30\n"));
    QVERIFY(label && grade);
    const int labelEnd = page.metrics.horizontalAdvance(QStringLiteral("Durchschnittsnote:"));
    // The integer division counts the full stops the label passes, and the grade stands three
    // stops after the last of them. With a stop of 100 and a label 250 wide that is (2 + 3) * 100
    // = 500, whereas counting from the end of the label would give 550.
    QCOMPARE(qRound(grade->baseline.x()), (labelEnd / tab + 3) * tab);
    QCOMPARE(page.top(*grade), page.top(*label));
}

void ReportPainterTest::logoIsClippedToThePictureAndStretched_data()
{
    QTest::addColumn<int>("drawingHeight");
    QTest::addColumn<QSize>("pictureSize");
    QTest::addColumn<QRect>("target");
    QTest::addColumn<QRect>("source");
    // The target is 1800, 3000, 480 x 228 times the factor, with fractions cut: 228 * 1.1 = 250.8
    // gives 250. The source is 120 x 57 times the factor, but no larger than the picture: at 2.05
    // it would be 246 x 116 and is cut to 150 x 80. The target does not shrink with it, so the
    // picture is stretched.
    QTest::newRow("factor 1.0") << 3000 << QSize(150, 80) << QRect(1800, 3000, 480, 228) << QRect(0, 0, 120, 57);
    QTest::newRow("factor 1.1") << 3600 << QSize(150, 80) << QRect(1980, 3300, 528, 250) << QRect(0, 0, 132, 62);
    QTest::newRow("factor 2.05") << 6000 << QSize(150, 80) << QRect(3690, 6150, 984, 467) << QRect(0, 0, 150, 80);
    QTest::newRow("factor 4.0") << 8000 << QSize(150, 80) << QRect(7200, 12000, 1920, 912) << QRect(0, 0, 150, 80);
    QTest::newRow("small picture") << 3600 << QSize(100, 40) << QRect(1980, 3300, 528, 250) << QRect(0, 0, 100, 40);
}

void ReportPainterTest::logoIsClippedToThePictureAndStretched()
{
    QFETCH(int, drawingHeight);
    QFETCH(QSize, pictureSize);
    QFETCH(QRect, target);
    QFETCH(QRect, source);
    const Recording page(drawingHeight, testLogo(pictureSize));
    QCOMPARE(page.record().images.size(), 1);
    QCOMPARE(page.record().images.first().target.toRect(), target);
    QCOMPARE(page.record().images.first().source.toRect(), source);
}

void ReportPainterTest::missingLogoLeavesTheRestOfThePage()
{
    const Recording page(6000, QImage());
    // A null image must not be painted at all, not even as an empty one, while the legend and all
    // five rules still appear.
    QVERIFY(page.record().images.isEmpty());
    QVERIFY(page.find(QStringLiteral("  x  -  Wertung fließt in den GK-Bereich ein")));
    QCOMPARE(page.ruleYs().size(), 5);
}

void ReportPainterTest::printableAreaOffsetMovesEverything()
{
    const QPoint offset(118, 240);
    const Recording page(6000, testLogo(), namedSheet(), offset);
    const auto title = page.find(QStringLiteral("Muster.zsn"));
    QVERIFY(title);
    QCOMPARE(QPoint(qRound(title->baseline.x()), page.top(*title)), offset);
    const auto firstRow = page.find(QStringLiteral("1.LK"));
    QVERIFY(firstRow);
    // The offset is added after scaling and is not scaled itself: the row stands at 240 + 922 =
    // 1162.
    QCOMPARE(QPoint(qRound(firstRow->baseline.x()), page.top(*firstRow)), offset + QPoint(0, 922));
    const auto deu = page.find(QStringLiteral("Deu"));
    QCOMPARE(qRound(deu->baseline.x()), offset.x() + 8 * page.metrics.averageCharWidth());
    QCOMPARE(page.record().images.first().target.toRect().topLeft(), offset + QPoint(3690, 6150));
}

ZENSIO_QT_TEST(ReportPainterTest)
#include "ReportPainterTest.moc"
