#include "cli/ReportCommands.h"

#include "core/TextEncoding.h"
#include "file/GradeFolder.h"
#include "print/GradeFileReport.h"
#include "print/ReportBook.h"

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
    GradeFileReport report = reportOfGradeFile(gradeFile, QDate::currentDate());
    if (!report.job) {
        err << "zensio: " << printableText(gradeFile) << ": " << report.error << '\n';
        return std::nullopt;
    }
    for (const std::string& notice : report.notices)
        err << "zensio: " << printableText(gradeFile) << ": " << notice << '\n';
    return std::move(report.job);
}

bool sameFile(const std::string& first, const std::string& second)
{
    std::error_code error;
    return std::filesystem::equivalent(first, second, error);
}

} // namespace

int runPdfCommand(const std::string& pdfPath, const std::vector<std::string>& arguments, std::ostream& err)
{
    const std::vector<std::string> gradeFiles = expandGradeFileArguments(arguments);
    // Writing the reports over a student's grade file would lose the file.
    for (const std::string& gradeFile : gradeFiles) {
        if (sameFile(pdfPath, gradeFile)) {
            err << "zensio: " << kSameFileText << '\n';
            return kUsageErrorStatus;
        }
    }
    int status = 0;
    std::vector<ReportJob> reports;
    for (const std::string& gradeFile : gradeFiles) {
        std::optional<ReportJob> job = reportOf(gradeFile, err);
        if (job)
            reports.push_back(std::move(*job));
        else
            status = kFailedStatus;
    }
    if (reports.empty())
        return kFailedStatus;
    QString message;
    const QString title = reports.size() == 1 ? QFileInfo(fromArgument(gradeFiles.front())).fileName()
                                              : QFileInfo(fromArgument(pdfPath)).completeBaseName();
    if (ReportBook(std::move(reports)).writePdf(fromArgument(pdfPath), title, message) != ReportBook::Outcome::Done) {
        err << "zensio: " << printableText(message.toStdString()) << '\n';
        return kFailedStatus;
    }
    return status;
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
