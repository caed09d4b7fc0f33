/*
 * Passes the template number and the parent on to the base class and adds nothing else.
 */
#include "app/AboutDlg.h"

CAboutDlg::CAboutDlg(QWidget* parent) : TemplateDialog(kTemplateId, parent) {}
