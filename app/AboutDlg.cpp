#include "AboutDlg.h"

CAboutDlg::CAboutDlg(QWidget* parent) : TemplateDialog(kTemplateId, parent) {}
