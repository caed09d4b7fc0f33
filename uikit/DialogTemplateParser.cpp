/*
 * Reads the text form of a dialog template into a DialogTemplate. parse goes line by line:
 * LineTokens cuts a line into tokens, then the DIALOG line fills the dialog's head and each later
 * line appends one control. The helpers report trouble as a text, with an empty one meaning
 * success, and parse stops at the first such text and puts the line number before it. load feeds
 * parse from the program's resources and ends the program if that fails.
 */
#include "uikit/DialogTemplateParser.h"

#include <QFile>
#include <QHash>
#include <QtGlobal>

#include <optional>

namespace
{

// The keywords are matched exactly, so a lower-case one is unknown. The table is built on the
// first call and shared afterwards.
const QHash<QString, ControlKind>& controlKinds()
{
    static const QHash<QString, ControlKind> kinds{
        {QStringLiteral("LTEXT"), ControlKind::LeftText},
        {QStringLiteral("CTEXT"), ControlKind::CenteredText},
        {QStringLiteral("RTEXT"), ControlKind::RightText},
        {QStringLiteral("EDITTEXT"), ControlKind::Edit},
        {QStringLiteral("PUSHBUTTON"), ControlKind::Button},
        {QStringLiteral("DEFPUSHBUTTON"), ControlKind::DefaultButton},
        {QStringLiteral("GROUPBOX"), ControlKind::GroupBox},
        {QStringLiteral("CHECKBOX"), ControlKind::CheckBox},
        {QStringLiteral("RADIOBUTTON"), ControlKind::RadioButton},
        {QStringLiteral("COMBOBOX"), ControlKind::DropDownList},
        {QStringLiteral("LISTBOX"), ControlKind::ListBox},
        {QStringLiteral("ICON"), ControlKind::Icon},
    };
    return kinds;
}

const QHash<QString, ControlFlag>& controlFlags()
{
    static const QHash<QString, ControlFlag> flags{
        {QStringLiteral("HIDDEN"), Hidden},
        {QStringLiteral("DISABLED"), Disabled},
        {QStringLiteral("READONLY"), ReadOnly},
        {QStringLiteral("MULTILINE"), MultiLine},
        {QStringLiteral("WANTRETURN"), WantReturn},
        {QStringLiteral("PASSWORD"), Password},
        {QStringLiteral("CENTER"), Center},
        {QStringLiteral("NUMBER"), Number},
        {QStringLiteral("SORT"), Sort},
        {QStringLiteral("GROUP"), Group},
        {QStringLiteral("BITMAP"), Bitmap},
        {QStringLiteral("BORDER"), Border},
        {QStringLiteral("VSCROLL"), VScroll},
    };
    return flags;
}

// Splits one line into words and quoted texts; a quoted text keeps a leading '"' as its mark.
class LineTokens
{
public:
    // Holds only a reference, so the line has to live as long as the reader.
    explicit LineTokens(const QString& line) : m_line(line) {}

    // No value means either the end of the line or a failure; only error tells them apart, so the
    // caller checks it after its loop. A quote opens a text only at the start of a token: ab"c is
    // one plain word.
    std::optional<QString> next(QString& error)
    {
        while (m_pos < m_line.size() && m_line[m_pos].isSpace())
            ++m_pos;
        if (m_pos >= m_line.size())
            return std::nullopt;
        if (m_line[m_pos] == QLatin1Char('"'))
            return quoted(error);
        const qsizetype start = m_pos;
        while (m_pos < m_line.size() && !m_line[m_pos].isSpace())
            ++m_pos;
        return m_line.mid(start, m_pos - start);
    }

private:
    std::optional<QString> quoted(QString& error)
    {
        // The mark lets later checks tell a text from a word even when it is empty: "" becomes a
        // token of one character, and "5" does not pass for the number 5.
        QString text(QLatin1Char('"'));
        for (++m_pos; m_pos < m_line.size(); ++m_pos) {
            const QChar c = m_line[m_pos];
            if (c == QLatin1Char('"')) {
                ++m_pos;
                return text;
            }
            if (c != QLatin1Char('\\')) {
                text += c;
                continue;
            }
            // A backslash as the last character leaves the loop and is reported as an unterminated
            // text.
            if (++m_pos >= m_line.size())
                break;
            // The breaks in here leave only the switch, and the loop goes on behind the escape:
            // a\nb in the file becomes a, a line feed and b.
            switch (m_line[m_pos].unicode()) {
            case 'n':
                text += QLatin1Char('\n');
                break;
            case 't':
                text += QLatin1Char('\t');
                break;
            case 'b':
                text += QChar(0x0008);
                break;
            case '"':
            case '\\':
                text += m_line[m_pos];
                break;
            default:
                error = QStringLiteral("unknown escape \\%1").arg(m_line[m_pos]);
                return std::nullopt;
            }
        }
        if (error.isEmpty())
            error = QStringLiteral("unterminated text");
        return std::nullopt;
    }

    const QString& m_line;
    qsizetype m_pos = 0;
};

bool isQuoted(const QString& token)
{
    return token.startsWith(QLatin1Char('"'));
}

// Accepts a sign, which the id -1 needs. A quoted token fails on its mark, and a number too large
// for int fails too.
std::optional<int> toInt(const QString& token)
{
    bool ok = false;
    const int value = token.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<ControlFlags> toFlags(const QString& token, QString& error)
{
    // A lone dash fills the flags column when there are none, so that the count of tokens stays
    // fixed.
    if (token == QLatin1String("-"))
        return NoFlags;
    ControlFlags flags = NoFlags;
    // HIDDEN|DISABLED gives 1 | 2 = 3. Naming a flag twice changes nothing, while a doubled bar
    // leaves an empty name, which is reported as unknown.
    for (const QString& name : token.split(QLatin1Char('|'))) {
        const auto found = controlFlags().constFind(name);
        if (found == controlFlags().constEnd()) {
            error = QStringLiteral("unknown flag %1").arg(name);
            return std::nullopt;
        }
        flags |= found.value();
    }
    return flags;
}

// The seven tokens include the keyword itself. The dialog is written only after every value has
// passed, and mid(1) takes the quote mark off the font and the caption.
QString parseDialogLine(const QStringList& tokens, DialogTemplate& dialog)
{
    if (tokens.size() != 7)
        return QStringLiteral("DIALOG needs id, width, height, font, point size and caption");
    const auto id = toInt(tokens[1]);
    const auto width = toInt(tokens[2]);
    const auto height = toInt(tokens[3]);
    const auto points = toInt(tokens[5]);
    if (!id || !width || !height || !points || !isQuoted(tokens[4]) || !isQuoted(tokens[6]))
        return QStringLiteral("malformed DIALOG line");
    dialog.id = *id;
    dialog.size = QSize(*width, *height);
    dialog.fontFamily = tokens[4].mid(1);
    dialog.fontPointSize = *points;
    dialog.caption = tokens[6].mid(1);
    return {};
}

// Relies on a first token being there, which parse ensures by skipping blank lines. The eight
// tokens are the kind, five numbers, the flags and the text; a control without text still has to
// write "".
QString parseControlLine(const QStringList& tokens, DialogTemplate& dialog)
{
    const auto kind = controlKinds().constFind(tokens[0]);
    if (kind == controlKinds().constEnd())
        return QStringLiteral("unknown control kind %1").arg(tokens[0]);
    if (tokens.size() != 8 || !isQuoted(tokens[7]))
        return QStringLiteral("a control needs id, x, y, width, height, flags and text");
    std::array<int, 5> numbers{};
    // numbers[i] comes from token i + 1, behind the kind: id, x, y, width, height.
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const auto value = toInt(tokens[static_cast<qsizetype>(i) + 1]);
        if (!value)
            return QStringLiteral("not a number: %1").arg(tokens[static_cast<qsizetype>(i) + 1]);
        numbers[i] = *value;
    }
    QString error;
    const auto flags = toFlags(tokens[6], error);
    if (!flags)
        return error;
    ControlSpec control;
    control.kind = kind.value();
    control.id = numbers[0];
    control.rect = QRect(numbers[1], numbers[2], numbers[3], numbers[4]);
    control.flags = *flags;
    control.text = tokens[7].mid(1);
    // ControlMap keeps one widget for each number, and a second one would push the first out of
    // it. The number -1 is exempt, so any count of controls may share it.
    if (control.id != -1) {
        for (const ControlSpec& other : dialog.controls) {
            if (other.id == control.id)
                return QStringLiteral("control %1 appears twice").arg(control.id);
        }
    }
    // The order of the lines is kept; build creates the widgets in it, and relayout pairs them by
    // it.
    dialog.controls.push_back(std::move(control));
    return {};
}

} // namespace

// After an error the result's dialog holds whatever was read before it, so callers have to look at
// the error first.
DialogTemplateParser::Result DialogTemplateParser::parse(const QString& text)
{
    Result result;
    bool haveDialog = false;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype n = 0; n < lines.size(); ++n) {
        // Trimming also removes the carriage return of a Windows line end. A '#' makes a comment
        // only at the start of a line; further on it belongs to a token.
        const QString line = lines[n].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        QStringList tokens;
        QString error;
        LineTokens reader(line);
        while (const auto token = reader.next(error))
            tokens.append(*token);
        // A line that could not be split is not interpreted, so the reader's own error is the one
        // reported.
        if (error.isEmpty()) {
            if (tokens[0] == QLatin1String("DIALOG")) {
                error = haveDialog ? QStringLiteral("a second DIALOG line") : parseDialogLine(tokens, result.dialog);
                haveDialog = true;
            } else if (!haveDialog) {
                error = QStringLiteral("a control before the DIALOG line");
            } else {
                error = parseControlLine(tokens, result.dialog);
            }
        }
        if (!error.isEmpty()) {
            // n counts from 0 and includes blank and comment lines, so the number matches the one
            // an editor shows.
            result.error = QStringLiteral("line %1: %2").arg(n + 1).arg(error);
            return result;
        }
    }
    if (!haveDialog)
        result.error = QStringLiteral("no DIALOG line");
    return result;
}

// Callers need no error handling: qFatal ends the program on a missing or malformed template, so a
// return means that the whole template was parsed.
DialogTemplate DialogTemplateParser::load(int id)
{
    const QString path = QStringLiteral(":/templates/dialog%1.dlg").arg(id);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("dialog template %s is missing", qPrintable(path));
    Result result = parse(QString::fromUtf8(file.readAll()));
    if (!result.ok())
        qFatal("dialog template %s: %s", qPrintable(path), qPrintable(result.error));
    // A member of a local is not moved on return by itself; the explicit move spares copying the
    // list of controls.
    return std::move(result.dialog);
}
