#pragma once

#include "core/GradeTablePreview.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

// The preview of a grade table's import: every change per student and every problem, before
// anything is written. "Übernehmen" asks the command to write; the dialog then shows what was
// written, the evaluation of each changed student and what was not taken over, and closes with
// "Schließen".
class GradeTablePreviewDialog : public QDialog
{
    Q_OBJECT
public:
    GradeTablePreviewDialog(const QString& tableName, const GradeTablePreview& preview,
                            const std::vector<GradeTableStudent>& students, QWidget* parent = nullptr);

    void showOutcome(const GradeTableOutcome& outcome);

signals:
    void applyRequested();

private:
    QLabel* m_summary;
    QLabel* m_changesCaption;
    QListWidget* m_changes;
    QLabel* m_problemsCaption;
    QListWidget* m_problems;
    QPushButton* m_apply;
    QPushButton* m_close;
};
