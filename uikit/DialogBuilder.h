#pragma once

#include "uikit/ControlMap.h"
#include "uikit/DialogTemplate.h"
#include "uikit/DialogUnits.h"

#include <QFont>

class QButtonGroup;

// Builds the controls of a dialog template onto a page widget: sets the page's font (the
// template's, with metric-compatible stand-ins for the Windows faces) and its size, converts
// every place from dialog units with that font's base units, and registers each numbered
// control in the returned map.
//
// Kinds become: labels QLabel, EDITTEXT QLineEdit (QPlainTextEdit with MULTILINE), buttons
// QPushButton, GROUPBOX QGroupBox, CHECKBOX QCheckBox, RADIOBUTTON QRadioButton in a
// QButtonGroup, COMBOBOX DropDownList, LISTBOX ListBox, ICON a QLabel with the program icon.
class DialogBuilder
{
public:
    static ControlMap build(const DialogTemplate& dialog, QWidget* page);
    // Lays the built controls out again with the template's font scaled by zoom: the page's
    // font, its size and every place follow, so the dialog-unit layout stays as it is.
    static void relayout(const DialogTemplate& dialog, QWidget* page, const ControlMap& controls, qreal zoom);

    static QFont templateFont(const DialogTemplate& dialog, qreal zoom = 1.0);
    static DialogUnits unitsFor(const DialogTemplate& dialog, qreal zoom = 1.0);
    // The page's size at this zoom, without building anything.
    static QSize pageSize(const DialogTemplate& dialog, qreal zoom);

private:
    DialogBuilder(const DialogUnits& units, QWidget* page);

    QWidget* create(const ControlSpec& item);
    QWidget* createLabel(const ControlSpec& item);
    QWidget* createEdit(const ControlSpec& item);
    QWidget* createButton(const ControlSpec& item);
    QWidget* createRadioButton(const ControlSpec& item);
    QWidget* createDropDownList(const ControlSpec& item);
    QWidget* createListBox(const ControlSpec& item);
    QWidget* createIcon();
    void place(QWidget* widget, const ControlSpec& item) const;

    const DialogUnits& m_units;
    QWidget* m_page;
    QButtonGroup* m_radioGroup = nullptr;
};
