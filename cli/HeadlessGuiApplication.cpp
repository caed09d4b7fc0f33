#include "cli/HeadlessGuiApplication.h"

namespace
{

// Qt keeps a reference to argc and argv for the application's whole life.
int s_argc = 1;
char s_name[] = "zensio";
char* s_argv[] = {s_name, nullptr};

} // namespace

HeadlessGuiApplication::HeadlessGuiApplication()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    m_application = std::make_unique<QGuiApplication>(s_argc, s_argv);
}

HeadlessGuiApplication::~HeadlessGuiApplication() = default;
