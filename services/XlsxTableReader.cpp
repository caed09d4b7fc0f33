/*
 * Turns the bytes of an .xlsx workbook into a table of texts, or into an error message for the
 * user. The workbook part names the relation of its first sheet, the relations part maps that id
 * to a path, and the shared strings are loaded before the sheet because its cells refer to them by
 * index. Parsing steps report failure through one error member, which has to be checked after each
 * of them. Parts are unpacked whole under a size limit and then parsed as a stream.
 */
#include "services/XlsxTableReader.h"

#include "services/ZipArchive.h"

#include <QHash>
#include <QString>
#include <QXmlStreamReader>

#include <cmath>
#include <optional>

namespace
{

const QString kRelationshipNamespace =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
const char* const kWorkbook = "xl/workbook.xml";
const char* const kWorkbookRelations = "xl/_rels/workbook.xml.rels";
// The count is capped besides the size of the entry, since an empty item takes a few bytes of XML
// but a whole std::string in memory.
constexpr std::size_t kMaxSharedStrings = 500000;
// Numbers beyond this are not written as whole numbers, so that no digits are made up.
constexpr double kLargestWholeNumber = 1e15;

const std::string kNoWorkbookText =
    "Die Datei ist keine Excel-Arbeitsmappe (.xlsx): sie lässt sich nicht als ZIP-Archiv öffnen.";
const std::string kDamagedText = "Die Excel-Arbeitsmappe ist beschädigt und kann nicht gelesen werden.";
const std::string kNoSheetText = "Die Excel-Arbeitsmappe enthält kein Tabellenblatt.";

TableReading refusedWorkbook(std::string error)
{
    TableReading reading;
    reading.error = std::move(error);
    return reading;
}

// Refuses a document type declaration: its entities could make a few bytes grow without end.
bool startsDocumentType(const QXmlStreamReader& xml)
{
    return xml.tokenType() == QXmlStreamReader::DTD;
}

// The text of the element the reader stands on, its children's texts included; the reader ends
// on the element's end.
QString elementText(QXmlStreamReader& xml)
{
    return xml.readElementText(QXmlStreamReader::IncludeChildElements);
}

// The column of a cell reference ("C7" is 2), or nothing when it is none.
std::optional<std::size_t> columnOf(QStringView reference)
{
    // Reads the letters as a number in base 26 whose digits run from 1 to 26, then shifts it to
    // count from zero. "AA5" gives 1, then 1 * 26 + 1 = 27, and so column 26; the digits of the
    // row are not looked at.
    std::size_t column = 0;
    qsizetype letters = 0;
    while (letters < reference.size() && reference[letters].isLetter()) {
        const char16_t c = reference[letters].toUpper().unicode();
        // isLetter() also accepts letters such as Ä, so the range is checked again; the limit of
        // three letters keeps the sum small.
        if (c < u'A' || c > u'Z' || letters >= 3)
            return std::nullopt;
        column = column * 26 + static_cast<std::size_t>(c - u'A' + 1);
        ++letters;
    }
    if (letters == 0)
        return std::nullopt;
    return column - 1;
}

// A number as a teacher typed it: 8, not 8.0 or 8E0.
QString numberText(const QString& value)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    // "8.0" and "8E0" both become "8", while "7.5", a text that is no number and anything from
    // 1e15 up come back unchanged. The size check comes before the cast, so the value fits a
    // qlonglong.
    if (ok && std::isfinite(number) && std::abs(number) < kLargestWholeNumber && number == std::floor(number))
        return QString::number(static_cast<qlonglong>(number));
    return value;
}

// Serves a single read(): relations, shared strings and the error gather in the members and are
// never reset.
class XlsxReader
{
public:
    explicit XlsxReader(const QByteArray& bytes) : m_archive(bytes) {}

    TableReading read()
    {
        if (!m_archive.isOpen())
            return refusedWorkbook(kNoWorkbookText);
        QByteArray workbook, relations;
        if (const std::optional<std::string> error = entry(kWorkbook, workbook))
            return refusedWorkbook(*error);
        if (const std::optional<std::string> error = entry(kWorkbookRelations, relations))
            return refusedWorkbook(*error);
        const QString sheetId = firstSheetRelation(workbook);
        if (!m_error.empty())
            return refusedWorkbook(m_error);
        readRelations(relations);
        if (!m_error.empty())
            return refusedWorkbook(m_error);
        const QString sheetPath = m_targets.value(sheetId);
        // The id is tested by itself too, because a relation without an Id attribute would be
        // stored under the empty key and could match it.
        if (sheetId.isEmpty() || sheetPath.isEmpty())
            return refusedWorkbook(kNoSheetText);
        if (!m_sharedStringsPath.isEmpty()) {
            // A workbook may point to shared strings it does not hold; a cell that needs one fails.
            QByteArray strings;
            const std::optional<std::string> error = entry(m_sharedStringsPath.toStdString(), strings);
            // entry() reports a missing part by kNoSheetText, so that one message is let through
            // here. The list of strings then stays empty, and a cell that refers to it ends the
            // reading as damaged.
            if (error && *error != kNoSheetText)
                return refusedWorkbook(*error);
            if (!error)
                readSharedStrings(strings);
            if (!m_error.empty())
                return refusedWorkbook(m_error);
        }
        QByteArray sheet;
        if (const std::optional<std::string> error = entry(sheetPath.toStdString(), sheet))
            return refusedWorkbook(*error);
        TableReading reading;
        readSheet(sheet, reading.table);
        if (!m_error.empty())
            return refusedWorkbook(m_error);
        return reading;
    }

private:
    // Reads an entry; the message when that fails. A missing part means no sheet to read.
    std::optional<std::string> entry(const std::string& name, QByteArray& bytes) const
    {
        switch (m_archive.read(name, kMaxTableBytes, bytes)) {
        case ZipArchive::Entry::Read:
            return std::nullopt;
        case ZipArchive::Entry::Missing:
            return kNoSheetText;
        case ZipArchive::Entry::TooLarge:
            return tooLargeText();
        case ZipArchive::Entry::Damaged:
            break;
        }
        return kDamagedText;
    }

    // Has to follow each step of the reader: a declaration is seen only while it is the current
    // token. The error it leaves in m_error is what read() looks at afterwards.
    bool failedXml(const QXmlStreamReader& xml)
    {
        if (startsDocumentType(xml) || xml.hasError()) {
            m_error = kDamagedText;
            return true;
        }
        return false;
    }

    QString firstSheetRelation(const QByteArray& workbook)
    {
        QXmlStreamReader xml(workbook);
        while (!xml.atEnd()) {
            xml.readNext();
            if (failedXml(xml))
                return {};
            // Sheets count in the order of the workbook part, not by their file names. The
            // attribute is looked up by its namespace, so the prefix chosen in the file does not
            // matter.
            if (xml.isStartElement() && xml.name() == QLatin1String("sheet"))
                return xml.attributes().value(kRelationshipNamespace, QStringLiteral("id")).toString();
        }
        failedXml(xml);
        return {};
    }

    // The parts the workbook points to, by relation id; paths from the archive's root.
    void readRelations(const QByteArray& relations)
    {
        QXmlStreamReader xml(relations);
        while (!xml.atEnd()) {
            xml.readNext();
            if (failedXml(xml))
                return;
            if (!xml.isStartElement() || xml.name() != QLatin1String("Relationship"))
                continue;
            const QXmlStreamAttributes attributes = xml.attributes();
            QString target = attributes.value(QStringLiteral("Target")).toString();
            // A relative target starts at the folder of the workbook part: "worksheets/sheet1.xml"
            // becomes "xl/worksheets/sheet1.xml", and "/xl/worksheets/sheet1.xml" only loses its
            // slash.
            target = target.startsWith(QLatin1Char('/')) ? target.mid(1) : QStringLiteral("xl/") + target;
            m_targets.insert(attributes.value(QStringLiteral("Id")).toString(), target);
            if (attributes.value(QStringLiteral("Type")).endsWith(QLatin1String("/sharedStrings")))
                m_sharedStringsPath = target;
        }
    }

    // Each string item is the text of its runs; phonetic hints are passed over.
    void readSharedStrings(const QByteArray& strings)
    {
        QXmlStreamReader xml(strings);
        QString item;
        bool inItem = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (failedXml(xml))
                return;
            if (xml.isStartElement() && xml.name() == QLatin1String("si")) {
                item.clear();
                inItem = true;
            } else if (xml.isStartElement() && xml.name() == QLatin1String("rPh")) {
                // Skipping the whole element keeps its own "t" children from being added to the
                // item.
                xml.skipCurrentElement();
            } else if (inItem && xml.isStartElement() && xml.name() == QLatin1String("t")) {
                item += elementText(xml);
            } else if (xml.isEndElement() && xml.name() == QLatin1String("si")) {
                if (m_sharedStrings.size() >= kMaxSharedStrings) {
                    m_error = tooLargeText();
                    return;
                }
                // Empty items are stored as well, since cells refer to strings by position and a
                // gap would shift all later ones.
                m_sharedStrings.push_back(item.toStdString());
                inItem = false;
            }
        }
        // An error met inside elementText() or skipCurrentElement() ends the loop before the check
        // at its top can run again, so it is caught here.
        failedXml(xml);
    }

    // Places each cell by its own reference where it has one and otherwise after the cell before
    // it. Rows and cells that the sheet leaves out become empty lines and cells in the table.
    void readSheet(const QByteArray& sheet, TextTable& table)
    {
        QXmlStreamReader xml(sheet);
        std::size_t line = 0;
        std::size_t column = 0;
        while (!xml.atEnd()) {
            xml.readNext();
            if (failedXml(xml))
                return;
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("row")) {
                bool ok = false;
                const qulonglong number = xml.attributes().value(QStringLiteral("r")).toULongLong(&ok);
                line = ok && number > 0 ? static_cast<std::size_t>(number - 1) : line + (table.empty() ? 0 : 1);
                // Checked before the resize, so that a huge row number cannot demand a huge table.
                if (line >= kMaxTableLines) {
                    m_error = tooManyLinesText();
                    return;
                }
                if (table.size() <= line)
                    table.resize(line + 1);
                column = 0;
            } else if (xml.name() == QLatin1String("c")) {
                if (table.empty())
                    table.resize(1);
                const QXmlStreamAttributes attributes = xml.attributes();
                if (const std::optional<std::size_t> given = columnOf(attributes.value(QStringLiteral("r"))))
                    column = *given;
                // Called even when the column lies beyond the limit, because it also moves the
                // reader past the cell.
                const std::optional<std::string> text = cellText(xml, attributes.value(QStringLiteral("t")));
                if (!m_error.empty())
                    return;
                // Cells beyond the last allowed column are dropped without an error, unlike lines
                // beyond their limit. A cell without a value leaves the table as it is but still
                // advances the column.
                if (text && column < kMaxTableColumns) {
                    std::vector<std::string>& cells = table[line];
                    if (cells.size() <= column)
                        cells.resize(column + 1);
                    cells[column] = *text;
                }
                ++column;
            }
        }
        failedXml(xml);
    }

    // The text of the cell the reader stands on; the reader ends on the cell's end.
    std::optional<std::string> cellText(QXmlStreamReader& xml, QStringView type)
    {
        std::optional<QString> value;
        QString inlineText;
        // The loop ends at the end of the cell or on an error, which the check after it tells
        // apart. Formulas are among the children skipped.
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("v"))
                value = elementText(xml);
            else if (xml.name() == QLatin1String("is"))
                inlineText = elementText(xml);
            else
                xml.skipCurrentElement();
        }
        if (failedXml(xml))
            return std::nullopt;
        if (type == QLatin1String("inlineStr"))
            return inlineText.toStdString();
        if (!value)
            return std::nullopt;
        if (type == QLatin1String("s")) {
            bool ok = false;
            const qulonglong index = value->toULongLong(&ok);
            // The index comes from the file, so it is checked against the strings really read;
            // with three strings, 2 is the last valid index.
            if (!ok || index >= m_sharedStrings.size()) {
                m_error = kDamagedText;
                return std::nullopt;
            }
            return m_sharedStrings[static_cast<std::size_t>(index)];
        }
        // A missing type means a number. The remaining types, such as the text result of a
        // formula, pass through as written.
        if (type.isEmpty() || type == QLatin1String("n"))
            return numberText(*value).toStdString();
        return value->toStdString();
    }

    ZipArchive m_archive;
    QHash<QString, QString> m_targets;
    QString m_sharedStringsPath;
    std::vector<std::string> m_sharedStrings;
    std::string m_error;
};

} // namespace

TableReading readXlsxTable(const QByteArray& bytes)
{
    // The reader lives only within this expression, so the bytes outlast the archive that points
    // into them.
    return XlsxReader(bytes).read();
}
