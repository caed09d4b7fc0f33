#pragma once

#include <QObject>

class CZensioDoc;
class QAction;
class QMenu;
class YearOverviewWindow;

// The year overview's commands of the grade table: "Notentabelle exportieren..." writes the
// shown students' grades for teachers to fill in, "Notentabelle importieren..." takes a filled-in
// table back into the year's folder after a preview of every change.
class GradeTableCommands : public QObject
{
    Q_OBJECT
public:
    GradeTableCommands(YearOverviewWindow& window, CZensioDoc& document);

    void addTo(QMenu& menu);

    void exportTable();
    void importTable();

private:
    void updateActions();
    // The open student's file is in the folder and has unsaved changes: asks to save first, so
    // that the preview sees what the window holds. False when the user cancels.
    bool savedOpenStudent(const QString& folder);
    // After an import the window shows the open student's file as it is now, when it was written.
    void reloadOpenStudent(const QStringList& written);

    YearOverviewWindow& m_window;
    CZensioDoc& m_document;
    QAction* m_export = nullptr;
    QAction* m_import = nullptr;
};
