/*
 * Compares the built PDF documents with their Markdown sources, runs the converter on a source
 * with a missing picture, and checks that the program finds the results. The sources are searched
 * with regular expressions for headings and pictures, and the PDFs are read back through pdftotext
 * and pdfimages. The documents must therefore be built beforehand and both tools be on the search
 * path. The helpers report a failure as an empty result, which the tests have to check for.
 */
#include "services/ExternalDocuments.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

class DocumentsPdfTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before the slot of the same name without the suffix and then calls that
    // slot once for each row.
    void pdfHoldsEveryHeadingAndPicture_data();
    void pdfHoldsEveryHeadingAndPicture();
    void everyTaskOfTheManualHasItsPicture();
    void missingPictureFailsTheBuild();
    void programFindsTheBuiltDocuments();
};

namespace
{

// An unreadable source gives an empty text, the same as an empty file.
QString sourceText(const QString& document)
{
    QFile file(QDir(QStringLiteral(ZENSIO_DOCS_SOURCE_DIR)).filePath(document + QStringLiteral(".md")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList headingsOf(const QString& markdown)
{
    QStringList headings;
    // With the multiline option, ^ and $ match at each line. The capture leaves out the number
    // signs, so "## Drucken und PDF" gives "Drucken und PDF".
    static const QRegularExpression heading(QStringLiteral("^#+\\s+(.+)$"), QRegularExpression::MultilineOption);
    for (auto it = heading.globalMatch(markdown); it.hasNext();)
        headings.append(it.next().captured(1).trimmed());
    return headings;
}

QStringList picturesOf(const QString& markdown)
{
    QStringList pictures;
    // Captures the path between the parentheses. Repeated pictures stay in the list, which both
    // the count and the check for duplicates need.
    static const QRegularExpression picture(QStringLiteral("!\\[[^\\]]*\\]\\(([^)]+)\\)"));
    for (auto it = picture.globalMatch(markdown); it.hasNext();)
        pictures.append(it.next().captured(1));
    return pictures;
}

// The standard output of a program that must succeed.
QString outputOf(const QString& program, const QStringList& arguments)
{
    QProcess process;
    // A program that is not installed never finishes as far as waitForFinished is concerned, so it
    // ends in the empty result like a crash or an error code.
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

void DocumentsPdfTest::pdfHoldsEveryHeadingAndPicture_data()
{
    QTest::addColumn<QString>("document");
    // The column holds the name without its ending, since .md and .pdf are both added to it.
    QTest::addRow("manual") << QStringLiteral("Handbuch");
    QTest::addRow("information sheet") << QStringLiteral("info_pflicht-halbjahre");
}

void DocumentsPdfTest::pdfHoldsEveryHeadingAndPicture()
{
    QFETCH(QString, document);
    const QString markdown = sourceText(document);
    const QStringList headings = headingsOf(markdown);
    // Without this check a missing source would leave the loop below with nothing to compare, and
    // it would pass.
    QVERIFY(!headings.isEmpty());

    const QString path = QDir(QStringLiteral(ZENSIO_DOCS_BUILD_DIR)).filePath(document + QStringLiteral(".pdf"));
    QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
    // Ligatures such as "fl" come out as one character, and long headings wrap.
    const QString text = outputOf(QStringLiteral("pdftotext"),
                                  {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")})
                             .normalized(QString::NormalizationForm_KC)
                             .simplified();
    // Empty also when pdftotext could not run. The normalization above resolves the ligatures, and
    // simplified() turns the line break of a wrapped heading into one space.
    QVERIFY(!text.isEmpty());
    for (const QString& heading : headings)
        QVERIFY2(text.contains(heading), qPrintable(heading));

    // Every picture is in the PDF: one image each, besides the masks of transparent ones.
    const QStringList rows = outputOf(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path})
                                 .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The third column of the list is the type. The header has "type" there and the dashed line
    // has no third column, so neither is counted; masks carry another type name.
    const qsizetype images = std::count_if(rows.begin(), rows.end(), [](const QString& row) {
        const QStringList columns = row.simplified().split(QLatin1Char(' '));
        return columns.size() > 2 && columns[2] == QLatin1String("image");
    });
    QCOMPARE(images, picturesOf(markdown).size());
}

void DocumentsPdfTest::everyTaskOfTheManualHasItsPicture()
{
    // Each task chapter shows its window, and no picture stands twice.
    const QString markdown = sourceText(QStringLiteral("Handbuch"));
    // Lines with three number signs do not match, as a space must follow the second, so
    // subsections stay within their chapter. Each piece after the first starts with its chapter's
    // title.
    const QStringList chapters =
        markdown.split(QRegularExpression(QStringLiteral("^## "), QRegularExpression::MultilineOption));
    for (const char* task :
         {"Einen neuen Schüler anlegen", "Welche Halbjahre bringe ich ein?", "Was brauche ich in den Prüfungen?",
          "Einen ganzen Jahrgang auswerten", "Drucken und PDF", "Zur Prüfung zulassen", "Befehlszeile"}) {
        const auto chapter = std::find_if(chapters.begin(), chapters.end(), [task](const QString& text) {
            // The line feed makes the whole title match, not just its beginning.
            return text.startsWith(QString::fromUtf8(task) + QLatin1Char('\n'));
        });
        QVERIFY2(chapter != chapters.end(), task);
        QVERIFY2(!picturesOf(*chapter).isEmpty(), task);
    }
    const QStringList pictures = picturesOf(markdown);
    QCOMPARE(QSet<QString>(pictures.begin(), pictures.end()).size(), pictures.size());
    for (const QString& picture : pictures) {
        const QString built = QDir(QStringLiteral(ZENSIO_DOCS_BUILD_DIR)).filePath(picture);
        // Loading the picture proves more than its existence: the image is also null for a damaged
        // file.
        QVERIFY2(!QImage(built).isNull(), qPrintable(built));
    }
}

void DocumentsPdfTest::missingPictureFailsTheBuild()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile source(folder.filePath(QStringLiteral("text.md")));
    QVERIFY(source.open(QIODevice::WriteOnly));
    source.write("# Titel\n\n![Fehlt](bilder/fehlt.png)\n");
    // Closing writes out the buffer, so the converter started next reads the complete text.
    source.close();
    QProcess tool;
    tool.start(QStringLiteral(ZENSIO_MARKDOWN_PDF),
               {source.fileName(), folder.filePath(QStringLiteral("text.pdf")), folder.path()});
    QVERIFY(tool.waitForFinished(60000));
    // A build step only stops on a non-zero exit code. The message has to name the picture, and no
    // PDF may be left behind that looks finished.
    QCOMPARE(tool.exitCode(), 1);
    QVERIFY(QString::fromUtf8(tool.readAllStandardError()).contains(QStringLiteral("bilder/fehlt.png")));
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("text.pdf"))));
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
    // Goes back before the results are checked, because a failing QVERIFY leaves the function at
    // once and later tests would run in a folder that has been deleted.
    QVERIFY(QDir::setCurrent(previous));
    QVERIFY(manual.endsWith(QStringLiteral("/Handbuch.pdf")));
    QVERIFY(sheet.endsWith(QStringLiteral("/info_pflicht-halbjahre.pdf")));
}

// No window system is needed, as QImage works without one. The moc file is included below because
// the class with Q_OBJECT is declared in this source file.
QTEST_GUILESS_MAIN(DocumentsPdfTest)
#include "DocumentsPdfTest.moc"
