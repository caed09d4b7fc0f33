#pragma once

#include <QObject>
#include <QString>
#include <QTranslator>

#include <memory>
#include <string>

class BackgroundVersionCheck;
class CMainFrame;

// The application's start-up of the window: German standard dialogs, the settings' names, the
// main window with its document and form, the services behind the window's commands, the
// version check in the background, and the file named on the command line.
class CZensioApp : public QObject
{
    Q_OBJECT
public:
    explicit CZensioApp(QObject* parent = nullptr);
    ~CZensioApp() override;

    // The settings' names and the program icon; needs the application object, not a window.
    static void initApplication();

    // Creates the window and fills it: a new document, or the named file, in the file system's
    // bytes as the command line gives it. False when the file cannot be opened; its message has
    // been shown then, and the program should end.
    bool initInstance(const std::string& file = {});
    CMainFrame* mainFrame() const { return m_frame.get(); }

    void showAbout();

private:
    void installTranslations();
    void connectServices();
    void openManual();
    void startVersionCheck();

    QTranslator m_qtTranslator;
    std::unique_ptr<CMainFrame> m_frame;
    std::unique_ptr<BackgroundVersionCheck> m_versionCheck;
};
