#pragma once

#include <QDate>

#include <functional>
#include <memory>

class CPwZulassungDlg;
class CZensioView;

// The admission of button 1155 on the grade form: the password dialog, and after OK the dated
// admission note in the sheet and in label 1085. The form keeps one of these, runs it when the
// button is clicked and renews its dialog at every reset.
class ExamAdmission
{
public:
    using Today = std::function<QDate()>;

    explicit ExamAdmission(CZensioView& view);
    ~ExamAdmission();

    CPwZulassungDlg* dialog() const { return m_dialog.get(); }
    // Replaces the dialog object, so that its decision starts from "not admitted" again.
    void renewDialog();
    // Where the date of the note comes from; the local date unless a test sets another.
    void setToday(Today today);

    void run();

private:
    CZensioView& m_view;
    std::unique_ptr<CPwZulassungDlg> m_dialog;
    Today m_today;
};
