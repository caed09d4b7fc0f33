#pragma once

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

// What a PDF shows where, read with poppler's tools, to compare two PDFs of the same report: each
// word with its box in points, and each page as a small grey picture, which shows the logo and
// the rules too.
struct PdfWord {
    int page = 0;
    QString text;
    QRectF box;
};

class PdfPages
{
public:
    // True when pdftotext and pdftoppm are installed.
    static bool toolsAvailable();

    static QList<PdfWord> words(const QString& pdf);
    static QList<QImage> pictures(const QString& pdf, int dotsPerInch);

    // The first word that differs in text or stands more than tolerance points away, or an empty
    // text when both PDFs hold the same words in the same places.
    static QString wordDifference(const QList<PdfWord>& shown, const QList<PdfWord>& expected, qreal tolerance);
    // The share of pixels whose grey differs by more than a quarter; 1 when the sizes differ.
    static double differingPixelShare(const QImage& shown, const QImage& expected);
};
