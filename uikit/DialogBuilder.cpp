/*
 * Turns a parsed dialog template into live widgets on a page. build sets the page's font and size,
 * then takes the template's controls in order through create and place into the returned map.
 * relayout repeats only the font, size and place steps for another zoom, pairing widgets and specs
 * by their position in the list. Both derive the dialog units from the font at that zoom, so the
 * layout grows with the text.
 */
#include "uikit/DialogBuilder.h"

#include "uikit/DigitKeyFilter.h"
#include "uikit/DropDownList.h"
#include "uikit/ListBox.h"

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
    // The static runs the lambda on the first call only; Qt's substitution table serves the whole
    // application.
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

// The vertical part is spelled out because a QLabel centres its text vertically by default, which
// would lower the text in a label taller than one line.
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

// A read-only field looks it, on the window's colour as the platform draws such fields, and Tab
// passes it by; a click still selects its text for copying.
void showAsReadOnly(QLineEdit* edit)
{
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::ClickFocus);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    edit->setPalette(palette);
}

} // namespace

QFont DialogBuilder::templateFont(const DialogTemplate& dialog, qreal zoom)
{
    registerFontStandIns();
    QFont font(dialog.fontFamily);
    // Unzoomed, the template's whole point size is used as it stands; any other zoom keeps the
    // fraction, so 9 points at 1.25 become 11.25.
    if (zoom == 1.0)
        font.setPointSize(dialog.fontPointSize);
    else
        font.setPointSizeF(dialog.fontPointSize * zoom);
    return font;
}

DialogUnits DialogBuilder::unitsFor(const DialogTemplate& dialog, qreal zoom)
{
    return DialogUnits(templateFont(dialog, zoom));
}

QSize DialogBuilder::pageSize(const DialogTemplate& dialog, qreal zoom)
{
    return unitsFor(dialog, zoom).toPixels(dialog.size);
}

// Visibility, enabled state and contents stay as they are at run time. The template has to be the
// one the controls were built from, since widget i takes the place of spec i.
void DialogBuilder::relayout(const DialogTemplate& dialog, QWidget* page, const ControlMap& controls, qreal zoom)
{
    // The children inherit this font, and place asks some of them for their size hint, so it is
    // set before the loop.
    page->setFont(templateFont(dialog, zoom));
    const DialogUnits units = unitsFor(dialog, zoom);
    page->setFixedSize(units.toPixels(dialog.size));
    const DialogBuilder builder(units, page);
    const QList<QWidget*>& widgets = controls.inOrder();
    for (std::size_t i = 0; i < dialog.controls.size() && i < static_cast<std::size_t>(widgets.size()); ++i)
        builder.place(widgets[static_cast<qsizetype>(i)], dialog.controls[i]);
}

ControlMap DialogBuilder::build(const DialogTemplate& dialog, QWidget* page)
{
    page->setFont(templateFont(dialog));
    const DialogUnits units = unitsFor(dialog);
    page->setFixedSize(units.toPixels(dialog.size));
    DialogBuilder builder(units, page);
    ControlMap controls;
    for (const ControlSpec& item : dialog.controls) {
        QWidget* widget = builder.create(item);
        builder.place(widget, item);
        widget->setHidden(item.has(Hidden));
        widget->setEnabled(!item.has(Disabled));
        // Unnumbered controls join the ordered list too, because relayout counts by position;
        // leaving one out would shift every later control to a wrong place.
        controls.addInOrder(widget);
        if (item.id != -1)
            controls.add(item.id, widget);
    }
    return controls;
}

// Keeps a reference to the units, so they have to outlive the builder; build and relayout both
// hold them in a local declared before it.
DialogBuilder::DialogBuilder(const DialogUnits& units, QWidget* page) : m_units(units), m_page(page) {}

QWidget* DialogBuilder::create(const ControlSpec& item)
{
    // Any other kind of control ends the current radio group: radio, radio, label, radio gives one
    // group of two buttons and one of a single button.
    if (item.kind != ControlKind::RadioButton)
        m_radioGroup = nullptr;
    switch (item.kind) {
    case ControlKind::LeftText:
    case ControlKind::CenteredText:
    case ControlKind::RightText:
        return createLabel(item);
    case ControlKind::Edit:
        return createEdit(item);
    case ControlKind::Button:
    case ControlKind::DefaultButton:
        return createButton(item);
    case ControlKind::GroupBox:
        return new QGroupBox(item.text, m_page);
    case ControlKind::CheckBox:
        return new QCheckBox(item.text, m_page);
    case ControlKind::RadioButton:
        return createRadioButton(item);
    case ControlKind::DropDownList:
        return createDropDownList(item);
    case ControlKind::ListBox:
        return createListBox(item);
    case ControlKind::Icon:
        return createIcon();
    }
    return nullptr;
}

QWidget* DialogBuilder::createLabel(const ControlSpec& item)
{
    auto* label = new QLabel(m_page);
    // Set before the text, so that a text that looks like markup is shown literally.
    label->setTextFormat(Qt::PlainText);
    label->setText(item.text);
    label->setAlignment(labelAlignment(item.kind));
    // A width of 0 asks for the text's natural size, so such a label must not wrap; one with a
    // given width breaks its lines inside it.
    label->setWordWrap(item.rect.width() > 0);
    if (item.has(Border))
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return label;
}

QWidget* DialogBuilder::createEdit(const ControlSpec& item)
{
    // A multi-line field returns from this branch, so PASSWORD, CENTER and NUMBER take effect on
    // single-line fields only.
    if (item.has(MultiLine)) {
        auto* edit = new QPlainTextEdit(item.text, m_page);
        edit->setReadOnly(item.has(ReadOnly));
        // Tab moves on to the next control instead of typing a tab character into the text.
        edit->setTabChangesFocus(true);
        edit->setVerticalScrollBarPolicy(item.has(VScroll) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        return edit;
    }
    auto* edit = new QLineEdit(item.text, m_page);
    if (item.has(ReadOnly))
        showAsReadOnly(edit);
    if (item.has(Password))
        edit->setEchoMode(QLineEdit::Password);
    if (item.has(Center))
        edit->setAlignment(Qt::AlignCenter);
    if (item.has(Number))
        DigitKeyFilter::installOn(edit);
    return edit;
}

QWidget* DialogBuilder::createButton(const ControlSpec& item)
{
    auto* button = new QPushButton(item.has(Bitmap) ? QString() : item.text, m_page);
    if (item.kind == ControlKind::DefaultButton)
        button->setDefault(true);
    return button;
}

QWidget* DialogBuilder::createRadioButton(const ControlSpec& item)
{
    auto* button = new QRadioButton(item.text, m_page);
    // Without groups of their own, all radio buttons on the page would exclude one another, as Qt
    // does for buttons with the same parent. The page owns the group.
    if (m_radioGroup == nullptr || item.has(Group))
        m_radioGroup = new QButtonGroup(m_page);
    m_radioGroup->addButton(button);
    return button;
}

QWidget* DialogBuilder::createDropDownList(const ControlSpec& item)
{
    auto* list = new DropDownList(item.has(Sort), m_page);
    for (const QString& entry : item.entries())
        list->addEntry(entry);
    return list;
}

QWidget* DialogBuilder::createListBox(const ControlSpec& item)
{
    auto* list = new ListBox(item.has(Sort), m_page);
    for (const QString& entry : item.entries())
        list->addEntry(entry);
    if (!item.has(VScroll))
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return list;
}

QWidget* DialogBuilder::createIcon()
{
    auto* label = new QLabel(m_page);
    label->setPixmap(QApplication::windowIcon().pixmap(32, 32));
    return label;
}

void DialogBuilder::place(QWidget* widget, const ControlSpec& item) const
{
    QRect rect = m_units.toPixels(item.rect);
    // One zero is enough to replace both dimensions: a rect of 50 by 0 takes its width from the
    // size hint as well. The position is still the template's.
    if (item.rect.width() == 0 || item.rect.height() == 0) {
        widget->adjustSize();
        rect.setSize(widget->sizeHint());
    }
    // A template gives a drop-down list the height of its open list; closed it takes one line.
    if (item.kind == ControlKind::DropDownList)
        rect.setHeight(widget->sizeHint().height());
    widget->setGeometry(rect);
}
