#include "cli/ReportCommands.h"

#include "cli/CommandArguments.h"
#include "core/TextEncoding.h"
#include "file/CommandLine.h"
#include "file/GradeFolder.h"
#include "print/GradeFileReport.h"
#include "print/ReportBook.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QString>

#include <algorithm>
#include <cctype>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

constexpr const char* kNoPrinterText = "Es ist kein Standarddrucker eingerichtet; der Bericht wurde nicht gedruckt.";
constexpr const char* kPrintFailedText = "Der Druckvorgang konnte nicht gestartet werden.";
constexpr const char* kSameFileText = "die PDF-Datei darf nicht die Notendatei selbst sein";
constexpr const char* kGradeFileNameText = "der Name der PDF-Datei darf nicht auf .zsn enden";
constexpr const char* kNotAPdfText = "die Datei ist keine PDF-Datei und wird nicht überschrieben";
constexpr const char* kInvalidNameText = "der Name der PDF-Datei enthält ungültige Zeichen";
constexpr std::string_view kPdfHeader = "%PDF-";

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

bool hasGradeFileSuffix(std::string_view path)
{
    constexpr std::string_view suffix = ".zsn";
    if (path.size() < suffix.size())
        return false;
    const std::string_view end = path.substr(path.size() - suffix.size());
    return std::equal(end.begin(), end.end(), suffix.begin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

// True when path is a regular file with content that does not begin as a PDF does. An empty
// file holds nothing to lose; a folder or a device in the way fails later as unwritable.
bool holdsSomethingElse(const std::string& path)
{
    // O_NONBLOCK: a pipe without a writer must not make the check wait.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0)
        return false;
    struct stat status {
    };
    bool other = false;
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
        char start[5] = {};
        const ssize_t count = ::read(descriptor, start, sizeof start);
        other = count != static_cast<ssize_t>(sizeof start) || std::string_view(start, sizeof start) != kPdfHeader;
    }
    ::close(descriptor);
    return other;
}

// Qt names files by text: bytes that the locale cannot read would write a file of another name.
bool keepsItsName(const std::string& path)
{
    return QFile::encodeName(fromArgument(path)).toStdString() == path;
}

// Why the reports must not go to pdfPath, or nothing. A shell glob such as `--pdf k/*.zsn` makes
// the first student's grade file the output.
std::optional<std::string> outputRefusal(const std::string& pdfPath)
{
    if (hasGradeFileSuffix(pdfPath))
        return kGradeFileNameText;
    if (!keepsItsName(pdfPath))
        return kInvalidNameText;
    if (holdsSomethingElse(pdfPath))
        return kNotAPdfText;
    return std::nullopt;
}

} // namespace

int runPdfCommand(const std::string& pdfPath, const std::vector<std::string>& arguments, std::ostream& err)
{
    if (const std::optional<std::string> refusal = outputRefusal(pdfPath)) {
        err << "zensio: " << printableText(pdfPath) << ": " << *refusal << '\n';
        return kUsageErrorStatus;
    }
    const GradeFileArguments expanded = expandGradeFileArguments(arguments);
    const std::vector<std::string>& gradeFiles = expanded.files;
    // Writing the reports over a student's grade file would lose the file.
    for (const std::string& gradeFile : gradeFiles) {
        if (sameFile(pdfPath, gradeFile)) {
            err << "zensio: " << kSameFileText << '\n';
            return kUsageErrorStatus;
        }
    }
    int status = 0;
    for (const std::string& folder : expanded.foldersWithoutGradeFiles) {
        err << "zensio: " << noGradeFilesText(folder) << '\n';
        status = kFailedStatus;
    }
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
