#include "cli/ReportCommands.h"

#include "core/SheetEvaluation.h"
#include "file/GradeFileRead.h"
#include "print/LogoPicture.h"
#include "print/ReportJob.h"

#include <QDate>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QString>

#include <filesystem>
#include <optional>

namespace
{

constexpr int kFailedStatus = 1;
constexpr int kUsageErrorStatus = 2;
constexpr const char* kNoPrinterText = "Es ist kein Standarddrucker eingerichtet; der Bericht wurde nicht gedruckt.";
constexpr const char* kPrintFailedText = "Der Druckvorgang konnte nicht gestartet werden.";
constexpr const char* kSameFileText = "die PDF-Datei darf nicht die Notendatei selbst sein";

QString fromArgument(const std::string& argument)
{
    return QString::fromLocal8Bit(argument.c_str());
}

// The report of a grade file, or nothing after the file's message.
std::optional<ReportJob> reportOf(const std::string& gradeFile, std::ostream& err)
{
    LoadedGradeFile loaded = loadFreshGradeFile(gradeFile);
    if (!loaded.ok()) {
        err << "zensio: " << gradeFile << ": " << loaded.error << '\n';
        return std::nullopt;
    }
    for (const std::string& notice : loaded.notices)
        err << "zensio: " << gradeFile << ": " << notice << '\n';
    // The verdict line reads as the form shows it from its first tick on.
    loaded.sheet.resultText = evaluateSheet(loaded.sheet).resultText();
    return ReportJob(loaded.sheet, QFileInfo(fromArgument(gradeFile)).fileName(), QDate::currentDate(), logoPicture());
}

bool sameFile(const std::string& first, const std::string& second)
{
    std::error_code error;
    return std::filesystem::equivalent(first, second, error);
}

} // namespace

int runPdfCommand(const std::string& pdfPath, const std::string& gradeFile, std::ostream& err)
{
    // Writing the report over the student's grade file would lose the file.
    if (sameFile(pdfPath, gradeFile)) {
        err << "zensio: " << kSameFileText << '\n';
        return kUsageErrorStatus;
    }
    const std::optional<ReportJob> job = reportOf(gradeFile, err);
    if (!job)
        return kFailedStatus;
    QString message;
    if (!job->writePdf(fromArgument(pdfPath), message)) {
        err << "zensio: " << message.toStdString() << '\n';
        return kFailedStatus;
    }
    return 0;
}

int runPrintCommand(const std::string& gradeFile, std::ostream& err)
{
    const std::optional<ReportJob> job = reportOf(gradeFile, err);
    if (!job)
        return kFailedStatus;
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    if (defaultPrinter.isNull()) {
        err << "zensio: " << kNoPrinterText << '\n';
        return kFailedStatus;
    }
    QPrinter printer(defaultPrinter, QPrinter::HighResolution);
    printer.setDocName(QFileInfo(fromArgument(gradeFile)).fileName());
    if (job->print(printer) != ReportJob::PrintOutcome::Printed) {
        err << "zensio: " << kPrintFailedText << '\n';
        return kFailedStatus;
    }
    return 0;
}
