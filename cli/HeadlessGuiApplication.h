#pragma once

#include <QGuiApplication>

#include <memory>

// The application object of the commands that draw without a window: fonts and printers need a
// QGuiApplication, but not a display. It runs on the offscreen platform unless QT_QPA_PLATFORM
// names another, so it works with DISPLAY unset and never opens a connection to a display.
// The program's own arguments are not handed to Qt, so no file name is read as a Qt option.
class HeadlessGuiApplication
{
public:
    HeadlessGuiApplication();
    ~HeadlessGuiApplication();

    HeadlessGuiApplication(const HeadlessGuiApplication&) = delete;
    HeadlessGuiApplication& operator=(const HeadlessGuiApplication&) = delete;

private:
    std::unique_ptr<QGuiApplication> m_application;
};
