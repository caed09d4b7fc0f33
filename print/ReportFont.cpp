/*
 * Builds the print font, with Liberation Sans as second choice.
 */
#include "print/ReportFont.h"

#include <QStringList>

QFont reportPrintFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setPointSize(13);
    return font;
}
