/*
 * Turns a grade file into a printable report job, or returns just the error text when loading
 * fails.
 */
#include "print/GradeFileReport.h"

#include "core/SheetEvaluation.h"
#include "file/GradeFileRead.h"
#include "print/LogoPicture.h"

#include <QFileInfo>
#include <QString>

GradeFileReport reportOfGradeFile(const std::string& path, const QDate& printDate)
{
    GradeFileReport report;
    LoadedGradeFile loaded = loadFreshGradeFile(path);
    if (!loaded.ok()) {
        report.error = std::move(loaded.error);
        return report;
    }
    report.notices = std::move(loaded.notices);
    // Has to precede the job, whose constructor lays out the page from the sheet.
    loaded.sheet.resultText = evaluateSheet(loaded.sheet).resultText();
    report.job.emplace(loaded.sheet, QFileInfo(QString::fromLocal8Bit(path.c_str())).fileName(), printDate,
                       logoPicture());
    return report;
}
