#include "ZensioView.h"

#include "CourseSelectionCommand.h"
#include "DialogBuilder.h"
#include "DialogTemplateParser.h"
#include "DropDownList.h"
#include "ExamAdmission.h"
#include "FormControls.h"
#include "ListBox.h"
#include "LogoPicture.h"
#include "MessageBoxService.h"
#include "WheelBlocker.h"

#include "CellFrames.h"
#include "Evaluation.h"
#include "RuleChecks.h"
#include "SetAllPoints.h"
#include "SheetReset.h"
#include "SubjectCodes.h"

#include <QCheckBox>
#include <QDate>
#include <QPushButton>

namespace
{

constexpr int kRequiredGk = 24;
const QString kAttest = QStringLiteral("Attest");

const QString kResetQuestion = QStringLiteral("Wollen Sie wirklich alle Daten löschen?");
const QString kUnlockQuestion =
    QStringLiteral("Um Kurse abzuwä \bhlen, muss erst eine Genehmigung vom Schulleiter eingeholt werden!\n"
                   "Weiterhin ist eine Kontrolle bezü \bglich der abgewä \bhlten Kurse durch den Tutor notwendig!\n\n"
                   "Sollen die Kurse wirklich freigeschaltet werden?");
const QString kUnlockCaption = QStringLiteral("Freischalten von Kursen");

QColor toColour(FrameColour colour)
{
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

void showAndEnable(QWidget* widget)
{
    widget->setEnabled(true);
    widget->setVisible(true);
}

} // namespace

CZensioView::CZensioView(QWidget* parent)
    : QScrollArea(parent), m_page(new QWidget),
      m_controls(DialogBuilder::build(DialogTemplateParser::load(kTemplateId), m_page)), m_results(m_controls),
      m_exchange(m_controls, m_results), m_messageList(m_controls.control<ListBox>(form::kMessageList)),
      m_wheelBlocker(new WheelBlocker(this)), m_evaluationTimer(new QTimer(this))
{
    setFrameShape(QFrame::NoFrame);
    setWidget(m_page);
    m_wheelBlocker->installOn(this);
    m_evaluationTimer->setObjectName(QStringLiteral("timer%1").arg(kEvaluationTimerId));
    m_evaluationTimer->setInterval(kEvaluationPeriodMs);
    m_courseSelection = std::make_unique<CourseSelectionCommand>(*this);
    connectControls();
    m_admission = std::make_unique<ExamAdmission>(*this);
}

CZensioView::~CZensioView() = default;

void CZensioView::connectControls()
{
    connect(m_evaluationTimer, &QTimer::timeout, this, &CZensioView::evaluate);
    connect(control<QPushButton>(form::kCourseSelectionButton), &QPushButton::clicked, this,
            [this] { m_courseSelection->run(); });
    connect(control<QPushButton>(form::kResetButton), &QPushButton::clicked, this, &CZensioView::askReset);
    connect(control<QPushButton>(form::kUnlockButton), &QPushButton::clicked, this, &CZensioView::askUnlockCourses);
}

QSize CZensioView::sizeHint() const
{
    return m_page->size() + QSize(2 * frameWidth(), 2 * frameWidth());
}

void CZensioView::exchange(Direction direction)
{
    if (direction == Direction::FromControls) {
        m_exchange.fromControls(m_sheet, m_selectedMessage);
        return;
    }
    if (m_logoPending)
        showLogo();
    m_exchange.toControls(m_sheet, m_selectedMessage);
}

void CZensioView::showLogo()
{
    m_logoPending = false;
    auto* button = control<QPushButton>(form::kLogoButton);
    const QPixmap logo = QPixmap::fromImage(logoPicture());
    if (button == nullptr || logo.isNull())
        return;
    const QSize size(150, 70);
    button->setIcon(QIcon(logo.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    button->setIconSize(size);
}

void CZensioView::reset()
{
    m_evaluationTimer->stop();
    resetSheet(m_sheet);
    m_admission->renewDialog();
    // A new student's form and report must not show the previous student's verdict.
    m_sheet.resultText.clear();
    m_results.clear();
    m_courseSelection->renewDialog();
    m_messageList->clear();
    m_ruleMessages.clear();
    setAttestItems(AttestChange::Remove);
    applyGridControlStates(GridMode::Reset);
    exchange(Direction::ToControls);
}

bool CZensioView::setAllPoints(int n)
{
    if (::setAllPoints(m_sheet, n))
        return true;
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
    m_sheet.coursesUnlocked = 1;
    applyGridControlStates(GridMode::Reset);
}

void CZensioView::addRuleMessage(int number)
{
    m_ruleMessages.addRuleMessage(number);
    m_messageList->addEntry(QString::fromStdString(withoutUnderscores(storedRuleMessage(number))));
}

void CZensioView::applyGridControlStates(GridMode mode)
{
    for (int r = 4; r < form::kGridRows; ++r) {
        for (int q = 0; q < 4; ++q) {
            showAndEnable(m_exchange.pointsList(r, q));
            showAndEnable(m_exchange.countedBox(r, q));
        }
    }
    if (mode == GridMode::Reset) {
        for (int r = 4; r < form::kGridRows; ++r) {
            for (int q = 0; q < 4; ++q)
                m_exchange.countedBox(r, q)->setVisible(false);
        }
        return;
    }

    const CFach& fifth = m_sheet.row(4);
    const std::string& fifthCode = fifth.code();
    auto disableBoxes = [this](std::initializer_list<int> semesters) {
        for (int q : semesters)
            m_exchange.countedBox(4, q)->setEnabled(false);
    };
    if (fifth.examForm() != examform::kBLL) {
        disableBoxes({0, 1, 2, 3});
    } else if (fifthCode == m_sheet.row(0).code() || fifthCode == m_sheet.row(1).code()) {
        for (int q = 0; q < 4; ++q)
            m_exchange.pointsList(4, q)->setEnabled(false);
        disableBoxes({0, 1, 2, 3});
    } else if (fifthCode == "Phy" || fifthCode == "Deu" || fifthCode == "Eng" || fifthCode == "Mat" ||
               fifthCode == "Bio") {
        disableBoxes({0, 1, 2, 3});
    } else if (fifthCode == "Ge") {
        disableBoxes({2, 3});
    }

    for (int r = 5; r < form::kGridRows; ++r) {
        for (int q = 0; q < 4; ++q) {
            const CHalbjahr& cell = m_sheet.row(r).cell(q);
            if (cell.offered() == 0) {
                m_exchange.pointsList(r, q)->setVisible(false);
                m_exchange.countedBox(r, q)->setVisible(false);
            } else if (cell.mandatory() != 0) {
                m_exchange.countedBox(r, q)->setEnabled(false);
            }
        }
    }
}

void CZensioView::setAttestItems(AttestChange change)
{
    if (change == AttestChange::Remove) {
        for (int r = 0; r < form::kGridRows; ++r) {
            for (int q = 0; q < 4; ++q)
                m_exchange.pointsList(r, q)->removeEntry(kAttest);
        }
        return;
    }
    const int sport = m_sheet.rowOf(code::kSport);
    if (sport < 0 || sport >= form::kGridRows)
        return;
    for (int q = 0; q < 4; ++q) {
        DropDownList* list = m_exchange.pointsList(sport, q);
        if (!list->hasEntry(kAttest))
            list->addEntry(kAttest);
    }
}

void CZensioView::startEvaluation()
{
    m_evaluationTimer->start();
}

CReportJob CZensioView::reportJob(const QString& title)
{
    exchange(Direction::FromControls);
    CReportJob job(m_sheet, title, QDate::currentDate(), logoPicture());
    m_results.showReportFigures(job.figures());
    return job;
}

void CZensioView::showLoadedSheet()
{
    setAttestItems(AttestChange::Remove);
    setAttestItems(AttestChange::Add);
    applyGridControlStates(GridMode::Selection);
    startEvaluation();
    exchange(Direction::ToControls);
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
    m_messageList->clear();
    m_ruleMessages.clear();
    exchange(Direction::FromControls);
    runRuleChecks(m_sheet, m_ruleMessages);
    fillMessageList();
    drawCellFrames();
    const int counted = countCountedGk(m_sheet);
    m_results.showGkCount(counted);
    if (counted < kRequiredGk || m_ruleMessages.messageAdded()) {
        if (m_sheet.resultText != kFailedText) {
            m_sheet.resultText = kFailedText;
            m_results.setVerdict(QString::fromUtf8(kFailedText));
        }
        m_results.showLkBlock(m_sheet);
        m_results.showGkBlockSum(m_sheet);
        m_results.showExamBlock(m_sheet);
        m_results.clearTotalAndGrade();
    } else {
        if (m_sheet.resultText != kPassedText) {
            m_sheet.resultText = kPassedText;
            m_results.setVerdict(QString::fromUtf8(kPassedText));
        }
        m_results.showTotalAndGrade(m_sheet);
    }
    exchange(Direction::ToControls);
    emit evaluated();
}

void CZensioView::fillMessageList()
{
    for (int number : m_ruleMessages.numbers())
        m_messageList->addEntry(QString::fromStdString(withoutUnderscores(storedRuleMessage(number))));
}

void CZensioView::drawCellFrames()
{
    for (int r = 0; r < form::kGridRows; ++r) {
        for (int q = 0; q < 4; ++q)
            m_exchange.pointsList(r, q)->setFrameColour(toColour(cellFrameColour(m_sheet, r, q)));
    }
}
