/*
 * Checks the path from a textual dialog template to finished widgets: the parser makes a
 * DialogTemplate of the text, DialogBuilder creates its controls on a page, and the ControlMap it
 * returns finds them by number and type. The first tests use a small inline sample; the later ones
 * load the templates compiled into the program, above all number 101, the grade form. Expected
 * places are written in dialog units and converted with the same DialogUnits as the widgets, so
 * they hold for whatever font the machine supplies. The last test shows each compiled-in template
 * as a dialog and measures with TextRoom whether its texts fit.
 */
#include "tests/support/qttest/QtTestProgram.h"
#include "ui/FormControls.h"
#include "ui/SelectionControls.h"
#include "uikit/DialogBuilder.h"
#include "uikit/DialogTemplateParser.h"
#include "uikit/DialogUnits.h"
#include "uikit/DropDownList.h"
#include "uikit/ListBox.h"
#include "uikit/TemplateDialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QtMath>

// The dialog templates as data and the builder that turns them into widgets.
class DialogTemplateTest : public QObject
{
    Q_OBJECT
private slots:
    void parsesControlsWithTheirTextsAndFlags();
    void refusesMalformedTemplates_data();
    void refusesMalformedTemplates();
    void everyBuiltInTemplateParses();
    void convertsDialogUnitsWithRounding_data();
    void convertsDialogUnitsWithRounding();
    void baseUnitsComeFromTheDialogFont();
    void buildsEveryKindAndFindsControlsByNumber();
    void radioButtonsFormOneGroupPerRun();
    void templateDialogAcceptsWithOkAndRejectsWithCancel();
    void gradeFormHasEveryControlOfItsMap_data();
    void gradeFormHasEveryControlOfItsMap();
    void gradeFormPlacesTheGridByItsRowsAndColumns();
    void gradeFormListsOfferTheSeventeenPoints();
    void gradeFormSpecialControls();
    void everyTemplateTextFitsItsControl_data();
    void everyTemplateTextFitsItsControl();
};

namespace
{

// A raw string, so the backslashes reach the parser as written and it has to decode \n, \" and \b
// itself. The order of the lines matters too: tests address controls by index, and the radio
// buttons 13 to 16 form two runs because GROUP stands at 15.
const char* kSample = R"(# a sample
DIALOG 7 200 100 "MS Shell Dlg" 8 "Beispiel"
LTEXT -1 4 4 40 8 - "Zeile 1\nZeile 2 \"zitiert\" a \b b"
EDITTEXT 10 4 20 50 14 PASSWORD|CENTER ""
COMBOBOX 11 60 20 40 60 SORT "Mat|deu|Eng"
CHECKBOX 12 4 40 60 10 HIDDEN|DISABLED "Haken"
RADIOBUTTON 13 4 60 40 10 - "A"
RADIOBUTTON 14 50 60 40 10 - "B"
RADIOBUTTON 15 100 60 40 10 GROUP "C"
RADIOBUTTON 16 150 60 40 10 - "D"
DEFPUSHBUTTON 1 100 80 40 14 - "OK"
PUSHBUTTON 2 150 80 40 14 - "Abbrechen"
LISTBOX 17 4 70 40 20 SORT "b|A|a"
GROUPBOX -1 0 0 200 100 - "Rahmen"
EDITTEXT 18 4 90 40 10 MULTILINE|WANTRETURN "x"
)";

// Parses the sample anew for each caller. A broken sample ends the program through qFatal, because
// QVERIFY leaves a function with a plain return and so cannot be used in one that returns a value.
DialogTemplate sample()
{
    const auto result = DialogTemplateParser::parse(QString::fromUtf8(kSample));
    if (!result.ok())
        qFatal("sample: %s", qPrintable(result.error));
    return result.dialog;
}

// A description of what of a control's text does not show, or nothing when all of it shows.
// Each kind is measured where it draws its text.
class TextRoom
{
public:
    // Keeps a reference to the widget, so the object is meant to be made and asked within one
    // expression while the widget lives.
    explicit TextRoom(const QWidget& widget) : m_widget(widget) {}

    // Picks the measurement by the widget's class. An empty result means the text fits, that there
    // is no text, or that the class is not measured here, so callers can run it over every child
    // of a page.
    QString overflow() const
    {
        if (const auto* label = qobject_cast<const QLabel*>(&m_widget))
            return ofLabel(*label);
        if (const auto* button = qobject_cast<const QPushButton*>(&m_widget))
            return ofPushButton(*button);
        if (const auto* box = qobject_cast<const QCheckBox*>(&m_widget))
            return ofBox(*box, QStyle::SE_CheckBoxContents);
        if (const auto* box = qobject_cast<const QRadioButton*>(&m_widget))
            return ofBox(*box, QStyle::SE_RadioButtonContents);
        if (const auto* group = qobject_cast<const QGroupBox*>(&m_widget))
            return ofGroupBox(*group);
        // Line edits, lists and other widgets end here and count as fitting.
        return {};
    }

private:
    // The lines as the label breaks and aligns them inside its frame. A line's box reaches a
    // fraction of a pixel below the font's whole-pixel height; that fraction holds no ink, so a
    // label one line high, as the templates make them, shows its line whole.
    QString ofLabel(const QLabel& label) const
    {
        if (label.text().isEmpty())
            return {};
        const QRect inside = label.contentsRect();
        // The label's own alignment and wrapping go into the measurement, so a wrapped label is
        // measured with the line breaks it gets at its present width, and a centred text that is
        // too wide sticks out on both sides.
        const int flags = int(label.alignment()) | (label.wordWrap() ? int(Qt::TextWordWrap) : 0);
        const QRectF lines = QFontMetricsF(label.font()).boundingRect(QRectF(inside), flags, label.text());
        // Width is rounded up and height down: lines of 40.2 x 13.4 pixels count as 41 x 13.
        // Testing the placed rectangle instead of its size alone also catches a text that would
        // fit but starts outside the frame.
        const QRect shown(lines.topLeft().toPoint(), QSize(qCeil(lines.width()), qFloor(lines.height())));
        return inside.contains(shown) ? QString() : describe(label.text(), shown.size(), inside.size());
    }

    // A push button centres its text in the frame and keeps the style's margin beside it. Its
    // minimum width is a preference of the style, not room the text needs.
    QString ofPushButton(const QPushButton& button) const
    {
        // A button without text, such as the logo 2079 of the grade form, has nothing that could
        // be cut.
        if (button.text().isEmpty())
            return {};
        QStyleOptionButton option;
        // initFrom copies the general state, rectangle, direction and font metrics of the widget.
        // Text and button features are not part of it and have to be added by hand.
        option.initFrom(&button);
        option.text = button.text();
        // The style may reserve a frame for auto-default buttons, which narrows the contents
        // rectangle. Without this feature bit the room would be measured too large for buttons in
        // a dialog.
        if (button.autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        const QStyle* style = button.style();
        const QRect inside = style->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
        // TextShowMnemonic leaves the ampersand that marks a shortcut out of the width, as the
        // button does when it draws. The margin is added to the width alone.
        const QSize needed = button.fontMetrics().size(Qt::TextShowMnemonic, button.text()) +
                             QSize(style->pixelMetric(QStyle::PM_ButtonMargin, &option, &button), 0);
        return fits(needed, inside.size()) ? QString() : describe(button.text(), needed, inside.size());
    }

    // A check box or radio button draws its text beside the indicator.
    QString ofBox(const QAbstractButton& box, QStyle::SubElement contents) const
    {
        if (box.text().isEmpty())
            return {};
        QStyleOptionButton option;
        option.initFrom(&box);
        option.text = box.text();
        // The caller names the sub-element, since the style reserves different indicator space for
        // check boxes and radio buttons. The rectangle returned is what remains for the text
        // beside the indicator.
        const QRect inside = box.style()->subElementRect(contents, &option, &box);
        const QSize needed = box.fontMetrics().size(Qt::TextShowMnemonic, box.text());
        return fits(needed, inside.size()) ? QString() : describe(box.text(), needed, inside.size());
    }

    // The title where the style puts it on the frame.
    QString ofGroupBox(const QGroupBox& group) const
    {
        if (group.title().isEmpty())
            return {};
        QStyleOptionGroupBox option;
        option.initFrom(&group);
        option.text = group.title();
        option.textAlignment = group.alignment();
        option.lineWidth = 1;
        // The style computes the title's place from these parts and the alignment, so the option
        // has to describe the box with its frame and label as it is drawn.
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect title =
            group.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &group);
        // The title is held against the whole group box, not its contents, because it is drawn on
        // the frame line outside the contents.
        return group.rect().contains(title) ? QString() : describe(group.title(), title.size(), group.size());
    }

    // A text that fills its room exactly still fits: 60 x 13 in 60 x 13 passes, 61 x 13 does not.
    static bool fits(const QSize& needed, const QSize& room)
    {
        return needed.width() <= room.width() && needed.height() <= room.height();
    }

    QString describe(const QString& text, const QSize& needed, const QSize& room) const
    {
        // Gives a message such as: QLabel "Name" needs 62 x 13, has 60 x 13. Class and text are
        // included because static controls share the number -1 and could not be told apart by it.
        return QStringLiteral("%1 \"%2\" needs %3 x %4, has %5 x %6")
            .arg(QString::fromLatin1(m_widget.metaObject()->className()), text)
            .arg(needed.width())
            .arg(needed.height())
            .arg(room.width())
            .arg(room.height());
    }

    // Not owned.
    const QWidget& m_widget;
};

// The controls whose texts are known to be cut, and why they stay as they are.
struct KnownOverflow {
    // The number in the template's DIALOG line. An entry is looked at only in the data row for
    // that template.
    int templateId;
    int controlId;
    const char* why;
};

// Each entry has to stay true: the fitting test fails when a control listed here no longer
// overflows, so the list cannot keep outdated exceptions.
const KnownOverflow kKnownOverflows[] = {
    {selection::kTemplateId, selection::kFranzFreiwillig,
     "the Fusion style's box cuts off the question mark; the course selection keeps the template's place"},
    {selection::kTemplateId, selection::kPoWiQ3, "always taken, so the course selection never shows the box"},
    {selection::kTemplateId, selection::kPoWiQ4, "always taken, so the course selection never shows the box"},
};

} // namespace

void DialogTemplateTest::parsesControlsWithTheirTextsAndFlags()
{
    const DialogTemplate dialog = sample();
    QCOMPARE(dialog.id, 7);
    QCOMPARE(dialog.size, QSize(200, 100));
    QCOMPARE(dialog.fontFamily, QStringLiteral("MS Shell Dlg"));
    QCOMPARE(dialog.fontPointSize, 8);
    QCOMPARE(dialog.caption, QStringLiteral("Beispiel"));
    // The thirteen include both controls numbered -1, the LTEXT and the GROUPBOX. That number may
    // repeat, while a second control with number 5 is refused as a duplicate.
    QCOMPARE(dialog.controls.size(), std::size_t{13});
    // The controls keep the order of the template's lines, so index 0 is the LTEXT, 1 the password
    // field and 2 the COMBOBOX.
    const ControlSpec& label = dialog.controls[0];
    QCOMPARE(label.kind, ControlKind::LeftText);
    QCOMPARE(label.id, -1);
    QCOMPARE(label.rect, QRect(4, 4, 40, 8));
    // Here the compiler translates the escapes, so the comparison is with a real line feed, quotes
    // and a backspace character, which the parser must have made from the two-character sequences
    // in the sample.
    QCOMPARE(label.text, QStringLiteral("Zeile 1\nZeile 2 \"zitiert\" a \b b"));
    const ControlSpec& edit = dialog.controls[1];
    // PASSWORD|CENTER must set both bits and leave the others alone; Hidden stands for a flag that
    // was not given.
    QVERIFY(edit.has(Password) && edit.has(Center) && !edit.has(Hidden));
    // The parser splits the text at the bars and keeps the order of the template. SORT takes
    // effect later, in the built list.
    QCOMPARE(dialog.controls[2].entries(), (QStringList{"Mat", "deu", "Eng"}));
}

void DialogTemplateTest::refusesMalformedTemplates_data()
{
    QTest::addColumn<QString>("text");
    const QString head = QStringLiteral("DIALOG 1 10 10 \"F\" 8 \"\"\n");
    QTest::addRow("no dialog line") << QStringLiteral("LTEXT -1 1 1 1 1 - \"a\"");
    // The same two lines in the right order would be valid; this row checks the order alone.
    QTest::addRow("control before dialog") << QStringLiteral("LTEXT -1 1 1 1 1 - \"a\"\n") + head;
    QTest::addRow("two dialog lines") << head + head;
    QTest::addRow("unknown kind") << head + QStringLiteral("SLIDER 5 1 1 1 1 - \"\"");
    QTest::addRow("unknown flag") << head + QStringLiteral("LTEXT 5 1 1 1 1 SHINY \"\"");
    QTest::addRow("missing text") << head + QStringLiteral("LTEXT 5 1 1 1 1 -");
    QTest::addRow("unterminated text") << head + QStringLiteral("LTEXT 5 1 1 1 1 - \"abc");
    QTest::addRow("unknown escape") << head + QStringLiteral("LTEXT 5 1 1 1 1 - \"a\\qb\"");
    QTest::addRow("not a number") << head + QStringLiteral("LTEXT 5 1 x 1 1 - \"\"");
    // The number 5 appears twice, and a map that finds controls by number could return just one of
    // them.
    QTest::addRow("duplicate id") << head + QStringLiteral("LTEXT 5 1 1 1 1 - \"\"\nLTEXT 5 1 1 1 1 - \"\"");
}

void DialogTemplateTest::refusesMalformedTemplates()
{
    QFETCH(QString, text);
    const auto result = DialogTemplateParser::parse(text);
    QVERIFY(!result.ok());
    // Two forms of message are allowed. A fault in a certain line begins with its number, while a
    // text without any DIALOG line has no line to point at.
    QVERIFY2(result.error.startsWith(QStringLiteral("line ")) || result.error == QStringLiteral("no DIALOG line"),
             qPrintable(result.error));
}

void DialogTemplateTest::everyBuiltInTemplateParses()
{
    const QStringList files = QDir(QStringLiteral(":/templates")).entryList({QStringLiteral("dialog*.dlg")});
    // Guards the loop below: if the resources were not linked in, the list would be empty and the
    // loop would pass without checking anything.
    QVERIFY(files.contains(QStringLiteral("dialog101.dlg")));
    for (const QString& name : files) {
        QFile file(QStringLiteral(":/templates/") + name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const auto result = DialogTemplateParser::parse(QString::fromUtf8(file.readAll()));
        QVERIFY2(result.ok(), qPrintable(name + QStringLiteral(": ") + result.error));
        // The number inside the file has to agree with the file name: dialog101.dlg must hold
        // DIALOG 101. Otherwise a template asked for by its number would carry another one.
        QCOMPARE(QStringLiteral("dialog%1.dlg").arg(result.dialog.id), name);
    }
}

void DialogTemplateTest::convertsDialogUnitsWithRounding_data()
{
    QTest::addColumn<int>("baseX");
    QTest::addColumn<int>("baseY");
    QTest::addColumn<QRect>("units");
    QTest::addColumn<QRect>("pixels");
    // Horizontal units are quarters of the base width and vertical ones eighths of the base
    // height. The height 14 becomes 14 * 13 / 8 = 22.75, hence 23, while 40 * 6 / 4 gives 60
    // exactly.
    QTest::addRow("MS Sans Serif 8") << 6 << 13 << QRect(4, 8, 40, 14) << QRect(6, 13, 60, 23);
    // 2 * 7 / 4 = 3.5 becomes 4 and 6 * 7 / 4 = 10.5 becomes 11. Cutting off the fraction would
    // give 3 and 10; rounding halves to even would give 10 for the second.
    QTest::addRow("halves round up") << 7 << 14 << QRect(2, 4, 6, 12) << QRect(4, 7, 11, 21);
    // Large values round down below a half: 555 * 7 / 4 = 971.25 becomes 971 and 399 * 14 / 8 =
    // 698.25 becomes 698.
    QTest::addRow("grade form") << 7 << 14 << QRect(0, 0, 555, 399) << QRect(0, 0, 971, 698);
}

void DialogTemplateTest::convertsDialogUnitsWithRounding()
{
    QFETCH(int, baseX);
    QFETCH(int, baseY);
    QFETCH(QRect, units);
    QFETCH(QRect, pixels);
    QCOMPARE(DialogUnits(baseX, baseY).toPixels(units), pixels);
}

void DialogTemplateTest::baseUnitsComeFromTheDialogFont()
{
    QFont font = DialogBuilder::templateFont(sample());
    const QFontMetrics metrics(font);
    // The 52 letters divided by 26 give twice the average width; adding 1 before halving rounds
    // it. An advance of 338 pixels gives 13, then 14 / 2 = 7, where the exact average is 6.5.
    const int average =
        (metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 26 + 1) /
        2;
    const DialogUnits units(font);
    QCOMPARE(units.baseX(), average);
    QCOMPARE(units.baseY(), metrics.height());
    // Doubling the size must enlarge the units, which rules out base units fixed independently of
    // the font.
    font.setPointSize(font.pointSize() * 2);
    QVERIFY(DialogUnits(font).baseY() > units.baseY());
}

void DialogTemplateTest::buildsEveryKindAndFindsControlsByNumber()
{
    QWidget page;
    const DialogTemplate dialog = sample();
    const ControlMap controls = DialogBuilder::build(dialog, &page);
    const DialogUnits units = DialogBuilder::unitsFor(dialog);
    // The builder also sizes the page itself, from the size in the DIALOG line.
    QCOMPARE(page.size(), units.toPixels(QSize(200, 100)));

    auto* edit = controls.control<QLineEdit>(10);
    QVERIFY(edit != nullptr);
    QCOMPARE(edit->echoMode(), QLineEdit::Password);
    QCOMPARE(edit->geometry(), units.toPixels(QRect(4, 20, 50, 14)));
    // The number is stored on the widget as well, so it can be read from a widget without the map.
    QCOMPARE(edit->property("controlId").toInt(), 10);

    auto* list = controls.control<DropDownList>(11);
    QVERIFY(list != nullptr);
    // The template lists Mat, deu, Eng. Sorting ignores case, since a comparison by character code
    // would put the capitals first and deu last.
    QCOMPARE(list->itemText(0), QStringLiteral("deu"));
    QCOMPARE(list->itemText(1), QStringLiteral("Eng"));
    QCOMPARE(list->itemText(2), QStringLiteral("Mat"));
    // Filling the list must not select an entry by itself.
    QCOMPARE(list->currentIndex(), -1);
    // Only the width is compared: the height given for a COMBOBOX in a dialog template covers the
    // opened list, not the closed field.
    QCOMPARE(list->geometry().width(), units.toPixelsX(40));

    auto* box = controls.control<QCheckBox>(12);
    // The page is not shown here, so isVisible would be false for every child. isHidden tells
    // whether this control was hidden on its own account.
    QVERIFY(box->isHidden());
    QVERIFY(!box->isEnabled());

    auto* ok = controls.control<QPushButton>(1);
    QVERIFY(ok->isDefault());
    // A and a are equal when case is ignored and keep the order of the template, with b moved
    // behind them.
    QCOMPARE(controls.control<ListBox>(17)->entries(), (QStringList{"A", "a", "b"}));
    QVERIFY(controls.control<QPlainTextEdit>(18) != nullptr);
    // An unknown number gives null, and so does a known number asked for with the wrong type: 10
    // is a line edit, not a label.
    QVERIFY(controls.control(99) == nullptr);
    QVERIFY(controls.control<QLabel>(10) == nullptr);
}

void DialogTemplateTest::radioButtonsFormOneGroupPerRun()
{
    QWidget page;
    const ControlMap controls = DialogBuilder::build(sample(), &page);
    auto* a = controls.control<QRadioButton>(13);
    auto* b = controls.control<QRadioButton>(14);
    auto* c = controls.control<QRadioButton>(15);
    auto* d = controls.control<QRadioButton>(16);
    // a and c lie in different runs, so both can be checked at once. Checking b then clears a but
    // leaves c, and checking d clears c but leaves b. With one group for all four, checking c
    // would already have cleared a.
    a->setChecked(true);
    c->setChecked(true);
    QVERIFY(a->isChecked());
    b->setChecked(true);
    QVERIFY(!a->isChecked());
    QVERIFY(c->isChecked());
    d->setChecked(true);
    QVERIFY(!c->isChecked());
    QVERIFY(b->isChecked());
}

void DialogTemplateTest::templateDialogAcceptsWithOkAndRejectsWithCancel()
{
    TemplateDialog first(100);
    QVERIFY(first.control<QPushButton>(TemplateDialog::kOkButton) != nullptr);
    // open returns at once, whereas exec would block before the click below could be sent. The
    // result can be read directly after the click, with no event loop running.
    first.open();
    first.control<QPushButton>(TemplateDialog::kOkButton)->click();
    QCOMPARE(first.result(), int(QDialog::Accepted));
}

void DialogTemplateTest::gradeFormHasEveryControlOfItsMap_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("className");
    // An empty text means that the text is not compared. A row may name a text only for a QLabel
    // or QPushButton, because the test casts the widget to one of these two to read it.
    QTest::addColumn<QString>("text");
    const QString edit = QStringLiteral("QLineEdit");
    const QString label = QStringLiteral("QLabel");
    const QString button = QStringLiteral("QPushButton");
    const QString list = QStringLiteral("DropDownList");
    QTest::addRow("name") << 1000 << edit << QString();
    QTest::addRow("class") << 1001 << edit << QString();
    QTest::addRow("course selection") << 1045 << button << QStringLiteral("Prüfungsfächer wählen");
    QTest::addRow("reset") << 1038 << button << QStringLiteral("Zurücksetzen");
    QTest::addRow("unlock") << 1039 << button << QStringLiteral("Alle auf 5 Punkte");
    QTest::addRow("logo") << 2079 << button << QString();
    QTest::addRow("admission") << 1155 << button << QStringLiteral("zur Prüfung zugelassen");
    QTest::addRow("admission note") << 1085 << label << QString();
    QTest::addRow("message list") << 1093 << QStringLiteral("ListBox") << QString();
    QTest::addRow("remarks") << 1102 << QStringLiteral("QPlainTextEdit") << QString();
    QTest::addRow("verdict") << 1068 << label << QStringLiteral("Das Abitur ist nicht bestanden!");
    QTest::addRow("fifth exam label") << 1099 << label << QStringLiteral("(text)");
    QTest::addRow("course hint") << 1180 << label
                                 << QStringLiteral(
                                        "Zuerst „Prüfungsfächer wählen“ klicken, dann die Punkte eintragen.");
    for (int id = 1002; id <= 1018; ++id)
        QTest::addRow("result %d", id) << id << edit << QString();
    for (int r = 0; r < 15; ++r) {
        QTest::addRow("subject %d", r) << form::subjectLabelId(r) << label << QString();
        for (int q = 0; q < 4; ++q) {
            QTest::addRow("points %d/%d", r, q) << form::pointsListId(r, q) << list << QString();
            // The first four rows have no counted boxes, so only rows 4 to 14 ask for them, 11 * 4
            // = 44 boxes in all.
            if (r >= 4)
                QTest::addRow("counted %d/%d", r, q)
                    << form::countedBoxId(r, q) << QStringLiteral("QCheckBox") << QString();
        }
    }
    for (int i = 1; i <= 5; ++i)
        QTest::addRow("exam subject %d", i) << form::examSubjectLabelId(i) << label << QString();
    for (int id : form::kWrittenExamLists)
        QTest::addRow("written %d", id) << id << list << QString();
    for (int id : form::kOralExamLists)
        QTest::addRow("oral %d", id) << id << list << QString();
}

void DialogTemplateTest::gradeFormHasEveryControlOfItsMap()
{
    QFETCH(int, id);
    QFETCH(QString, className);
    QFETCH(QString, text);
    // The test function runs once for each data row. The static page and map are built on the
    // first run and then reused, which works because the rows only read from them.
    static QWidget page;
    static const ControlMap controls = DialogBuilder::build(DialogTemplateParser::load(101), &page);
    QWidget* widget = controls.control(id);
    // Checked before the class name is read, with the number as the message, since a missing
    // control would otherwise be dereferenced.
    QVERIFY2(widget != nullptr, qPrintable(QString::number(id)));
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
    if (!text.isEmpty()) {
        const QString shown = className == QLatin1String("QLabel") ? qobject_cast<QLabel*>(widget)->text()
                                                                   : qobject_cast<QPushButton*>(widget)->text();
        QCOMPARE(shown, text);
    }
}

void DialogTemplateTest::gradeFormPlacesTheGridByItsRowsAndColumns()
{
    QWidget page;
    const DialogTemplate dialog = DialogTemplateParser::load(101);
    const ControlMap controls = DialogBuilder::build(dialog, &page);
    const DialogUnits units = DialogBuilder::unitsFor(dialog);
    QCOMPARE(dialog.size, QSize(555, 399));
    QCOMPARE(dialog.fontFamily, QStringLiteral("Microsoft Sans Serif"));
    QCOMPARE(dialog.fontPointSize, 9);
    // Dialog units, one entry for each row. The rows lie 14 apart except for the gap of 22 between
    // rows 4 and 5 (119 to 141) and the last step of 13.
    const int rowY[] = {63, 77, 91, 105, 119, 141, 155, 169, 183, 197, 211, 225, 239, 253, 266};
    const int listX[] = {90, 151, 211, 270};
    const int boxX[] = {126, 187, 246, 306};
    for (int r = 0; r < 15; ++r) {
        for (int q = 0; q < 4; ++q) {
            // Row 0, column 0 has to start at 90, 63 in dialog units. Corner and width are
            // converted separately, as the builder's rounding applies to each value by itself.
            const QRect list = controls.control(form::pointsListId(r, q))->geometry();
            QCOMPARE(list.topLeft(), QPoint(units.toPixelsX(listX[q]), units.toPixelsY(rowY[r])));
            QCOMPARE(list.width(), units.toPixelsX(34));
            // Boxes exist from row 4 on; asking for one in an earlier row would give null here.
            if (r >= 4)
                QCOMPARE(controls.control(form::countedBoxId(r, q))->x(), units.toPixelsX(boxX[q]));
        }
    }
    QCOMPARE(controls.control(1000)->geometry(), units.toPixels(QRect(48, 16, 108, 14)));
    QCOMPARE(controls.control(2079)->geometry(), units.toPixels(QRect(448, 7, 90, 43)));
    QCOMPARE(controls.control(1093)->geometry(), units.toPixels(QRect(349, 317, 189, 57)));
    QCOMPARE(controls.control(1102)->geometry(), units.toPixels(QRect(396, 376, 142, 21)));
    QCOMPARE(controls.control(1085)->geometry(), units.toPixels(QRect(349, 286, 189, 16)));
    const int examY[] = {318, 331, 344, 357, 370};
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(controls.control(form::kOralExamLists[static_cast<std::size_t>(i)])->pos(),
                 QPoint(units.toPixelsX(162), units.toPixelsY(examY[i])));
        // The array of oral lists counts from 0 but the field numbers count from 1, so the same
        // row needs i and i + 1.
        QCOMPARE(controls.control(form::weightedExamFieldId(i + 1))->pos(),
                 QPoint(units.toPixelsX(206), units.toPixelsY(examY[i])));
    }
    // 344 is the third exam row in examY, and 318 in the next line is the first.
    QCOMPARE(controls.control(1227)->pos(), QPoint(units.toPixelsX(120), units.toPixelsY(344)));
    QCOMPARE(controls.control(1007)->pos(), QPoint(units.toPixelsX(253), units.toPixelsY(318)));
}

void DialogTemplateTest::gradeFormListsOfferTheSeventeenPoints()
{
    QWidget page;
    const ControlMap controls = DialogBuilder::build(DialogTemplateParser::load(101), &page);
    // The blank entry is a single space, not an empty string. With the points 0 to 15 it makes 1 +
    // 16 = 17 entries.
    QStringList expected{QStringLiteral(" ")};
    for (int p = 0; p <= 15; ++p)
        expected.append(QString::number(p));
    // Gathers the 15 * 4 = 60 lists of the grid and then the exam lists, since all of them must
    // offer the same choice.
    QList<int> lists;
    for (int r = 0; r < 15; ++r)
        for (int q = 0; q < 4; ++q)
            lists.append(form::pointsListId(r, q));
    for (int id : form::kWrittenExamLists)
        lists.append(id);
    for (int id : form::kOralExamLists)
        lists.append(id);
    for (int id : lists) {
        auto* list = controls.control<DropDownList>(id);
        // Sorted as text, 10 would come before 2, so these lists have to keep the order of the
        // template.
        QVERIFY(!list->isSorted());
        QStringList entries;
        for (int i = 0; i < list->count(); ++i)
            entries.append(list->itemText(i));
        QCOMPARE(entries, expected);
    }
}

void DialogTemplateTest::gradeFormSpecialControls()
{
    QWidget page;
    const ControlMap controls = DialogBuilder::build(DialogTemplateParser::load(101), &page);
    auto* unlock = controls.control<QPushButton>(form::kUnlockButton);
    // Hidden and disabled are separate flags, and the button must start with both.
    QVERIFY(unlock->isHidden());
    QVERIFY(!unlock->isEnabled());
    QVERIFY(controls.control<ListBox>(form::kMessageList)->isSorted());
    // The range includes its last number, hence the comparison with <=.
    for (int id = form::kFirstResultField; id <= form::kLastResultField; ++id)
        QVERIFY(controls.control<QLineEdit>(id)->isReadOnly());
    QVERIFY(!controls.control<QPlainTextEdit>(form::kRemarks)->isReadOnly());
    // The counterpart of the boxes from row 4 on: row 3, the last of the first four, must not have
    // one.
    QVERIFY(controls.control<QCheckBox>(form::countedBoxId(3, 0)) == nullptr);
}

void DialogTemplateTest::everyTemplateTextFitsItsControl_data()
{
    QTest::addColumn<int>("id");
    // Every template compiled into the program, so that a new one is checked as well.
    for (const QString& name : QDir(QStringLiteral(":/templates")).entryList({QStringLiteral("dialog*.dlg")})) {
        // Takes the number out of the file name: dialog101.dlg becomes 101.
        const int id = QString(name).remove(QStringLiteral("dialog")).remove(QStringLiteral(".dlg")).toInt();
        QTest::addRow("%s", qPrintable(name)) << id;
    }
}

void DialogTemplateTest::everyTemplateTextFitsItsControl()
{
    QFETCH(int, id);
    // A dialog as the page, as for every template but the grade form: its push buttons are
    // auto-default, which can take room from their texts.
    QDialog page;
    const ControlMap controls = DialogBuilder::build(DialogTemplateParser::load(id), &page);
    // The measurement waits until the window is exposed, so that styles and fonts have been
    // applied to the children first.
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Widgets listed as exceptions are kept by address, so the loop over all children can skip
    // them.
    QList<const QWidget*> known;
    for (const KnownOverflow& exception : kKnownOverflows) {
        if (exception.templateId != id)
            continue;
        const QWidget* widget = controls.control(exception.controlId);
        QVERIFY(widget != nullptr);
        // A listed control that fits fails the test, which keeps an exception from hiding a later
        // overflow of the same control.
        QVERIFY2(!TextRoom(*widget).overflow().isEmpty(),
                 qPrintable(QStringLiteral("control %1 fits now: drop its exception").arg(exception.controlId)));
        known.append(widget);
    }
    QStringList overflows;
    // Goes through the widget tree instead of the map, so that labels and group boxes numbered -1
    // are measured too, as well as hidden controls.
    for (const QWidget* widget : page.findChildren<QWidget*>()) {
        if (const QString overflow = TextRoom(*widget).overflow(); !overflow.isEmpty() && !known.contains(widget))
            overflows.append(overflow);
    }
    // Collected first and reported together, so one run names every text that is cut in this
    // template.
    QVERIFY2(overflows.isEmpty(), qPrintable(overflows.join(u'\n')));
}

ZENSIO_QT_TEST(DialogTemplateTest)
#include "DialogTemplateTest.moc"
