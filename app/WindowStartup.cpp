#include "app/WindowStartup.h"

#include "app/ZensioApp.h"

#include <QApplication>
#include <QString>

#include <iostream>

namespace
{

// Qt would abort with a long message of its own when no display can be reached.
bool displayReachable()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

int runWindow(int& argc, char** argv, const std::vector<std::string>& files)
{
    if (!displayReachable()) {
        std::cerr << "zensio: kein Bildschirm gefunden (DISPLAY ist nicht gesetzt); ohne Fenster wertet "
                     "\"zensio --evaluate DATEI\" Notendateien aus.\n";
        return 1;
    }
    QApplication application(argc, argv);
    CZensioApp zensio;
    const QString file = files.empty() ? QString() : QString::fromLocal8Bit(files.front().c_str());
    if (!zensio.initInstance(file))
        return 1;
    return QApplication::exec();
}
