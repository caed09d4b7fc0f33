#pragma once

#include "uikit/DialogTemplate.h"

#include <QString>

// Reads a dialog template from its text form, one item a line:
//
//   # a comment
//   DIALOG <id> <width> <height> "<font family>" <point size> "<caption>"
//   <KIND> <id> <x> <y> <width> <height> <FLAGS> "<text>"
//
// KIND is LTEXT, CTEXT, RTEXT, EDITTEXT, PUSHBUTTON, DEFPUSHBUTTON, GROUPBOX, CHECKBOX,
// RADIOBUTTON, COMBOBOX, LISTBOX or ICON; FLAGS is "-" or flag names joined by '|'
// (HIDDEN|DISABLED, see ControlFlag). Positions and sizes are dialog units; an id of -1 marks a
// control that nobody addresses. Texts stand in double quotes with the escapes \n, \t, \b
// (U+0008), \" and \\.
class DialogTemplateParser
{
public:
    struct Result {
        DialogTemplate dialog;
        QString error; // empty on success; otherwise names the line

        bool ok() const { return error.isEmpty(); }
    };

    static Result parse(const QString& text);

    // The template compiled into the program as :/templates/dialog<id>.dlg. A missing or broken
    // built-in template is a fault of the build, so it ends the program with its error.
    static DialogTemplate load(int id);
};
