/*
 * Runs the entry form of one student: the controls built from a dialog template, the sheet behind
 * them and the timer that evaluates it periodically. Data moves through exchange, which either
 * reads the controls into m_sheet or writes the sheet back to them together with the parts that
 * depend on it. Each tick of evaluate reads the controls, evaluates the sheet, rebuilds the
 * messages, frames and figures, and writes the sheet back. Code that changes m_sheet directly must
 * therefore write it to the controls before the next read, or the old entries come back. The
 * message the user picked is kept as text, because the list is emptied and refilled on every tick.
 */
#include "ui/ZensioView.h"

#include "core/AssumedPoints.h"
#include "core/GridControlStates.h"
#include "core/RuleMessageFocus.h"
#include "core/SetAllPoints.h"
#include "core/SheetEvaluation.h"
#include "core/SheetReset.h"
#include "core/SubjectCodes.h"
#include "core/UniformPlanTexts.h"
#include "print/LogoPicture.h"
#include "services/Settings.h"
#include "ui/BestChoiceCommand.h"
#include "ui/CourseSelectionCommand.h"
#include "ui/ExamAdmission.h"
#include "ui/ExamTargetsDialog.h"
#include "ui/FormControls.h"
#include "uikit/DialogBuilder.h"
#include "uikit/DialogTemplateParser.h"
#include "uikit/DropDownList.h"
#include "uikit/GreyedLook.h"
#include "uikit/ListBox.h"
#include "uikit/MarkLayer.h"
#include "uikit/MessageBoxService.h"
#include "uikit/WheelBlocker.h"

#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace
{

const QString kAttest = QStringLiteral("Attest");

const QString kResetQuestion = QStringLiteral("Wollen Sie wirklich alle Daten löschen?");
// The space and backspace after "ä" and "ü" stand as the program has always asked the question.
const QString kUnlockQuestion =
    QStringLiteral("Um Kurse abzuwä \bhlen, muss erst eine Genehmigung vom Schulleiter eingeholt werden!\n"
                   "Weiterhin ist eine Kontrolle bezü \bglich der abgewä \bhlten Kurse durch den Tutor notwendig!\n\n"
                   "Sollen die Kurse wirklich freigeschaltet werden?");
const QString kUnlockCaption = QStringLiteral("Freischalten von Kursen");
const QString kMandatoryTip = QStringLiteral("Pflichthalbjahr: muss eingebracht werden");

QColor toColour(FrameColour colour)
{
    // Without a default label a compiler can warn about a colour that is not handled; Black leaves
    // the switch and takes the return below it.
    switch (colour) {
    case FrameColour::Red:
        return {255, 0, 0};
    case FrameColour::Yellow:
        return {255, 255, 0};
    case FrameColour::Black:
        break;
    }
    return {0, 0, 0};
}

} // namespace

// The initialisers build on each other: the template comes first, then the controls made from it
// on m_page, then the zoom, results and exchange that are handed those controls. Members are
// initialised in the order of their declaration, so reordering them in the class can break this.
CZensioView::CZensioView(QWidget* parent)
    : QScrollArea(parent), m_page(new QWidget), m_template(DialogTemplateParser::load(kTemplateId)),
      m_controls(DialogBuilder::build(m_template, m_page)), m_zoom(m_template, *m_page, m_controls, *this),
      m_results(m_controls), m_exchange(m_controls, m_results),
      m_messageList(m_controls.control<ListBox>(form::kMessageList)), m_wheelBlocker(new WheelBlocker(this)),
      m_evaluationTimer(new QTimer(this)), m_editTimer(new QTimer(this)), m_examTargets(new ExamTargetsDialog(*this))
{
    setFrameShape(QFrame::NoFrame);
    // The scroll area is no Tab stop of its own: it shows whatever control has the focus.
    setFocusPolicy(Qt::NoFocus);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The scroll area takes ownership of the page here; until now it had no parent.
    setWidget(m_page);
    m_marks = new MarkLayer(m_page);
    m_results.followFormFont(m_page->font());
    m_wheelBlocker->installOn(this);
    auto* logo = control<QPushButton>(form::kLogoButton);
    // The logo only opens the web site; as a Tab stop it would swallow the digits meant for a cell.
    logo->setFocusPolicy(Qt::NoFocus);
    logo->setToolTip(QStringLiteral("Zensio im Internet: %1").arg(Settings().webSiteHost()));
    logo->setAccessibleName(QStringLiteral("Zensio im Internet"));
    auto* hint = control<QLabel>(form::kCourseHint);
    // Like a group box's title, the hint covers the frame line it stands on, below the grid and
    // clear of the column headings; its grey still reads at 4.5:1.
    hint->setAutoFillBackground(true);
    QPalette grey = hint->palette();
    grey.setColor(QPalette::WindowText, readableGrey(grey.color(QPalette::WindowText), grey.color(QPalette::Window)));
    hint->setPalette(grey);
    // A long message wraps in the narrow list rather than hiding its end behind a scroll bar.
    m_messageList->setWordWrap(true);
    m_messageList->setTextElideMode(Qt::ElideNone);
    m_messageList->setResizeMode(QListView::Adjust);
    m_messageList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Enter presses a focused button, as in a dialog, so the form works without a mouse.
    for (auto* button : m_page->findChildren<QPushButton*>())
        button->setAutoDefault(true);
    m_evaluationTimer->setObjectName(QStringLiteral("timer%1").arg(kEvaluationTimerId));
    // The timer only gets its period here. startEvaluation starts it and reset stops it, so a
    // blank form is not evaluated.
    m_evaluationTimer->setInterval(kEvaluationPeriodMs);
    m_courseSelection = std::make_unique<CourseSelectionCommand>(*this);
    m_bestChoice = std::make_unique<BestChoiceCommand>(*this);
    m_admission = std::make_unique<ExamAdmission>(*this);
    connectControls();
    // Comes last because a change of zoom reaches followZoom, which uses m_bestChoice and needs
    // the connection made in connectControls.
    m_zoom.restoreChosen();
}

// Defined where the command and admission classes are complete types, which a unique_ptr needs to
// delete them.
CZensioView::~CZensioView() = default;

void CZensioView::connectControls()
{
    connect(m_evaluationTimer, &QTimer::timeout, this, &CZensioView::evaluate);
    connect(control<QPushButton>(form::kCourseSelectionButton), &QPushButton::clicked, this,
            [this] { m_courseSelection->run(); });
    connect(control<QPushButton>(form::kAdmissionButton), &QPushButton::clicked, this, [this] { m_admission->run(); });
    connect(control<QPushButton>(form::kResetButton), &QPushButton::clicked, this, &CZensioView::askReset);
    connect(control<QPushButton>(form::kUnlockButton), &QPushButton::clicked, this, &CZensioView::askUnlockCourses);
    connect(control<QPushButton>(form::kExamTargetsButton), &QPushButton::clicked, m_examTargets,
            &ExamTargetsDialog::showForSheet);
    // A click on the message the form selected by itself is a choice too.
    connect(m_messageList, &QListWidget::itemSelectionChanged, this, &CZensioView::chooseMessage);
    // One click can reach chooseMessage more than once. That does no harm, as it reads the current
    // selection afresh and an unchanged explanation is not announced again.
    connect(m_messageList, &QListWidget::itemPressed, this, &CZensioView::chooseMessage);
    connect(m_messageList, &QListWidget::itemActivated, this, &CZensioView::chooseMessage);
    connect(&m_zoom, &FormZoom::zoomed, this, &CZensioView::followZoom);
    connectEdits();
}

void CZensioView::connectEdits()
{
    m_editTimer->setSingleShot(true);
    // A single shot of 0 ms fires when control returns to the event loop. Starting it again while
    // it is pending only restarts it, so three controls changed in one go give a single edited
    // signal, sent after they have finished their own handling.
    m_editTimer->setInterval(0);
    connect(m_editTimer, &QTimer::timeout, this, &CZensioView::edited);
    const auto noteEdit = [this] { m_editTimer->start(); };
    // textEdited is sent for the user's typing but not for setText, so the entries written by
    // exchange do not count as edits. The same holds for clicked on the check boxes.
    for (auto* edit : m_page->findChildren<QLineEdit*>())
        connect(edit, &QLineEdit::textEdited, this, noteEdit);
    // QPlainTextEdit has no signal for typing alone; textChanged also fires when the program
    // changes the text, so edited may follow without the user having done anything.
    for (auto* edit : m_page->findChildren<QPlainTextEdit*>())
        connect(edit, &QPlainTextEdit::textChanged, this, noteEdit);
    for (auto* list : m_page->findChildren<DropDownList*>())
        connect(list, &DropDownList::activated, this, noteEdit);
    for (auto* box : m_page->findChildren<QCheckBox*>())
        connect(box, &QCheckBox::clicked, this, noteEdit);
}

QSize CZensioView::sizeHint() const
{
    // The frame stands on both sides, so a frame width of 1 adds 2 to the width and 2 to the
    // height.
    return m_zoom.preferredPageSize() + QSize(2 * frameWidth(), 2 * frameWidth());
}

void CZensioView::resizeEvent(QResizeEvent* event)
{
    // The base class lays out the page and scroll bars for the new size first; the zoom then works
    // from the settled area.
    QScrollArea::resizeEvent(event);
    m_zoom.followArea();
}

void CZensioView::followZoom()
{
    m_results.followFormFont(m_page->font());
    m_bestChoice->followFormFont(m_page->font());
    // While the logo is still pending, the first exchange to the controls draws it at the zoom
    // valid by then, so there is nothing to rescale yet.
    if (!m_logoPending)
        showLogo();
    m_marks->update();
}

void CZensioView::exchange(Direction direction)
{
    // Reading stops here; the logo, the availability of the best choice and the course hint are
    // refreshed only when the sheet is written to the controls.
    if (direction == Direction::FromControls) {
        m_exchange.fromControls(m_sheet, m_selectedMessage);
        return;
    }
    if (m_logoPending)
        showLogo();
    // Selecting the first message is the form's doing, not the user's choice.
    const QSignalBlocker quiet(m_messageList);
    m_exchange.toControls(m_sheet, m_selectedMessage);
    m_bestChoice->refreshAvailability();
    showCourseChoiceHint();
}

void CZensioView::showCourseChoiceHint()
{
    // kNB in the first row marks a sheet whose courses are not chosen yet; restoreSheet relies on
    // the same sign.
    const bool chosen = m_sheet.row(0).code() != code::kNB;
    control<QPushButton>(form::kCourseSelectionButton)->setDefault(!chosen);
    control(form::kCourseHint)->setVisible(!chosen);
}

void CZensioView::showLogo()
{
    // Cleared before the picture is checked, so a missing logo is not looked for again on every
    // exchange.
    m_logoPending = false;
    auto* button = control<QPushButton>(form::kLogoButton);
    const QPixmap logo = QPixmap::fromImage(logoPicture());
    if (button == nullptr || logo.isNull())
        return;
    // The size follows the zoom: a factor of 1.5 gives 225 by 105. The picture is stretched to
    // exactly this size, and the button's icon size must match or the icon would be drawn smaller.
    const QSize size = QSize(150, 70) * m_zoom.factor();
    button->setIcon(QIcon(logo.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    button->setIconSize(size);
}

void CZensioView::reset()
{
    // Evaluation rests until startEvaluation is called again, so no tick fills the blank form with
    // messages.
    m_evaluationTimer->stop();
    resetSheet(m_sheet);
    m_admission->renewDialog();
    // A new student's form and report must not show the previous student's verdict.
    m_sheet.resultText.clear();
    m_results.clear();
    m_courseSelection->renewDialog();
    m_bestChoice->hideHint();
    m_messageList->clear();
    // With the choice emptied, showChosenMessage takes the marks off the form and announces the
    // empty explanation.
    m_chosenMessage.clear();
    showChosenMessage();
    // The frames belong to the previous student's evaluation.
    for (int r = 0; r < kGridRows; ++r) {
        for (int q = 0; q < 4; ++q)
            m_exchange.pointsList(r, q)->setFrameColour(QColor());
    }
    setAttestItems(AttestChange::Remove);
    applyGridControlStates(GridMode::Reset);
    // Runs after the sheet, the list entries and the control states are renewed, so the controls
    // receive the cleared values in their final state.
    exchange(Direction::ToControls);
    m_examTargets->refresh();
    control(form::kCourseSelectionButton)->setFocus(Qt::OtherFocusReason);
    emit edited();
}

bool CZensioView::setAllPoints(int n)
{
    // The leading colons call the free function; without them the member of the same name would
    // hide it and the call would not compile.
    if (::setAllPoints(m_sheet, n)) {
        exchange(Direction::ToControls);
        emit edited();
        return true;
    }
    showMessageBox(this, withoutUnderscores(QString::fromUtf8(kChooseCoursesFirstText)), QStringLiteral("Error"),
                   MessageIcon::Error);
    return false;
}

void CZensioView::askReset()
{
    if (!askQuestion(this, kResetQuestion))
        return;
    reset();
    exchange(Direction::ToControls);
}

void CZensioView::askUnlockCourses()
{
    if (!askQuestion(this, kUnlockQuestion, kUnlockCaption))
        return;
    // The flag must be in the sheet before the next call, because the control states are worked
    // out from the sheet.
    m_sheet.coursesUnlocked = 1;
    applyGridControlStates(GridMode::Reset);
}

void CZensioView::addRuleMessage(int number)
{
    // The text is the only link back to the rule: showChosenMessage and explainMessages pass it to
    // ruleMessageFromText, so its wording must stay one that function recognises.
    m_messageList->addEntry(QString::fromStdString(withoutUnderscores(storedRuleMessage(number))));
}

void CZensioView::applyGridControlStates(GridMode mode)
{
    const GridControlStates states = gridControlStates(m_sheet, mode);
    // Rows before kFirstCountedBoxRow are left out altogether, so neither their lists nor any
    // boxes are switched here.
    for (int r = kFirstCountedBoxRow; r < kGridRows; ++r) {
        for (int q = 0; q < 4; ++q) {
            const CellControlState& state = states[static_cast<std::size_t>(r)][static_cast<std::size_t>(q)];
            DropDownList* list = m_exchange.pointsList(r, q);
            QCheckBox* box = m_exchange.countedBox(r, q);
            list->setEnabled(state.listEnabled);
            list->setVisible(state.listVisible);
            box->setEnabled(state.boxEnabled);
            box->setVisible(state.boxVisible);
            // A box the user can still tick is not called mandatory. The empty text in the other
            // case removes a tip left from an earlier state.
            const bool mandatory = !state.boxEnabled && m_sheet.row(r).cell(q).mandatory() != 0;
            box->setToolTip(mandatory ? kMandatoryTip : QString());
        }
    }
}

void CZensioView::setAttestItems(AttestChange change)
{
    if (change == AttestChange::Remove) {
        // Goes through every row, since the sport course may have stood in a different one in the
        // sheet shown before.
        for (int r = 0; r < kGridRows; ++r) {
            for (int q = 0; q < 4; ++q)
                m_exchange.pointsList(r, q)->removeEntry(kAttest);
        }
        return;
    }
    const int sport = m_sheet.rowOf(code::kSport);
    // A sheet without a sport row inside the grid gets no such entry.
    if (sport < 0 || sport >= kGridRows)
        return;
    for (int q = 0; q < 4; ++q) {
        DropDownList* list = m_exchange.pointsList(sport, q);
        // Adding twice leaves one entry, so the call may be repeated.
        if (!list->hasEntry(kAttest))
            list->addEntry(kAttest);
    }
}

void CZensioView::startEvaluation()
{
    m_evaluationTimer->start();
}

ReportJob CZensioView::reportJob(const QString& title)
{
    // Reads the controls first, so the report holds entries typed since the last tick.
    exchange(Direction::FromControls);
    ReportJob job(m_sheet, title, QDate::currentDate(), logoPicture());
    // The form then shows the same figures as the report.
    m_results.showReportFigures(job.figures());
    return job;
}

void CZensioView::showLoadedSheet()
{
    showSheet();
    // A loaded sheet is announced as replaced, not as edited; restoreSheet shares showSheet but
    // ends with edited.
    emit sheetReplaced();
}

void CZensioView::showSheet()
{
    // Removing first clears the entry from a row that no longer holds sport. Both calls come
    // before the exchange, so the lists are complete when their values are written.
    setAttestItems(AttestChange::Remove);
    setAttestItems(AttestChange::Add);
    applyGridControlStates(GridMode::Selection);
    // Only starts the timer: the first evaluation follows one period later, after the sheet has
    // been written to the controls.
    startEvaluation();
    exchange(Direction::ToControls);
}

void CZensioView::restoreSheet(const CNotenblatt& sheet)
{
    // The passed sheet must not be m_sheet itself, because reset clears that one before the copy
    // is made.
    if (sheet.row(0).code() == code::kNB) {
        // Before the course selection: the form of a new student with these entries.
        reset();
        m_sheet = sheet;
        applyGridControlStates(GridMode::Reset);
        exchange(Direction::ToControls);
    } else {
        // evaluate renews the shown verdict only when it differs from resultText. The text
        // matching the form's current display is therefore kept; with the restored one, an equal
        // result at the next tick would leave the old verdict standing.
        const std::string verdict = m_sheet.resultText;
        m_sheet = sheet;
        m_sheet.resultText = verdict;
        showSheet();
    }
    emit edited();
}

void CZensioView::takeEntries()
{
    exchange(Direction::FromControls);
}

void CZensioView::resetForm()
{
    reset();
}

QWidget* CZensioView::dialogOwner()
{
    return window();
}

void CZensioView::evaluate()
{
    // Emptying and refilling the list would otherwise call chooseMessage and overwrite the user's
    // choice with whatever is selected in between.
    const QSignalBlocker quiet(m_messageList);
    m_messageList->clear();
    exchange(Direction::FromControls);
    const SheetEvaluation result = evaluateSheet(m_sheet);
    for (int number : result.raised)
        addRuleMessage(number);
    // Runs once the list is filled, as it attaches the explanations to the items.
    explainMessages();
    // A choice ends when its rule is no longer raised; the marks and explanation then go with it
    // in showChosenMessage below.
    if (!m_messageList->entries().contains(m_chosenMessage))
        m_chosenMessage.clear();
    // The user's choice survives the tick; without one the first message is selected as always.
    m_selectedMessage = m_chosenMessage;
    drawCellFrames(result);
    m_results.showGkCount(result.countedGk);
    m_bestChoice->showHint(m_sheet);
    // The verdict's control is touched only when the text changes, not on every tick.
    if (m_sheet.resultText != result.resultText()) {
        m_sheet.resultText = result.resultText();
        m_results.setVerdict(QString::fromUtf8(result.resultText()));
    }
    if (result.passed) {
        m_results.showReportFigures(result.figures);
    } else {
        // A failed result still shows its blocks, but the total and grade of an earlier pass must
        // not remain.
        m_results.showBlocks(result.figures);
        m_results.clearTotalAndGrade();
    }
    // In the middle of the course the verdict cannot be anything but failed; the line says what
    // the open semesters and exams must bring.
    m_results.showOpenCells(QString::fromStdString(openCellsLine(uniformPlan(m_sheet), defaultAssumedPoints(m_sheet))));
    // Also hands the list the message to select, so m_selectedMessage has to be settled before
    // this point.
    exchange(Direction::ToControls);
    showChosenMessage();
    emit evaluated();
}

void CZensioView::chooseMessage()
{
    m_chosenMessage = m_messageList->selectedText();
    showChosenMessage();
}

void CZensioView::showChosenMessage()
{
    RuleMessage message{};
    QString explanation;
    // No choice, or a text that belongs to no known rule, leaves the explanation empty and points
    // out nothing.
    if (!m_chosenMessage.isEmpty() && ruleMessageFromText(m_chosenMessage.toStdString(), message)) {
        const RuleMessageFocus focus = ruleMessageFocus(m_sheet, message);
        m_marks->setPointedOut(controlsOf(focus));
        explanation = QString::fromStdString(focus.explanation);
    } else {
        m_marks->setPointedOut({});
    }
    // evaluate comes through here on every tick, so the signal is limited to real changes.
    if (explanation != m_explanation) {
        m_explanation = explanation;
        emit explanationChanged(explanation);
    }
}

void CZensioView::explainMessages()
{
    for (int i = 0; i < m_messageList->count(); ++i) {
        QListWidgetItem* item = m_messageList->item(i);
        RuleMessage message{};
        // The explanation depends on the current sheet and the items are new on each tick, so the
        // tips are worked out again every time. Text that matches no rule gets none.
        if (ruleMessageFromText(item->text().toStdString(), message))
            item->setToolTip(QString::fromStdString(ruleMessageFocus(m_sheet, message).explanation));
    }
}

QList<QWidget*> CZensioView::controlsOf(const RuleMessageFocus& focus) const
{
    QList<QWidget*> controls;
    for (const SemesterCell& cell : focus.cells) {
        // Only cells inside the grid have a points list to point out; others are skipped.
        if (cell.row < kGridRows)
            controls.append(m_exchange.pointsList(cell.row, cell.q));
    }
    // Exam numbers start at 1 and the lists at 0, so exam 1 uses entry 0. A number beyond the
    // written lists adds nothing, as not every exam need have one.
    const auto written = [&](int i) {
        if (i <= static_cast<int>(form::kWrittenExamLists.size()))
            controls.append(control(form::kWrittenExamLists.at(static_cast<std::size_t>(i - 1))));
    };
    // There is no such check for the oral lists: each number passed in must have an entry here.
    const auto oral = [&](int i) {
        controls.append(control(form::kOralExamLists.at(static_cast<std::size_t>(i - 1))));
    };
    for (int i : focus.exams) {
        written(i);
        oral(i);
        // weightedExamFieldId takes the exam number itself, not the shifted index.
        controls.append(control(form::weightedExamFieldId(i)));
    }
    for (int i : focus.writtenEntries)
        written(i);
    for (int i : focus.oralEntries)
        oral(i);
    for (ResultField field : focus.fields)
        controls.append(control(form::resultFieldId(field)));
    return controls;
}

void CZensioView::drawCellFrames(const SheetEvaluation& result)
{
    // Every cell is coloured anew, so a red or yellow frame from the previous tick turns back to
    // black once its reason is gone.
    for (int r = 0; r < kGridRows; ++r) {
        for (int q = 0; q < 4; ++q) {
            const FrameColour colour = result.frames[static_cast<std::size_t>(r)][static_cast<std::size_t>(q)];
            m_exchange.pointsList(r, q)->setFrameColour(toColour(colour));
        }
    }
}
