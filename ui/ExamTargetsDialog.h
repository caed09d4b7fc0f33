#pragma once

#include "core/ExamTargetTexts.h"

#include <QDialog>

class CZensioView;
class QLabel;
class QTableWidget;

// "Was fehlt noch?": what the open exams or an additional oral must still bring, in sentences and
// a table of the points per grade; while semesters are open, the plan of the same points in every
// open semester and exam. It is modeless, so that results can be entered on the form
// beside it, and follows every tick of the form while it is shown.
class ExamTargetsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ExamTargetsDialog(CZensioView& view);

    // Shows the window, or brings it to the front, with the form's sheet as it stands.
    void showForSheet();
    // Takes the form's sheet again; before a course selection or a load there is nothing to say.
    void refresh();

private:
    void placeBesideTheFrame();
    void showTexts(const ExamTargetTexts& texts);

    CZensioView& m_view;
    QLabel* m_lead;
    QTableWidget* m_table;
    QLabel* m_notes;
    // What is shown, so that an unchanged tick leaves the table and its scrolling alone.
    ExamTargetTexts m_shown;
};
