/*
 * Checks the finished PDF files of the documentation: their text, as pdftotext extracts it, must
 * contain the listed headings, and the program's own search must find both files. The files have
 * to be built beforehand in ZENSIO_DOCS_BUILD_DIR, and pdftotext has to be installed.
 */
#include "services/ExternalDocuments.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class DocumentsPdfTest : public QObject
{
    Q_OBJECT

private slots:
    void pdfHoldsItsHeadings_data();
    void pdfHoldsItsHeadings();
    void programFindsTheBuiltDocuments();
};

void DocumentsPdfTest::pdfHoldsItsHeadings_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("headings");

    QTest::addRow("manual") << QStringLiteral("Handbuch.pdf")
                            << QStringList{QStringLiteral("Zensio – Handbuch"),
                                           QStringLiteral("Programm starten"),
                                           QStringLiteral("Prüfungsfächer wählen"),
                                           QStringLiteral("Punkte eintragen"),
                                           QStringLiteral("Ergebnisse und Meldungen lesen"),
                                           QStringLiteral("Speichern und Öffnen"),
                                           QStringLiteral("Drucken"),
                                           QStringLiteral("Zulassung zur Prüfung")};
    QTest::addRow("information sheet") << QStringLiteral("info_pflicht-halbjahre.pdf")
                                       << QStringList{QStringLiteral("Pflicht-Halbjahre und rote Kästchen"),
                                                      QStringLiteral("Welche Halbjahre Pflicht sind"),
                                                      QStringLiteral("Die roten Kästchen"),
                                                      QStringLiteral("Die Grenze von 24")};
}

void DocumentsPdfTest::pdfHoldsItsHeadings()
{
    QFETCH(QString, file);
    QFETCH(QStringList, headings);

    const QString path = QDir(QStringLiteral(ZENSIO_DOCS_BUILD_DIR)).filePath(file);
    // Gives the path as the message, since a missing file usually means that the documents have
    // not been built.
    QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
    QProcess pdftotext;
    // The "-" in place of an output file sends the text to standard output. The encoding is set to
    // match the fromUtf8 below, whatever the locale.
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    // Also fails if the program could not be started, so a missing pdftotext shows up here and not
    // as a missing heading.
    QVERIFY(pdftotext.waitForFinished(60000));
    QCOMPARE(pdftotext.exitCode(), 0);
    // Ligatures such as "fl" come out as one character, and long headings wrap.
    const QString text =
        QString::fromUtf8(pdftotext.readAllStandardOutput()).normalized(QString::NormalizationForm_KC).simplified();
    for (const QString& heading : headings) {
        // Only the extracted text was normalised, so the headings in the data rows must be written
        // with composed letters and single blanks. A heading wrapped after "Ergebnisse und" then
        // still matches, as its line break has become a blank.
        QVERIFY2(text.contains(heading), qPrintable(heading));
    }
}

void DocumentsPdfTest::programFindsTheBuiltDocuments()
{
    // From a folder without the documents, as when the program is run from the build tree.
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(elsewhere.path()));
    const QString manual = ExternalDocuments::locate(ExternalDocuments::Document::Handbuch);
    const QString sheet = ExternalDocuments::locate(ExternalDocuments::Document::InfoPflichtHalbjahre);
    // Goes back before the checks, because a failing QVERIFY leaves the function at once and the
    // process would stay in a folder that is about to be deleted.
    QVERIFY(QDir::setCurrent(previous));
    QVERIFY(manual.endsWith(QStringLiteral("/Handbuch.pdf")));
    QVERIFY(sheet.endsWith(QStringLiteral("/info_pflicht-halbjahre.pdf")));
}

QTEST_GUILESS_MAIN(DocumentsPdfTest)
#include "DocumentsPdfTest.moc"
