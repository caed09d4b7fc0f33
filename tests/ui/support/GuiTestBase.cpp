#include "GuiTestBase.h"

#include "DropDownList.h"
#include "FormControls.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTest>

bool GuiTestBase::triggerCommand(int command)
{
    QAction* target = action(command);
    if (target == nullptr || !target->isEnabled())
        return false;
    target->trigger();
    return true;
}

void GuiTestBase::loadSheet(const CNotenblatt& sheet)
{
    view()->sheet() = sheet;
    view()->showLoadedSheet();
}

void GuiTestBase::tick()
{
    view()->evaluate();
}

void GuiTestBase::choose(int listId, const QString& entry)
{
    auto* list = control<DropDownList>(listId);
    QVERIFY2(list != nullptr, qPrintable(QStringLiteral("no list %1").arg(listId)));
    const int index = list->findText(entry, Qt::MatchExactly);
    QVERIFY2(index >= 0, qPrintable(QStringLiteral("list %1 has no entry \"%2\"").arg(listId).arg(entry)));
    list->setCurrentIndex(index);
}

void GuiTestBase::choosePoints(int row, int q, const QString& entry)
{
    choose(form::pointsListId(row, q), entry);
}

void GuiTestBase::setCounted(int row, int q, bool counted)
{
    auto* box = control<QCheckBox>(form::countedBoxId(row, q));
    QVERIFY(box != nullptr);
    box->setChecked(counted);
}

QString GuiTestBase::fieldText(int id) const
{
    if (auto* edit = control<QLineEdit>(id))
        return edit->text();
    if (auto* label = control<QLabel>(id))
        return label->text();
    return QStringLiteral("<no field %1>").arg(id);
}

void GuiTestBase::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    m_frame = std::make_unique<CMainFrame>();
    m_frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_frame.get()));
}

void GuiTestBase::init()
{
    view()->reset();
    m_messageBoxes.clear();
}

void GuiTestBase::cleanup()
{
    QCOMPARE(m_messageBoxes.unusedAnswers(), 0);
}

void GuiTestBase::cleanupTestCase()
{
    m_frame.reset();
}
