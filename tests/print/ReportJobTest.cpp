#include "print/ReportJob.h"

#include "core/ReportLines.h"
#include "core/SheetEvaluation.h"
#include "tests/support/SheetFixtures.h"
#include "tests/support/qttest/QtTestProgram.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageRanges>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace
{

CNotenblatt reportSheet()
{
    CNotenblatt sheet = passingSheet();
    sheet.studentName = "Max Müller ";
    sheet.className = "FOS 13a";
    sheet.resultText = kPassedText;
    sheet.admissionText = "Zur Prüfung zugelassen (100% der Kurse)";
    return sheet;
}

QImage plainLogo()
{
    QImage logo(150, 80, QImage::Format_RGB32);
    logo.fill(QColor(30, 90, 160));
    return logo;
}

ReportJob reportJob(const QString& title = QStringLiteral("Muster.zsn"))
{
    return ReportJob(reportSheet(), title, QDate(2026, 12, 14), plainLogo());
}

// Runs a poppler tool and returns its standard output, or skips the test without the tool.
QString popplerOutput(const QString& tool, const QStringList& arguments)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return {};
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString collapsed(QString text)
{
    return text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")).trimmed();
}

int pageCount(const QString& pdf)
{
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(popplerOutput(QStringLiteral("pdfinfo"), {pdf}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

} // namespace

class ReportJobTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pdfHoldsTheLinesInOrder();
    void pdfOfAnUntitledDocument();
    void failedPdfLeavesNoFile();
    void folderInTheWayIsKept();
    void printRange_data();
    void printRange();
    void previewIgnoresTheRange();

private:
    QTemporaryDir m_dir;
};

void ReportJobTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        QSKIP("poppler-utils (pdftotext, pdfinfo) are not installed");
}

void ReportJobTest::pdfHoldsTheLinesInOrder()
{
    const QString pdf = m_dir.filePath(QStringLiteral("bericht.pdf"));
    QString error;
    QVERIFY2(reportJob().writePdf(pdf, error), qPrintable(error));
    QCOMPARE(pageCount(pdf), 1);

    const QStringList pdfLines =
        popplerOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
            .split(QLatin1Char('\n'));
    QStringList expected = {QStringLiteral("Muster.zsn Max Müller")};
    const CNotenblatt sheet = reportSheet();
    for (const ReportLine& line : reportLines(sheet, reportFigures(sheet)))
        expected.append(collapsed(QString::fromStdString(line.text)));
    expected.append(QStringLiteral("Erstellt mit Zensio 2.0 - Abiturberechnung 14.12.26 Seite -1-"));

    qsizetype next = 0;
    for (const QString& line : expected) {
        while (next < pdfLines.size() && collapsed(pdfLines.at(next)) != line)
            ++next;
        QVERIFY2(next < pdfLines.size(), qPrintable(QStringLiteral("missing or out of order: ") + line));
        ++next;
    }
}

void ReportJobTest::pdfOfAnUntitledDocument()
{
    const QString pdf = m_dir.filePath(QStringLiteral("unbenannt.pdf"));
    QString error;
    QVERIFY(reportJob(QString()).writePdf(pdf, error));
    const QString text =
        popplerOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY2(collapsed(text).startsWith(QStringLiteral("Unbenannt Max Müller")), qPrintable(text.left(200)));
}

void ReportJobTest::failedPdfLeavesNoFile()
{
    const QString pdf = m_dir.filePath(QStringLiteral("fehlt/bericht.pdf"));
    QString error;
    QVERIFY(!reportJob().writePdf(pdf, error));
    QCOMPARE(error, QStringLiteral("Die PDF-Datei \"bericht.pdf\" konnte nicht geschrieben werden."));
    QVERIFY(!QFile::exists(pdf));
}

void ReportJobTest::folderInTheWayIsKept()
{
    // A folder of that name is never replaced by the report.
    const QString blocked = m_dir.filePath(QStringLiteral("ordner.pdf"));
    QVERIFY(QDir().mkpath(blocked));
    QString error;
    QVERIFY(!reportJob().writePdf(blocked, error));
    QVERIFY(!error.isEmpty());
    QVERIFY(QFileInfo(blocked).isDir());
}

void ReportJobTest::printRange_data()
{
    QTest::addColumn<QString>("range");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("pages");
    QTest::newRow("all pages") << QString() << int(ReportJob::PrintOutcome::Printed) << 1;
    QTest::newRow("1-3") << QStringLiteral("1-3") << int(ReportJob::PrintOutcome::Printed) << 1;
    QTest::newRow("2-3") << QStringLiteral("2-3") << int(ReportJob::PrintOutcome::NothingToPrint) << 0;
    QTest::newRow("2,4") << QStringLiteral("2,4") << int(ReportJob::PrintOutcome::NothingToPrint) << 0;
}

void ReportJobTest::printRange()
{
    QFETCH(QString, range);
    QFETCH(int, outcome);
    QFETCH(int, pages);
    const QString pdf = m_dir.filePath(QStringLiteral("druck-%1.pdf").arg(QTest::currentDataTag()));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    if (!range.isEmpty()) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setPageRanges(QPageRanges::fromString(range));
    }
    QCOMPARE(int(reportJob().print(printer)), outcome);
    QCOMPARE(QFile::exists(pdf), pages > 0);
    if (pages > 0)
        QCOMPARE(pageCount(pdf), pages);
}

void ReportJobTest::previewIgnoresTheRange()
{
    const QString pdf = m_dir.filePath(QStringLiteral("vorschau.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPrintRange(QPrinter::PageRange);
    printer.setPageRanges(QPageRanges::fromString(QStringLiteral("2-3")));
    reportJob().preview(&printer);
    QCOMPARE(pageCount(pdf), 1);
    const QString text = popplerOutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(text.contains(QStringLiteral("Ergebnisse des Zensios - Druckversion")));
}

ZENSIO_QT_TEST(ReportJobTest)
#include "ReportJobTest.moc"
