#include "app/WindowStartup.h"

#include "app/ZensioApp.h"

#include <QApplication>

#include <iostream>
#include <string>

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
    if (!zensio.initInstance(files.empty() ? std::string() : files.front()))
        return 1;
    return QApplication::exec();
}
