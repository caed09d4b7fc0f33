/*
 * Shows what a grade table would change, and later what applying it did, in the same two lists.
 * The constructor fills them from the preview. The apply button just emits applyRequested; the
 * caller does the writing and then calls showOutcome, which turns the dialog into a report that
 * can only be closed.
 */
#include "ui/GradeTablePreviewDialog.h"

#include "core/GradeTableTexts.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace
{

const QSize kPreferredSize(720, 520);

// The lists are for reading: without selection and focus, the keyboard goes straight to the
// buttons. Long texts wrap instead of needing a sideways scroll.
QListWidget* newList(const char* name)
{
    auto* list = new QListWidget;
    list->setObjectName(QString::fromLatin1(name));
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setFocusPolicy(Qt::NoFocus);
    list->setWordWrap(true);
    list->setIconSize(QSize(16, 16));
    return list;
}

// The list has to exist already, since the caption takes it as its buddy, which also links the two
// for screen readers.
QLabel* newCaption(const QString& text, QListWidget* buddy)
{
    auto* caption = new QLabel(text);
    caption->setBuddy(buddy);
    return caption;
}

} // namespace

GradeTablePreviewDialog::GradeTablePreviewDialog(const QString& tableName, const GradeTablePreview& preview,
                                                 const std::vector<GradeTableStudent>& students, QWidget* parent)
    : QDialog(parent), m_summary(new QLabel(QString::fromStdString(previewSummary(preview)))),
      m_changes(newList("gradeChanges")), m_problems(newList("gradeProblems"))
{
    setObjectName(QStringLiteral("gradeTablePreview"));
    setWindowTitle(QStringLiteral("Notentabelle importieren - %1").arg(tableName));
    m_summary->setObjectName(QStringLiteral("gradeSummary"));
    m_summary->setWordWrap(true);
    // Starts from the label's own font, so only the weight differs from the platform's look.
    QFont emphasis = m_summary->font();
    emphasis.setBold(true);
    m_summary->setFont(emphasis);

    // The students are passed along because a change's text is composed from the change and the
    // list of students.
    for (const GradeChange& change : preview.changes)
        m_changes->addItem(QString::fromStdString(changeText(change, students)));
    const QIcon warning = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    for (const GradeTableProblem& problem : preview.problems)
        m_problems->addItem(new QListWidgetItem(warning, QString::fromStdString(problem.text)));
    m_changesCaption = newCaption(QStringLiteral("Änderungen (noch nicht geschrieben):"), m_changes);
    m_problemsCaption = newCaption(QStringLiteral("Probleme (diese Zeilen werden nicht übernommen):"), m_problems);

    auto* buttons = new QDialogButtonBox;
    m_apply = buttons->addButton(QStringLiteral("Übernehmen"), QDialogButtonBox::AcceptRole);
    m_apply->setObjectName(QStringLiteral("applyGrades"));
    // A table with nothing but problems can be read but not applied; Abbrechen then becomes the
    // default button below.
    m_apply->setEnabled(!preview.changes.empty());
    m_close = buttons->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    m_close->setObjectName(QStringLiteral("closePreview"));
    // Nothing is connected to the button box's accepted signal, so the dialog stays open after the
    // click and can show the outcome.
    connect(m_apply, &QPushButton::clicked, this, &GradeTablePreviewDialog::applyRequested);
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    (preview.changes.empty() ? m_close : m_apply)->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(m_changesCaption);
    // When both lists are visible, spare height is shared 3 to 2 in favour of the changes.
    layout->addWidget(m_changes, 3);
    layout->addWidget(m_problemsCaption);
    layout->addWidget(m_problems, 2);
    layout->addWidget(buttons);
    // Caption and list are hidden as a pair, so no heading stands over an empty list.
    m_changesCaption->setVisible(!preview.changes.empty());
    m_changes->setVisible(!preview.changes.empty());
    m_problemsCaption->setVisible(!preview.problems.empty());
    m_problems->setVisible(!preview.problems.empty());
    resize(kPreferredSize);
}

// Expected after apply. It replaces the changes with the evaluations but adds to the problems, so
// calling it twice would list the failures twice.
void GradeTablePreviewDialog::showOutcome(const GradeTableOutcome& outcome)
{
    m_summary->setText(QString::fromStdString(outcomeSummary(outcome)));
    m_changes->clear();
    for (const GradeFileEvaluation& evaluation : outcome.evaluations) {
        // The first text heads the file's entry and the following ones are indented beneath it.
        const std::vector<std::string> texts = evaluationTexts(evaluation);
        for (std::size_t i = 0; i < texts.size(); ++i)
            m_changes->addItem((i == 0 ? QString() : QStringLiteral("    ")) + QString::fromStdString(texts[i]));
    }
    m_changesCaption->setText(QStringLiteral("Auswertung der geänderten Dateien:"));
    m_changesCaption->setVisible(!outcome.evaluations.empty());
    m_changes->setVisible(!outcome.evaluations.empty());
    // The preview's problems stay below the files left alone: they are what the user still has
    // to settle with the teachers.
    const QIcon warning = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    // Going backwards and inserting at row 0 keeps the order: failures A and B go in as B, then A,
    // and stand as A, B above the older problems.
    for (auto failure = outcome.failures.rbegin(); failure != outcome.failures.rend(); ++failure)
        m_problems->insertItem(0, new QListWidgetItem(warning, QString::fromStdString(*failure)));
    m_problemsCaption->setText(QStringLiteral("Nicht übernommen:"));
    // Counts the list, not the outcome, since problems from the preview may remain without a new
    // failure.
    m_problemsCaption->setVisible(m_problems->count() > 0);
    m_problems->setVisible(m_problems->count() > 0);
    // Hidden, so that the same import cannot be applied a second time.
    m_apply->hide();
    m_close->setText(QStringLiteral("Schließen"));
    m_close->setDefault(true);
    // The hidden button may have held the focus; now Enter closes the dialog.
    m_close->setFocus();
}
