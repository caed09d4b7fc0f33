#pragma once

#include <QDir>
#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// Takes the manual's pictures of real windows on the offscreen platform and writes them as PNG
// files. Every failure is collected, so that one run names every picture that could not be made.
class PictureTaker
{
public:
    explicit PictureTaker(const QDir& target);

    // The window as it draws itself, without the window manager's frame.
    void takeWidget(const QString& name, QWidget* widget);
    // Whatever the screen shows in the widget's area and below it, open lists included.
    void takeScreenArea(const QString& name, QWidget* widget, int extraHeight);
    void takeImage(const QString& name, const QImage& image);

    // Runs start, which opens a modal dialog, takes the dialog's picture once it shows and closes
    // it; a dialog that never shows is a failure.
    void takeModalDialog(const QString& name, const std::function<void()>& start);

    void fail(const QString& name, const QString& why);
    const QStringList& failures() const { return m_failures; }

    // Lets queued events, layouts and paints happen.
    static void settle();

private:
    QDir m_target;
    QStringList m_failures;
};
