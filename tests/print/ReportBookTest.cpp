#include "print/ReportBook.h"

#include "print/LogoPicture.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/SheetFixtures.h"
#include "tests/support/qttest/FileBytes.h"
#include "tests/support/qttest/QtTestProgram.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

namespace
{

constexpr int kPages = 3;
const QByteArray kOldPdf = "%PDF-1.4 OLD\n";

// Each report fetches its logo anew, as the reports of a year's grade files do.
ReportBook book(int pages)
{
    std::vector<ReportJob> reports;
    for (int i = 0; i < pages; ++i)
        reports.emplace_back(passingSheet(), QStringLiteral("s%1.zsn").arg(i), QDate(2026, 12, 14), logoPicture());
    return ReportBook(std::move(reports));
}

// The lines of `pdfimages -list` below its two heading lines: one per image drawn on a page.
QStringList imageRows(const QString& pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    QStringList rows = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return rows.mid(2);
}

} // namespace

class ReportBookTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void logoIsEmbeddedOnce();
    void unfinishedPdfKeepsTheOldFile_data();
    void unfinishedPdfKeepsTheOldFile();

private:
    QTemporaryDir m_dir;
};

void ReportBookTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(!logoPicture().isNull());
    if (QStandardPaths::findExecutable(QStringLiteral("pdfimages")).isEmpty())
        QSKIP("poppler-utils (pdfimages) are not installed");
}

void ReportBookTest::logoIsEmbeddedOnce()
{
    const QString pdf = m_dir.filePath(QStringLiteral("jahrgang.pdf"));
    QString error;
    QCOMPARE(int(book(kPages).writePdf(pdf, QStringLiteral("Jahrgang"), error)), int(ReportBook::Outcome::Done));

    const QStringList rows = imageRows(pdf);
    QCOMPARE(rows.size(), kPages);
    // The columns are: page, num, type, width, height, color, comp, bpc, enc, interp, object ID.
    QSet<QString> objects;
    for (const QString& row : rows) {
        const QStringList columns = row.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        QVERIFY2(columns.size() > 10, qPrintable(row));
        objects.insert(columns.at(10));
    }
    QCOMPARE(objects.size(), 1);
}

void ReportBookTest::unfinishedPdfKeepsTheOldFile_data()
{
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("stopAfterPage");
    QTest::addColumn<qint64>("sizeLimit");
    QTest::newRow("cancelled after the second page") << int(ReportBook::Outcome::Cancelled) << 2 << qint64(-1);
    // As on a full disk, after the first pages have reached the file.
    QTest::newRow("disk full while writing") << int(ReportBook::Outcome::Failed) << -1 << qint64(8192);
}

void ReportBookTest::unfinishedPdfKeepsTheOldFile()
{
    QFETCH(int, outcome);
    QFETCH(int, stopAfterPage);
    QFETCH(qint64, sizeLimit);
    QDir folder(m_dir.filePath(QString::fromLatin1(QTest::currentDataTag())));
    QVERIFY(folder.mkpath(QStringLiteral(".")));
    const QString pdf = folder.filePath(QStringLiteral("jahrgang.pdf"));
    {
        QFile old(pdf);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write(kOldPdf) == kOldPdf.size());
    }

    QString error;
    ReportBook::Outcome result;
    {
        std::optional<FileSizeLimit> limit;
        if (sizeLimit > 0)
            limit.emplace(static_cast<rlim_t>(sizeLimit));
        result = book(kPages * 10).writePdf(pdf, QStringLiteral("Jahrgang"), error, [stopAfterPage](int pages) {
            return pages != stopAfterPage;
        });
    }
    QCOMPARE(int(result), outcome);
    if (result == ReportBook::Outcome::Failed)
        QCOMPARE(error, QStringLiteral("Die PDF-Datei \"jahrgang.pdf\" konnte nicht geschrieben werden."));
    QCOMPARE(fileBytes(pdf), kOldPdf);
    QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("jahrgang.pdf")});
}

ZENSIO_QT_TEST(ReportBookTest)
#include "ReportBookTest.moc"
