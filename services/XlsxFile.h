#pragma once

#include <QString>

#include <functional>

struct lxw_workbook;

// Writes an .xlsx workbook through libxlsxwriter: fill adds its sheets and formats and says
// whether all went well. The workbook is written beside the old file under another name and
// renamed over it only when complete, so the old file stays whole when anything fails.
bool writeXlsxFile(const QString& path, const std::function<bool(lxw_workbook*)>& fill);
