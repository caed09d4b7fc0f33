#pragma once

#include "uikit/ControlMap.h"

#include <QDialog>

// A modal dialog laid out by a dialog template: caption, size and controls from the template,
// each control found by its number. Button 1 (OK) accepts and button 2 (Abbrechen) rejects;
// a subclass that validates overrides accept().
class TemplateDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kOkButton = 1;
    static constexpr int kCancelButton = 2;

    explicit TemplateDialog(int templateId, QWidget* parent = nullptr);

    QWidget* control(int id) const { return m_controls.control(id); }
    template <class T> T* control(int id) const { return m_controls.control<T>(id); }

private:
    ControlMap m_controls;
};
