#include "app/ZensioApp.h"

#include "app/AboutDlg.h"
#include "services/BackgroundVersionCheck.h"
#include "services/ExternalDocuments.h"
#include "services/Settings.h"
#include "ui/Commands.h"
#include "ui/CourseSelectionCommand.h"
#include "ui/FormControls.h"
#include "ui/MainFrame.h"
#include "ui/ServiceMessageBox.h"
#include "ui/ZensioDoc.h"
#include "ui/ZensioView.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QPushButton>

CZensioApp::CZensioApp(QObject* parent) : QObject(parent) {}

CZensioApp::~CZensioApp()
{
    if (m_versionCheck)
        CourseSelectionCommand::setVersionQuery({});
    QCoreApplication::removeTranslator(&m_qtTranslator);
}

void CZensioApp::initApplication()
{
    QCoreApplication::setOrganizationName(Settings::organisationName());
    QCoreApplication::setApplicationName(Settings::applicationName());
    // Under Wayland the window is matched to its .desktop entry, and so to its name and icon, by this.
    QGuiApplication::setDesktopFileName(QStringLiteral(ZENSIO_APP_ID));
    QIcon icon;
    icon.addFile(QStringLiteral(":/images/zensio-48.png"));
    icon.addFile(QStringLiteral(":/images/zensio-256.png"));
    QApplication::setWindowIcon(icon);
}

void CZensioApp::installTranslations()
{
    // The program speaks German whatever the desktop's language, its standard dialogs included.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    if (m_qtTranslator.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_qtTranslator);
}

bool CZensioApp::initInstance(const std::string& file)
{
    initApplication();
    installTranslations();
    m_frame = std::make_unique<CMainFrame>();
    connectServices();
    startVersionCheck();
    CZensioDoc* document = m_frame->document();
    if (file.empty())
        document->newDocument();
    else if (!document->openNativeDocument(file))
        return false;
    m_frame->show();
    return true;
}

void CZensioApp::connectServices()
{
    m_frame->setCommandHandler(command::kAppAbout, [this] { showAbout(); });
    m_frame->setCommandHandler(command::kManual, [this] { openManual(); });
    auto* logo = m_frame->view()->control<QPushButton>(form::kLogoButton);
    connect(logo, &QPushButton::clicked, this, [] { ExternalDocuments::openWebSite(); });
}

// Started before the window shows, so that its answer is usually there when the course selection
// is asked for; the course selection never waits for it.
void CZensioApp::startVersionCheck()
{
    m_versionCheck = std::make_unique<BackgroundVersionCheck>(VersionCheck());
    CourseSelectionCommand::setVersionQuery(
        [check = m_versionCheck.get()] { return check->updateMessageIfOutdated(); });
    m_versionCheck->start();
}

void CZensioApp::showAbout()
{
    CAboutDlg about(m_frame.get());
    about.exec();
}

void CZensioApp::openManual()
{
    if (const auto message = ExternalDocuments::open(ExternalDocuments::Document::Handbuch))
        showServiceMessage(m_frame.get(), *message);
}
