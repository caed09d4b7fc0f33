#include "DropDownDriver.h"

#include "DropDownList.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QTest>

void pickEntry(DropDownList* list, const QString& entry)
{
    QVERIFY(list != nullptr);
    const int index = list->findText(entry, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY2(index >= 0, qPrintable(QStringLiteral("no entry \"%1\" in %2").arg(entry, entriesOf(list).join(u','))));
    list->showPopup();
    QAbstractItemView* view = list->view();
    view->setCurrentIndex(list->model()->index(index, list->modelColumn()));
    QTest::keyClick(view, Qt::Key_Return);
    QCoreApplication::processEvents();
}

void openAndCloseList(DropDownList* list)
{
    list->showPopup();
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
