#include "ui/ExamAdmission.h"

#include "core/AdmissionNote.h"
#include "ui/PwZulassungDlg.h"
#include "ui/ZensioView.h"

ExamAdmission::ExamAdmission(CZensioView& view) : m_view(view), m_today([] { return QDate::currentDate(); })
{
    renewDialog();
}

ExamAdmission::~ExamAdmission() = default;

void ExamAdmission::renewDialog()
{
    m_dialog = std::make_unique<CPwZulassungDlg>(&m_view);
}

void ExamAdmission::setToday(Today today)
{
    m_today = std::move(today);
}

void ExamAdmission::run()
{
    if (m_dialog->exec() != QDialog::Accepted)
        return;
    // Showing the sheet rewrites every field; what was typed since the last tick (before a
    // course selection there is none) must not be lost by it.
    m_view.exchange(CZensioView::Direction::FromControls);
    const QDate today = m_today();
    m_view.sheet().admissionText = admissionNote(today.day(), today.month(), today.year(), m_dialog->decision() == 1);
    m_view.exchange(CZensioView::Direction::ToControls);
}
