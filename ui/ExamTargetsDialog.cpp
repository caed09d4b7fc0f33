#include "ui/ExamTargetsDialog.h"

#include "core/AssumedPoints.h"
#include "core/ExamTargets.h"
#include "core/UniformPlanTexts.h"
#include "ui/ZensioView.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace
{

constexpr int kVisibleRows = 8;
constexpr int kWidth = 520;
// Between the window and the frame it stands beside.
constexpr int kGap = 8;

const char* const kNothingYet = "Sobald die Prüfungsfächer gewählt sind oder eine Notendatei geladen ist, steht "
                                "hier, was noch fehlt.";

QString joined(const std::vector<std::string>& lines)
{
    QStringList shown;
    for (const std::string& line : lines)
        shown.append(QString::fromStdString(line));
    return shown.join(QLatin1Char('\n'));
}

QLabel* wrappingLabel(const QString& objectName)
{
    auto* label = new QLabel;
    label->setObjectName(objectName);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QTableWidgetItem* cell(const std::string& text)
{
    auto* item = new QTableWidgetItem(QString::fromStdString(text));
    item->setFlags(Qt::ItemIsEnabled);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

} // namespace

ExamTargetsDialog::ExamTargetsDialog(CZensioView& view)
    : QDialog(&view), m_view(view), m_lead(wrappingLabel(QStringLiteral("targetLead"))),
      m_table(new QTableWidget(0, 2)), m_notes(wrappingLabel(QStringLiteral("targetNotes")))
{
    setObjectName(QStringLiteral("examTargetsDialog"));
    setWindowTitle(QStringLiteral("Was fehlt noch?"));
    setModal(false);

    m_table->setObjectName(QStringLiteral("targetTable"));
    m_table->setHorizontalHeaderLabels({QString::fromUtf8(kTargetGradeHeader), QString::fromUtf8(kTargetPointsHeader)});
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    // A line of text a row keeps the table compact.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setFixedHeight(m_table->horizontalHeader()->sizeHint().height() +
                            kVisibleRows * m_table->verticalHeader()->defaultSectionSize() + 2 * m_table->frameWidth());

    auto* close = new QPushButton(QStringLiteral("Schließen"));
    close->setObjectName(QStringLiteral("targetClose"));
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_lead);
    layout->addWidget(m_table);
    layout->addWidget(m_notes);
    layout->addLayout(buttons);
    setFixedWidth(kWidth);

    connect(&m_view, &CZensioView::evaluated, this, &ExamTargetsDialog::refresh);
}

void ExamTargetsDialog::showForSheet()
{
    if (!isVisible())
        placeBesideTheFrame();
    show();
    refresh();
    raise();
    activateWindow();
}

void ExamTargetsDialog::placeBesideTheFrame()
{
    // Right of the frame where the screen has room, else over the frame's right part: either way
    // the grade entry and the exams stay in sight.
    const QRect frame = m_view.window()->frameGeometry();
    const QScreen* screen = m_view.window()->screen();
    if (screen == nullptr)
        return;
    const QRect available = screen->availableGeometry();
    int x = frame.right() + kGap;
    if (x + kWidth > available.right())
        x = std::max(available.left(), available.right() - kWidth - kGap);
    // Level with the frame's content: a window manager that adds the title bar above the given
    // place still keeps it on the screen.
    move(x, std::max(available.top(), m_view.window()->geometry().top()));
}

void ExamTargetsDialog::refresh()
{
    if (!isVisible())
        return;
    if (!m_view.isEvaluating()) {
        ExamTargetTexts nothingYet;
        nothingYet.lead.emplace_back(kNothingYet);
        showTexts(nothingYet);
        return;
    }
    const CNotenblatt& sheet = m_view.sheet();
    // While semesters wait for grades no exam result alone can pass the sheet: the plan answers.
    if (hasOpenSemesters(sheet))
        showTexts(planTargetTexts(uniformPlan(sheet)));
    else
        showTexts(examTargetTexts(examTargets(sheet), sheet));
}

void ExamTargetsDialog::showTexts(const ExamTargetTexts& texts)
{
    if (texts == m_shown)
        return;
    m_shown = texts;
    m_lead->setText(joined(texts.lead));
    m_notes->setText(joined(texts.notes));
    m_notes->setVisible(!texts.notes.empty());
    m_table->horizontalHeaderItem(1)->setText(QString::fromStdString(texts.pointsHeader));
    m_table->setRowCount(static_cast<int>(texts.rows.size()));
    for (int r = 0; r < m_table->rowCount(); ++r) {
        const ExamTargetRow& row = texts.rows[static_cast<std::size_t>(r)];
        m_table->setItem(r, 0, cell(row.grade));
        m_table->setItem(r, 1, cell(row.points));
    }
    m_table->setVisible(!texts.rows.empty());
    // The wrapped lines' height at the window's own width; adjustSize would take the labels'
    // narrower preferred width and leave gaps.
    layout()->activate();
    resize(kWidth, heightForWidth(kWidth));
}
