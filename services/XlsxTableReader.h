#pragma once

#include "core/TextTable.h"

#include <QByteArray>

// Reads the first sheet of an .xlsx workbook as texts: shared strings, inline strings, the
// results of formulas and numbers (a whole number without ".0"); styles, formulas and every
// other part are passed over. The bytes come from anywhere, so each entry is read under the
// limit of TextTable.h, lines and columns too, and a document type declaration is refused.
TableReading readXlsxTable(const QByteArray& bytes);
