/*
 * Loads the numbered template in the constructor, sets the caption, creates the controls as
 * children of the dialog and then connects the two standard buttons.
 */
#include "uikit/TemplateDialog.h"

#include "uikit/DialogBuilder.h"
#include "uikit/DialogTemplateParser.h"

#include <QPushButton>

TemplateDialog::TemplateDialog(int templateId, QWidget* parent) : QDialog(parent)
{
    const DialogTemplate dialog = DialogTemplateParser::load(templateId);
    setWindowTitle(dialog.caption);
    m_controls = DialogBuilder::build(dialog, this);
    // The lookup needs the map filled just above; a null result leaves the signal unconnected.
    if (auto* ok = control<QPushButton>(kOkButton))
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    if (auto* cancel = control<QPushButton>(kCancelButton))
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}
