#pragma once

#include "core/GridControlStates.h"
#include "core/Notenblatt.h"
#include "print/ReportJob.h"
#include "ui/FormExchange.h"
#include "ui/FormZoom.h"
#include "ui/ResultDisplay.h"
#include "ui/SheetView.h"
#include "uikit/ControlMap.h"
#include "uikit/DialogTemplate.h"

#include <QScrollArea>
#include <QTimer>

#include <memory>

struct RuleMessageFocus;
struct SheetEvaluation;
class BestChoiceCommand;
class CourseSelectionCommand;
class DropDownList;
class ExamAdmission;
class ExamTargetsDialog;
class ListBox;
class MarkLayer;
class WheelBlocker;

// The main grade form (template 101): owns the sheet, shows it in its controls, and while
// the evaluation timer runs re-evaluates it every second.
class CZensioView : public QScrollArea, public SheetView
{
    Q_OBJECT
public:
    enum class Direction { ToControls, FromControls };
    enum class AttestChange { Remove, Add };

    static constexpr int kTemplateId = 101;
    static constexpr int kEvaluationTimerId = 8000;
    static constexpr int kEvaluationPeriodMs = 1000;

    explicit CZensioView(QWidget* parent = nullptr);
    ~CZensioView() override;

    CNotenblatt& sheet() override { return m_sheet; }
    const CNotenblatt& sheet() const { return m_sheet; }

    QWidget* control(int id) const { return m_controls.control(id); }
    template <class T> T* control(int id) const { return m_controls.control<T>(id); }
    const ControlMap& controls() const { return m_controls; }

    // The admission of button 1155 with its password dialog.
    ExamAdmission& admission() { return *m_admission; }

    // The form's data exchange between the sheet (and the selected message) and the controls.
    void exchange(Direction direction);

    // Clears the whole form for a new student; stops the evaluation.
    void reset();
    // Gives every offered cell and the exams n points (written 1 to 3, oral 4 and 5) and shows
    // them. Before a course selection it shows its error and changes nothing; the result says
    // which happened.
    bool setAllPoints(int n);

    // The command of button 1045 with the course-selection dialog; renewed by reset.
    CourseSelectionCommand& courseSelection() const { return *m_courseSelection; }
    // The window "Was fehlt noch?" of button 1170 and the Extras menu.
    ExamTargetsDialog& examTargets() const { return *m_examTargets; }
    // "Beste Wertung" of button 1163 and the menu, with its undo and the hint of each tick.
    BestChoiceCommand& bestChoice() const { return *m_bestChoice; }
    // Shows a rule message in the message list between two ticks.
    void addRuleMessage(int number);

    void applyGridControlStates(GridMode mode);
    void setAttestItems(AttestChange change);

    // Timer 8000: started (or restarted) by a load and a confirmed course selection, stopped
    // only by reset.
    void startEvaluation();
    bool isEvaluating() const { return m_evaluationTimer->isActive(); }
    // One tick of the evaluation cycle.
    void evaluate();

    // A print, preview or PDF job of the form as it stands: the entries are taken into the
    // sheet, and the values the report computes are written into the result fields 1002 to 1015,
    // 1017 and 1018, also for a sheet that has not passed; the next tick sets them by the verdict
    // again. title is the document's title.
    ReportJob reportJob(const QString& title);

    // What a load does to the form once the sheet holds the file: "Attest" items moved to the
    // Sport row, the grid in selection mode, the evaluation started, the sheet shown.
    void showLoadedSheet() override;

    // Shows a sheet of the undo history as it was: its grid, its entries, the evaluation running
    // once courses are chosen. The verdict stays until the next tick.
    void restoreSheet(const CNotenblatt& sheet);
    // A command changed the form's entries: the document and the undo history compare them now.
    void announceEdit() { emit edited(); }

    // The document's access to the form.
    void takeEntries() override;
    void resetForm() override;
    QWidget* dialogOwner() override;

    QSize sizeHint() const override;

    // The form's zoom, which the frame's zoom commands change.
    FormZoom& zoom() { return m_zoom; }

    // The layer that rings the focused control and marks the controls a message concerns.
    MarkLayer* marks() const { return m_marks; }
    // The message the user chose in the list; it stays chosen while it is raised.
    QString chosenMessage() const { return m_chosenMessage; }

signals:
    // Each tick ends here; the document compares the sheet with its saved state.
    void evaluated();
    // The user changed an entry; between ticks, or before any tick runs, the document compares too.
    void edited();
    // A load put a new sheet into the form: nothing before it can be undone.
    void sheetReplaced();
    // The sentence that explains the message the user chose, with its numbers; empty without one.
    void explanationChanged(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The loaded or restored sheet into the grid and the controls.
    void showSheet();
    // What grows with the form's font besides the controls' places.
    void followZoom();
    // The form's buttons and its timer, connected by number in one place.
    void connectControls();
    void connectEdits();
    void askReset();
    void askUnlockCourses();
    void showLogo();
    void drawCellFrames(const SheetEvaluation& result);
    void chooseMessage();
    // Marks what the chosen message concerns and explains it, from the sheet as it stands.
    void showChosenMessage();
    QList<QWidget*> controlsOf(const RuleMessageFocus& focus) const;
    void explainMessages();
    // Without a course selection the course button is the default and the grid says what comes first.
    void showCourseChoiceHint();

    CNotenblatt m_sheet;
    QString m_selectedMessage;
    QString m_chosenMessage;
    QString m_explanation;
    bool m_logoPending = true;

    QWidget* m_page;
    DialogTemplate m_template;
    ControlMap m_controls;
    FormZoom m_zoom;
    ResultDisplay m_results;
    FormExchange m_exchange;
    ListBox* m_messageList;
    WheelBlocker* m_wheelBlocker;
    MarkLayer* m_marks = nullptr;
    QTimer* m_evaluationTimer;
    // Gathers the edits of one event-loop pass into one edited signal, sent once the form is consistent.
    QTimer* m_editTimer;
    std::unique_ptr<ExamAdmission> m_admission;
    std::unique_ptr<CourseSelectionCommand> m_courseSelection;
    ExamTargetsDialog* m_examTargets;
    std::unique_ptr<BestChoiceCommand> m_bestChoice;
};
