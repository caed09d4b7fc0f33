/*
 * Turns the bytes of a CSV file into a table of text fields, or into an error text. Size and
 * UTF-16 are checked on the raw bytes; then the text is brought to UTF-8, its first line decides
 * the separator, and one pass splits it. A refusal starts from a fresh reading, so lines already
 * split are dropped.
 */
#include "core/CsvTable.h"

#include "core/TextEncoding.h"

namespace
{

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigMark = "\xFE\xFF";

// The separator the first line uses more often; ";" when it uses neither.
char separatorOf(std::string_view text)
{
    int semicolons = 0, commas = 0;
    // Separators inside quotes do not count: "a;b",c has one comma and no semicolon, which gives
    // ','. A doubled quote flips the flag twice and so changes nothing.
    bool quoted = false;
    for (char c : text) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && (c == '\n' || c == '\r'))
            break;
        else if (!quoted && c == ';')
            ++semicolons;
        else if (!quoted && c == ',')
            ++commas;
    }
    return commas > semicolons ? ',' : ';';
}

class CsvParser
{
public:
    CsvParser(std::string_view text, char separator) : m_text(text), m_separator(separator) {}

    TableReading parse()
    {
        TableReading reading;
        std::vector<std::string> line;
        std::string field;
        bool quoted = false;
        // Remembers that the field began with a quote even when it is empty, so a closing "" at
        // the end of the text still yields a line.
        bool wasQuoted = false;
        const auto endField = [&] {
            // Fields beyond the column limit are dropped without an error.
            if (line.size() < kMaxTableColumns)
                line.push_back(std::move(field));
            field.clear();
            wasQuoted = false;
        };
        const auto endLine = [&] {
            endField();
            reading.table.push_back(std::move(line));
            line.clear();
            // Tested after the line is added: exactly kMaxTableLines lines pass, one more is
            // refused.
            return reading.table.size() <= kMaxTableLines;
        };
        for (std::size_t i = 0; i < m_text.size(); ++i) {
            const char c = m_text[i];
            if (quoted) {
                if (c != '"')
                    field += c;
                else if (i + 1 < m_text.size() && m_text[i + 1] == '"')
                    field += m_text[++i];
                else
                    quoted = false;
            } else if (c == '"' && field.empty() && !wasQuoted) {
                quoted = wasQuoted = true;
            } else if (c == m_separator) {
                endField();
            } else if (c == '\r' || c == '\n') {
                // CR LF is one line end; without the skip, the LF would add an empty line.
                if (c == '\r' && i + 1 < m_text.size() && m_text[i + 1] == '\n')
                    ++i;
                if (!endLine())
                    return refused(tooManyLinesText());
            } else {
                field += c;
            }
        }
        if (quoted)
            return refused("Die CSV-Datei endet in einem Feld, dessen Anführungszeichen nicht geschlossen ist; "
                           "sie wird nicht gelesen.");
        // Ends a last line that has no line break; after a final break nothing is pending and no
        // line is added.
        if ((!field.empty() || !line.empty() || wasQuoted) && !endLine())
            return refused(tooManyLinesText());
        return reading;
    }

private:
    static TableReading refused(std::string error)
    {
        TableReading reading;
        reading.error = std::move(error);
        return reading;
    }

    // Only a view: the text must outlive the parser.
    std::string_view m_text;
    char m_separator;
};

} // namespace

TableReading readCsvTable(std::string_view bytes)
{
    if (bytes.size() > kMaxTableBytes) {
        TableReading reading;
        reading.error = tooLargeText();
        return reading;
    }
    if (bytes.starts_with(kUtf16LittleMark) || bytes.starts_with(kUtf16BigMark)) {
        TableReading reading;
        reading.error = "Die CSV-Datei ist in UTF-16 gespeichert; bitte als „CSV UTF-8“ oder als Excel-Arbeitsmappe "
                        "(.xlsx) speichern.";
        return reading;
    }
    std::string text;
    if (bytes.starts_with(kUtf8Mark)) {
        text = validUtf8(bytes.substr(kUtf8Mark.size()));
    } else {
        text = validUtf8(bytes);
        // A difference means the bytes were not valid UTF-8, as with a lone 0xFC, so they are read
        // again as Windows-1252. After a UTF-8 mark there is no such second reading.
        if (text != bytes)
            text = windows1252ToUtf8(bytes);
    }
    return CsvParser(text, separatorOf(text)).parse();
}
