/*
 * Works a drop-down list through its popup and real key events, so its owner sees what a user
 * would cause. The functions that press keys process pending events before returning; openList()
 * does not.
 */
#include "tests/ui/support/DropDownDriver.h"

#include "uikit/DropDownList.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QTest>

namespace
{

// Kept so that every other message still reaches the handler that was active before.
QtMessageHandler s_previousHandler = nullptr;

// The offscreen platform warns that it cannot raise a popup or grab the keyboard for it; the
// lists work all the same, and the noise would hide the warnings that matter.
void dropPopupNoise(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && (message == QLatin1String("This plugin does not support raise()") ||
                                 message == QLatin1String("This plugin does not support grabbing the keyboard")))
        return;
    if (s_previousHandler != nullptr)
        s_previousHandler(type, context, message);
}

} // namespace

void openList(DropDownList* list)
{
    // Installs the filter once. A second installation would store the filter as its own
    // predecessor, and passing on a message would recurse without end.
    static const bool installed = [] {
        s_previousHandler = qInstallMessageHandler(dropPopupNoise);
        return true;
    }();
    Q_UNUSED(installed);
    list->showPopup();
}

void pickEntry(DropDownList* list, const QString& entry)
{
    QVERIFY(list != nullptr);
    // An exact match, so "1" does not find "10".
    const int index = list->findText(entry, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY2(index >= 0, qPrintable(QStringLiteral("no entry \"%1\" in %2").arg(entry, entriesOf(list).join(u','))));
    openList(list);
    QAbstractItemView* view = list->view();
    // This only marks the entry in the popup; the Return key makes the choice.
    view->setCurrentIndex(list->model()->index(index, list->modelColumn()));
    QTest::keyClick(view, Qt::Key_Return);
    QCoreApplication::processEvents();
}

void closeList(DropDownList* list)
{
    QTest::keyClick(list->view(), Qt::Key_Escape);
    QCoreApplication::processEvents();
}

void stepWithKeys(DropDownList* list, int steps)
{
    for (int i = 0; i < steps; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    QCoreApplication::processEvents();
}

QStringList entriesOf(const DropDownList* list)
{
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries.append(list->itemText(i));
    return entries;
}
