/*
 * Picks the table reader by the file's ending and hands it the whole content from memory, after
 * refusing other endings, unreadable files and oversized ones.
 */
#include "services/TableFileReader.h"

#include "core/CsvTable.h"
#include "services/XlsxTableReader.h"

#include <QFile>
#include <QFileInfo>

namespace
{

TableReading refused(std::string error)
{
    TableReading reading;
    reading.error = std::move(error);
    return reading;
}

} // namespace

TableReading readTableFile(const QString& path)
{
    // The last ending counts, in upper or lower case: "noten.alt.XLSX" gives "xlsx".
    const QString suffix = QFileInfo(path).suffix().toLower();
    const bool xlsx = suffix == QLatin1String("xlsx");
    if (!xlsx && suffix != QLatin1String("csv") && suffix != QLatin1String("txt"))
        return refused("Die Notentabelle muss eine Excel-Arbeitsmappe (.xlsx) oder eine CSV-Datei (.csv) sein.");
    QFile file(path);
    const std::string name = QFileInfo(path).fileName().toStdString();
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return refused("Die Notentabelle „" + name + "“ kann nicht gelesen werden.");
    if (file.size() > static_cast<qint64>(kMaxTableBytes))
        return refused(tooLargeText());
    // Asks for one byte more than allowed, so a file that grew after the size check, or whose size
    // was reported too small, is still noticed.
    const QByteArray bytes = file.read(static_cast<qint64>(kMaxTableBytes) + 1);
    if (bytes.size() > static_cast<qsizetype>(kMaxTableBytes))
        return refused(tooLargeText());
    // A read that broke off leaves a shortened table in bytes, which must not pass for the whole
    // one.
    if (file.error() != QFileDevice::NoError)
        return refused("Die Notentabelle „" + name + "“ kann nicht gelesen werden.");
    return xlsx ? readXlsxTable(bytes)
                : readCsvTable(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}
