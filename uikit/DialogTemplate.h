#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

#include <vector>

// A dialog template as data: the dialog's size, font and caption, and its controls with their
// numbers and places in dialog units. Templates live in res/templates/dialogNNN.dlg; the format
// is described in DialogTemplateParser.h.

enum class ControlKind {
    LeftText,      // LTEXT: a label
    CenteredText,  // CTEXT
    RightText,     // RTEXT
    Edit,          // EDITTEXT: single-line, or multi-line with MULTILINE
    Button,        // PUSHBUTTON; with BITMAP a picture button
    DefaultButton, // DEFPUSHBUTTON
    GroupBox,      // GROUPBOX: a frame with a title, drawn beneath the controls that follow it
    CheckBox,      // CHECKBOX: an automatic check box
    RadioButton,   // RADIOBUTTON: consecutive radio buttons form one group, GROUP starts a new one
    DropDownList,  // COMBOBOX: a drop-down list; its text holds the entries, separated by '|'
    ListBox,       // LISTBOX: its text holds the entries, separated by '|'
    Icon,          // ICON: the program icon
};

enum ControlFlag : unsigned {
    NoFlags = 0,
    Hidden = 1u << 0,     // HIDDEN: created invisible
    Disabled = 1u << 1,   // DISABLED
    ReadOnly = 1u << 2,   // READONLY
    MultiLine = 1u << 3,  // MULTILINE
    WantReturn = 1u << 4, // WANTRETURN: Enter makes a new line instead of pressing the default button
    Password = 1u << 5,   // PASSWORD: masked input
    Center = 1u << 6,     // CENTER: centred text
    Number = 1u << 7,     // NUMBER: digits only
    Sort = 1u << 8,       // SORT: entries sorted alphabetically without regard to case
    Group = 1u << 9,      // GROUP: starts a new radio-button group
    Bitmap = 1u << 10,    // BITMAP: the button shows a picture
    Border = 1u << 11,    // BORDER: a sunken frame around a label
    VScroll = 1u << 12,   // VSCROLL: a vertical scroll bar when needed
};
using ControlFlags = unsigned;

struct ControlSpec {
    ControlKind kind = ControlKind::LeftText;
    int id = -1; // -1 for controls nobody addresses (labels, group boxes)
    QRect rect;  // dialog units; a width or height of 0 takes the text's natural size
    ControlFlags flags = NoFlags;
    QString text;

    bool has(ControlFlag flag) const { return (flags & flag) != 0; }
    QStringList entries() const;
};

struct DialogTemplate {
    int id = 0;
    QSize size; // dialog units
    QString fontFamily;
    int fontPointSize = 8;
    QString caption;
    std::vector<ControlSpec> controls;
};
