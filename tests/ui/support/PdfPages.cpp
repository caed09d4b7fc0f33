/*
 * Runs poppler's command-line tools on a PDF and turns their output into values by which two PDFs
 * can be compared. words() parses what pdftotext writes to standard output, pictures() loads the
 * PNG files that pdftoppm leaves in a temporary folder. Both start their tool through run(), which
 * reports a failure only as empty output, so callers see too few words or pages and no error. The
 * two comparing functions work on such results alone and need no tool.
 */
#include "tests/ui/support/PdfPages.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdlib>

namespace
{

// Returns the tool's standard output, or nothing when the tool is not found, does not finish
// within 60 seconds or exits with a code other than 0.
QByteArray run(const QString& tool, const QStringList& arguments)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return {};
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

QString describe(const PdfWord& word)
{
    return QStringLiteral("\"%1\" on page %2 at (%3, %4)-(%5, %6)")
        .arg(word.text)
        .arg(word.page)
        .arg(word.box.left(), 0, 'f', 1)
        .arg(word.box.top(), 0, 'f', 1)
        .arg(word.box.right(), 0, 'f', 1)
        .arg(word.box.bottom(), 0, 'f', 1);
}

} // namespace

bool PdfPages::toolsAvailable()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty();
}

QList<PdfWord> PdfPages::words(const QString& pdf)
{
    const QString html =
        QString::fromUtf8(run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
    // A page tag matches the first alternative and leaves the captures empty; a word fills five.
    // The matches come in document order, so counting page tags numbers the pages from 1 and gives
    // each word the page it stands on.
    static const QRegularExpression pageOrWord(QStringLiteral(
        "<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<PdfWord> found;
    int page = 0;
    for (const QRegularExpressionMatch& match : pageOrWord.globalMatch(html)) {
        if (match.captured(1).isEmpty()) {
            ++page;
            continue;
        }
        const QPointF topLeft(match.captured(1).toDouble(), match.captured(2).toDouble());
        const QPointF bottomRight(match.captured(3).toDouble(), match.captured(4).toDouble());
        found.append({page, match.captured(5), QRectF(topLeft, bottomRight)});
    }
    return found;
}

QList<QImage> PdfPages::pictures(const QString& pdf, int dotsPerInch)
{
    // Removed with its files on return; by then the pictures are in memory.
    QTemporaryDir folder;
    const QString prefix = folder.filePath(QStringLiteral("seite"));
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-gray"), QStringLiteral("-png"), QStringLiteral("-r"),
                                     QString::number(dotsPerInch), pdf, prefix});
    QList<QImage> pages;
    // pdftoppm pads the page numbers to equal width, so the order by name is the order of the
    // pages.
    const QStringList files = QDir(folder.path()).entryList({QStringLiteral("seite*.png")}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        pages.append(QImage(folder.filePath(file)).convertToFormat(QImage::Format_Grayscale8));
    return pages;
}

// Compares by position: a word missing in the middle shifts the rest, and the first mismatch after
// the gap is reported. The counts matter only when the common part agrees. Two empty lists are
// equal.
QString PdfPages::wordDifference(const QList<PdfWord>& shown, const QList<PdfWord>& expected, qreal tolerance)
{
    for (qsizetype i = 0; i < std::min(shown.size(), expected.size()); ++i) {
        const PdfWord& a = shown.at(i);
        const PdfWord& b = expected.at(i);
        const bool near = std::abs(a.box.left() - b.box.left()) <= tolerance &&
                          std::abs(a.box.top() - b.box.top()) <= tolerance &&
                          std::abs(a.box.right() - b.box.right()) <= tolerance &&
                          std::abs(a.box.bottom() - b.box.bottom()) <= tolerance;
        if (a.page != b.page || a.text != b.text || !near)
            return QStringLiteral("word %1: %2 instead of %3").arg(i).arg(describe(a), describe(b));
    }
    if (shown.size() != expected.size())
        return QStringLiteral("%1 words instead of %2").arg(shown.size()).arg(expected.size());
    return {};
}

double PdfPages::differingPixelShare(const QImage& shown, const QImage& expected)
{
    // Equal sizes also keep the loops below inside both pictures. The lines are read as one byte
    // per pixel, the format pictures() delivers.
    if (shown.isNull() || shown.size() != expected.size())
        return 1.0;
    qint64 differing = 0;
    for (int y = 0; y < shown.height(); ++y) {
        const uchar* a = shown.constScanLine(y);
        const uchar* b = expected.constScanLine(y);
        for (int x = 0; x < shown.width(); ++x) {
            // Strictly more than 64: a grey of 200 against 136 still passes, 200 against 135
            // counts.
            if (std::abs(int(a[x]) - int(b[x])) > 64)
                ++differing;
        }
    }
    return double(differing) / (double(shown.width()) * shown.height());
}
