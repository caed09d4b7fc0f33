#pragma once

#include "uikit/TemplateDialog.h"

// The about box (template 100): the program icon, the version, the rights notice and the date
// of the release.
class CAboutDlg : public TemplateDialog
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 100;

    explicit CAboutDlg(QWidget* parent = nullptr);
};
