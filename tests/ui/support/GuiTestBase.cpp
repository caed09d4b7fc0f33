/*
 * Runs the whole program inside a test class and gives tests short ways to load sheets and set
 * controls. The application starts once in initTestCase() and ends in cleanupTestCase(); init()
 * and cleanup() surround each test.
 */
#include "tests/ui/support/GuiTestBase.h"

#include "file/GradeFile.h"
#include "services/Settings.h"
#include "ui/FormControls.h"
#include "uikit/DropDownList.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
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
    // The sheet must be in place before the view is told to show it.
    view()->sheet() = sheet;
    view()->showLoadedSheet();
}

QString GuiTestBase::writeGradeFile(const QString& name, const CNotenblatt& sheet)
{
    const std::string bytes = storeGradeFile(sheet);
    return writeBytes(name, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

QString GuiTestBase::writeBytes(const QString& name, const QByteArray& bytes)
{
    const QString path = m_folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void GuiTestBase::tick()
{
    // Evaluates at once, without waiting for the timer.
    view()->evaluate();
}

void GuiTestBase::choose(int listId, const QString& entry)
{
    auto* list = control<DropDownList>(listId);
    // A failed check leaves only this helper; the calling test goes on, already marked as failed.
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
    // A text no test expects, so a wrong id shows up in the failure message.
    return QStringLiteral("<no field %1>").arg(id);
}

void GuiTestBase::initTestCase()
{
    // Must come before the program starts, so that standard paths already lead to test locations.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_folder.isValid());
    m_app = std::make_unique<CZensioApp>();
    QVERIFY(m_app->initInstance());
    QVERIFY(QTest::qWaitForWindowExposed(frame()));
}

void GuiTestBase::init()
{
    Settings().resetToDefaults();
    document()->newDocument();
    m_messageBoxes.clear();
    m_fileDialogs.clear();
}

void GuiTestBase::cleanup()
{
    // An answer left over means that an expected question was never asked.
    QCOMPARE(m_messageBoxes.unusedAnswers(), 0);
    QCOMPARE(m_fileDialogs.unusedNames(), 0);
}

void GuiTestBase::cleanupTestCase()
{
    // Nothing may ask to be saved while the window goes.
    document()->newDocument();
    m_app.reset();
}
