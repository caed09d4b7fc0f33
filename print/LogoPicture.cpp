#include "print/LogoPicture.h"

#include <QString>

QImage logoPicture()
{
    return QImage(QStringLiteral(":/images/logo.png"));
}
