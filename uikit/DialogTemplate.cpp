/*
 * Splits a control's text into entries; empty text gives none, not one blank entry.
 */
#include "uikit/DialogTemplate.h"

QStringList ControlSpec::entries() const
{
    if (text.isEmpty())
        return {};
    return text.split(QLatin1Char('|'));
}
