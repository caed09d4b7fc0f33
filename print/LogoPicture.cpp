#include "print/LogoPicture.h"

#include <QString>

QImage logoPicture()
{
    // One picture for every report: the copies share it, and a PDF of many reports embeds it once
    // instead of once a page.
    static const QImage logo(QStringLiteral(":/images/logo.png"));
    return logo;
}
