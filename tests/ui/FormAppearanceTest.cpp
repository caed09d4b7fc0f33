#include "core/SheetEvaluation.h"
#include "services/Settings.h"
#include "tests/support/SheetFixtures.h"
#include "tests/ui/support/GuiTestBase.h"
#include "ui/Commands.h"
#include "ui/FormControls.h"
#include "uikit/DialogBuilder.h"
#include "uikit/DialogTemplateParser.h"
#include "uikit/DropDownList.h"
#include "uikit/ListBox.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>

#include <cmath>

// How the form shows itself: the focus ring on every control that Tab reaches, the result fields
// as read-only fields outside the Tab order, the verdict, and frames that read on the form.
class FormAppearanceTest : public GuiTestBase
{
    Q_OBJECT
private slots:
    void resultFieldsLookReadOnlyAndTabPassesThem();
    void verdictIsBoldLargeAndKeepsItsColours();

private:
    // Tabs once around the form from the name field; the controls in the order they took the focus.
    QList<QWidget*> tabAround();
    // The form as shown, with the marks that lie over it.
    QImage page() const { return view()->viewport()->grab(view()->widget()->geometry()).toImage(); }
};

QList<QWidget*> FormAppearanceTest::tabAround()
{
    frame()->activateWindow();
    if (!QTest::qWaitForWindowActive(frame()))
        return {};
    QWidget* start = control<QLineEdit>(form::kStudentName);
    start->setFocus(Qt::TabFocusReason);
    QList<QWidget*> reached{start};
    for (int step = 0; step < 500; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        if (now == start || now == nullptr)
            break;
        reached.append(now);
    }
    return reached;
}

void FormAppearanceTest::resultFieldsLookReadOnlyAndTabPassesThem()
{
    loadSheet(passingSheet());
    tick();
    const QList<QWidget*> reached = tabAround();
    QVERIFY(reached.size() > 60);
    for (int id = form::kFirstResultField; id <= form::kLastResultField; ++id) {
        auto* field = control<QLineEdit>(id);
        QVERIFY2(field->isReadOnly(), qPrintable(QString::number(id)));
        QVERIFY2(!reached.contains(field), qPrintable(QString::number(id)));
        QCOMPARE(field->palette().color(QPalette::Base), field->palette().color(QPalette::Window));
    }
    // A red figure keeps the read-only background.
    setCounted(passing::kReli, 1, false);
    tick();
    auto* count = control<QLineEdit>(form::kGkCountField);
    QCOMPARE(count->palette().color(QPalette::Text), QColor(255, 0, 0));
    QCOMPARE(count->palette().color(QPalette::Base), count->palette().color(QPalette::Window));
    // The name is editable and keeps the usual white field.
    auto* name = control<QLineEdit>(form::kStudentName);
    QVERIFY(name->palette().color(QPalette::Base) != name->palette().color(QPalette::Window));
}

void FormAppearanceTest::verdictIsBoldLargeAndKeepsItsColours()
{
    loadSheet(passingSheet());
    tick();
    auto* verdict = control<QLabel>(form::kResultText);
    QCOMPARE(verdict->text(), QString::fromUtf8(kPassedText));
    QVERIFY(verdict->font().bold());
    QVERIFY(verdict->font().pointSizeF() >= 1.4 * view()->widget()->font().pointSizeF());
    QVERIFY(verdict->palette().color(QPalette::WindowText) != QColor(255, 0, 0));
    // The longer verdict fits whole.
    const QRect needed = verdict->fontMetrics().boundingRect(QString::fromUtf8(kFailedText));
    QVERIFY(needed.width() <= verdict->width());
    QVERIFY(verdict->fontMetrics().height() <= verdict->height());

    setCounted(passing::kReli, 1, false);
    tick();
    QCOMPARE(verdict->text(), QString::fromUtf8(kFailedText));
    QCOMPARE(verdict->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QVERIFY(verdict->font().bold());
}

QTEST_MAIN(FormAppearanceTest)
#include "FormAppearanceTest.moc"
