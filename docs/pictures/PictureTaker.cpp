/*
 * Grabs pictures of live Qt widgets and saves them below one target directory. The widget and
 * screen paths check visibility, let pending events run through settle and hand the result to
 * takeImage, which does the writing. A modal dialog can block its caller, so a polling timer takes
 * that picture from inside the dialog's own event loop.
 */
#include "docs/pictures/PictureTaker.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace
{

constexpr int kPollMs = 20;
constexpr int kGiveUpMs = 10000;

} // namespace

PictureTaker::PictureTaker(const QDir& target) : m_target(target) {}

void PictureTaker::settle()
{
    // Handling one event can post another, such as a resize that leads to a repaint, so a single
    // pass might not be enough.
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

void PictureTaker::takeImage(const QString& name, const QImage& image)
{
    if (image.isNull()) {
        fail(name, QStringLiteral("the picture is empty"));
        return;
    }
    if (!image.save(m_target.filePath(name), "PNG"))
        fail(name, QStringLiteral("cannot write %1").arg(m_target.filePath(name)));
}

void PictureTaker::takeWidget(const QString& name, QWidget* widget)
{
    if (widget == nullptr || !widget->isVisible()) {
        fail(name, QStringLiteral("the window is not shown"));
        return;
    }
    settle();
    takeImage(name, widget->grab().toImage());
}

void PictureTaker::takeScreenArea(const QString& name, QWidget* widget, int extraHeight)
{
    if (widget == nullptr || !widget->isVisible() || widget->screen() == nullptr) {
        fail(name, QStringLiteral("the window is not shown"));
        return;
    }
    settle();
    // Only the bottom edge moves: an 800 by 600 window with extraHeight 200 gives an area of 800
    // by 800.
    const QRect area = widget->geometry().adjusted(0, 0, 0, extraHeight);
    takeImage(name, widget->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage());
}

void PictureTaker::takeModalDialog(const QString& name, const std::function<void()>& start)
{
    bool taken = false;
    int waited = 0;
    QTimer poll;
    poll.setInterval(kPollMs);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        waited += kPollMs;
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) {
            // Ticks are counted, not clock time: 500 ticks make exactly 10000, so the 501st stops
            // the polling.
            if (waited > kGiveUpMs)
                poll.stop();
            return;
        }
        // Must come before takeWidget, whose settle runs events and could fire this timer again in
        // the middle of the picture.
        poll.stop();
        takeWidget(name, dialog);
        // Set even when takeWidget recorded a failure, so that the same name is not reported a
        // second time below.
        taken = true;
        dialog->reject();
    });
    poll.start();
    start();
    poll.stop();
    if (!taken)
        fail(name, QStringLiteral("no dialog opened"));
}

void PictureTaker::fail(const QString& name, const QString& why)
{
    m_failures.append(QStringLiteral("%1: %2").arg(name, why));
}
