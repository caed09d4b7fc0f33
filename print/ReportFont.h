#pragma once

#include <QFont>

// The report's one font for header, body and footer: Arial 13 pt, or the metric-compatible
// Liberation Sans where Arial is not installed. Its pixel size follows the device it draws on.
QFont reportPrintFont();
