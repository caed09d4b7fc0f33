/*
 * Turns a dialog template into live Qt widgets on a page. The template's font comes first, because
 * it sets the page's font and the scale from dialog units to pixels; then the controls are created
 * in template order, placed, and given their starting state. The order matters for radio buttons,
 * whose current group is carried from one control to the next. The widgets belong to the page, and
 * the returned map finds them by control number.
 */
#include "DialogBuilder.h"

#include "DigitKeyFilter.h"
#include "DropDownList.h"
#include "ListBox.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace
{

// The Windows dialog faces are missing on Linux; these stand-ins share their metrics closely
// enough that the templates' places fit.
void registerFontStandIns()
{
    // The initialiser of a local static runs once, at the first call, so later calls add no
    // further substitutions.
    static const bool registered = [] {
        const QStringList sans{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                               QStringLiteral("DejaVu Sans")};
        for (const char* face : {"Microsoft Sans Serif", "MS Sans Serif", "MS Shell Dlg", "MS Shell Dlg 2", "Arial"})
            QFont::insertSubstitutions(QString::fromLatin1(face), sans);
        QFont::insertSubstitutions(QStringLiteral("Tahoma"),
                                   {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
        return true;
    }();
    Q_UNUSED(registered);
}

Qt::Alignment labelAlignment(ControlKind kind)
{
    switch (kind) {
    case ControlKind::CenteredText:
        return Qt::AlignHCenter | Qt::AlignTop;
    case ControlKind::RightText:
        return Qt::AlignRight | Qt::AlignTop;
    default:
        return Qt::AlignLeft | Qt::AlignTop;
    }
}

} // namespace

QFont DialogBuilder::templateFont(const DialogTemplate& dialog)
{
    registerFontStandIns();
    QFont font(dialog.fontFamily);
    font.setPointSize(dialog.fontPointSize);
    return font;
}

DialogUnits DialogBuilder::unitsFor(const DialogTemplate& dialog)
{
    return DialogUnits(templateFont(dialog));
}

ControlMap DialogBuilder::build(const DialogTemplate& dialog, QWidget* page)
{
    // Set before any control exists, so that the size hints used in placing are measured in the
    // same font as the dialog units.
    page->setFont(templateFont(dialog));
    const DialogUnits units = unitsFor(dialog);
    page->setFixedSize(units.toPixels(dialog.size));
    DialogBuilder builder(units, page);
    ControlMap controls;
    for (const ControlSpec& spec : dialog.controls) {
        QWidget* widget = builder.create(spec);
        // Placing follows creation because a control without a size of its own is measured by its
        // content, which create() has filled in by then.
        builder.place(widget, spec);
        // Called for shown controls too: Qt keeps a child added to an already visible page hidden
        // until it is shown explicitly.
        widget->setHidden(spec.has(Hidden));
        widget->setEnabled(!spec.has(Disabled));
        // Controls numbered -1 stay out of the map; they live on the page but cannot be looked up
        // through it.
        if (spec.id != -1)
            controls.add(spec.id, widget);
    }
    return controls;
}

DialogBuilder::DialogBuilder(const DialogUnits& units, QWidget* page) : m_units(units), m_page(page) {}

QWidget* DialogBuilder::create(const ControlSpec& spec)
{
    // Any other kind of control ends a run of radio buttons: two radio buttons, a label and a
    // third radio button make two groups, the third being alone in its own.
    if (spec.kind != ControlKind::RadioButton)
        m_radioGroup = nullptr;
    switch (spec.kind) {
    case ControlKind::LeftText:
    case ControlKind::CenteredText:
    case ControlKind::RightText:
        return createLabel(spec);
    case ControlKind::Edit:
        return createEdit(spec);
    case ControlKind::Button:
    case ControlKind::DefaultButton:
        return createButton(spec);
    case ControlKind::GroupBox:
        return new QGroupBox(spec.text, m_page);
    case ControlKind::CheckBox:
        return new QCheckBox(spec.text, m_page);
    case ControlKind::RadioButton:
        return createRadioButton(spec);
    case ControlKind::DropDownList:
        return createDropDownList(spec);
    case ControlKind::ListBox:
        return createListBox(spec);
    case ControlKind::Icon:
        return createIcon();
    }
    return nullptr;
}

QWidget* DialogBuilder::createLabel(const ControlSpec& spec)
{
    auto* label = new QLabel(m_page);
    // Without this, Qt guesses the format and could read a text containing tags as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setText(spec.text);
    label->setAlignment(labelAlignment(spec.kind));
    // A label of width 0 is sized by its hint in place(); leaving wrapping off keeps that hint
    // from breaking the text into several lines.
    label->setWordWrap(spec.rect.width() > 0);
    if (spec.has(Border))
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return label;
}

QWidget* DialogBuilder::createEdit(const ControlSpec& spec)
{
    if (spec.has(MultiLine)) {
        auto* edit = new QPlainTextEdit(spec.text, m_page);
        edit->setReadOnly(spec.has(ReadOnly));
        // Tab moves on to the next control, as elsewhere in a dialog, instead of entering a tab
        // character.
        edit->setTabChangesFocus(true);
        edit->setVerticalScrollBarPolicy(spec.has(VScroll) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        return edit;
    }
    // Password, Center and Number are looked at for single-line fields alone; a multi-line field
    // has returned by now.
    auto* edit = new QLineEdit(spec.text, m_page);
    edit->setReadOnly(spec.has(ReadOnly));
    if (spec.has(Password))
        edit->setEchoMode(QLineEdit::Password);
    if (spec.has(Center))
        edit->setAlignment(Qt::AlignCenter);
    if (spec.has(Number))
        DigitKeyFilter::installOn(edit);
    return edit;
}

QWidget* DialogBuilder::createButton(const ControlSpec& spec)
{
    // With the Bitmap flag the template's text is not a caption, so the button starts without one.
    auto* button = new QPushButton(spec.has(Bitmap) ? QString() : spec.text, m_page);
    if (spec.kind == ControlKind::DefaultButton)
        button->setDefault(true);
    return button;
}

QWidget* DialogBuilder::createRadioButton(const ControlSpec& spec)
{
    auto* button = new QRadioButton(spec.text, m_page);
    // Radio buttons with the same parent exclude one another by default, and here they share the
    // page. Separate button groups keep a choice in one set from clearing another; the Group flag
    // starts a new set even right after a radio button.
    if (m_radioGroup == nullptr || spec.has(Group))
        m_radioGroup = new QButtonGroup(m_page);
    m_radioGroup->addButton(button);
    return button;
}

QWidget* DialogBuilder::createDropDownList(const ControlSpec& spec)
{
    auto* list = new DropDownList(spec.has(Sort), m_page);
    for (const QString& entry : spec.entries())
        list->addEntry(entry);
    return list;
}

QWidget* DialogBuilder::createListBox(const ControlSpec& spec)
{
    auto* list = new ListBox(spec.has(Sort), m_page);
    for (const QString& entry : spec.entries())
        list->addEntry(entry);
    if (!spec.has(VScroll))
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return list;
}

QWidget* DialogBuilder::createIcon()
{
    auto* label = new QLabel(m_page);
    label->setPixmap(QApplication::windowIcon().pixmap(32, 32));
    return label;
}

void DialogBuilder::place(QWidget* widget, const ControlSpec& spec) const
{
    QRect rect = m_units.toPixels(spec.rect);
    // One missing dimension is enough to discard both: a width of 0 with a height of 8 takes width
    // and height from the size hint and keeps just the position.
    if (spec.rect.width() == 0 || spec.rect.height() == 0) {
        widget->adjustSize();
        rect.setSize(widget->sizeHint());
    }
    // A template gives a drop-down list the height of its open list; closed it takes one line.
    if (spec.kind == ControlKind::DropDownList)
        rect.setHeight(widget->sizeHint().height());
    widget->setGeometry(rect);
}
