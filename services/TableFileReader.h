#pragma once

#include "core/TextTable.h"

#include <QString>

// Reads a table file by its ending: ".xlsx" as an Excel workbook, ".csv" and ".txt" as CSV.
// A file beyond the limit of TextTable.h is refused before it is read whole.
TableReading readTableFile(const QString& path);
