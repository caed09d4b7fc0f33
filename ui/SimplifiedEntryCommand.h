#pragma once

class CZensioView;
class QWidget;

// The frame's command "Vereinfachte Noteneingabe": before a course selection only its message;
// otherwise the dialog filled from the form's sheet, the ticked semesters written back on OK,
// and the form refreshed in either case.
class SimplifiedEntryCommand
{
public:
    SimplifiedEntryCommand(QWidget& frame, CZensioView& view);

    void run();

private:
    QWidget& m_frame;
    CZensioView& m_view;
};
