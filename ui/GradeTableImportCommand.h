#pragma once

#include <QStringList>

class CZensioDoc;
class QWidget;
class YearOverviewModel;

// "Notentabelle importieren...": a filled-in grade table taken back into the year's folder after a
// preview of every change and problem; nothing is written before the user applies it.
class GradeTableImportCommand
{
public:
    GradeTableImportCommand(QWidget& owner, const YearOverviewModel& model, CZensioDoc& document);

    void run();

private:
    // The open student's file is in the folder and has unsaved changes: asks to save first, so
    // that the preview sees what the window holds. False when the user cancels.
    bool savedOpenStudent(const QString& folder);
    // After an import the window shows the open student's file as it is now, when it was written.
    void reloadOpenStudent(const QStringList& written);

    QWidget& m_owner;
    const YearOverviewModel& m_model;
    CZensioDoc& m_document;
};
