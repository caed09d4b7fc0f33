/*
 * Finds the program's PDF files in a list of folders and passes them, like the web site address,
 * to the desktop. open() runs locate(), which takes the first folder that holds the file, then
 * openUrl(), and turns a failure of either into a message for the caller. The search folders and
 * the opener are static and shared by the whole process; while they are empty, the default folders
 * and the desktop are used.
 */
#include "services/ExternalDocuments.h"

#include "services/HostUrl.h"
#include "services/Settings.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

#include <utility>

namespace
{

QStringList s_searchFolders;
ExternalDocuments::Opener s_opener;

} // namespace

QString ExternalDocuments::fileName(Document document)
{
    switch (document) {
    case Document::Handbuch:
        return QStringLiteral("Handbuch.pdf");
    case Document::InfoPflichtHalbjahre:
        return QStringLiteral("info_pflicht-halbjahre.pdf");
    }
    Q_UNREACHABLE();
}

ServiceMessage ExternalDocuments::missingFileMessage(Document document)
{
    return {QStringLiteral("Error"),
            QStringLiteral("Die Datei \"%1\" \nkonnte nicht gefunden werden.").arg(fileName(document)),
            ServiceIcon::Error};
}

ServiceMessage ExternalDocuments::noViewerMessage(Document document, const QString& path)
{
    // Both values go into one arg() call, so a "%1" within the path is not taken for a
    // placeholder.
    return {QStringLiteral("Zensio"),
            QStringLiteral("Auf diesem Rechner ist kein Programm eingerichtet, das \"%1\" anzeigen kann.\n"
                           "Bitte richten Sie ein Programm für PDF-Dateien ein. Die Datei liegt hier:\n%2")
                .arg(fileName(document), QDir::toNativeSeparators(path)),
            ServiceIcon::Warning};
}

QStringList ExternalDocuments::defaultSearchFolders()
{
    QStringList folders{QDir::currentPath()};
    // Relative to the program first, so that an installation moved elsewhere still finds its files.
    if (QCoreApplication::instance() != nullptr) {
        // cleanPath() resolves the steps upwards, /opt/app/bin/../doc becoming /opt/app/doc, so
        // that removeDuplicates() can recognise a folder listed twice.
        folders << QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                                   QStringLiteral(ZENSIO_DOC_DIR_FROM_BIN_DIR));
    }
    folders << QStringLiteral(ZENSIO_INSTALLED_DOC_DIR) << QStringLiteral(ZENSIO_BUILD_DOC_DIR);
    // Keeps the first of equal folders, so the search order stays.
    folders.removeDuplicates();
    return folders;
}

QStringList ExternalDocuments::searchFolders()
{
    return s_searchFolders.isEmpty() ? defaultSearchFolders() : s_searchFolders;
}

void ExternalDocuments::setSearchFolders(const QStringList& folders)
{
    s_searchFolders = folders;
}

void ExternalDocuments::setOpener(Opener opener)
{
    s_opener = std::move(opener);
}

QString ExternalDocuments::locate(Document document)
{
    for (const QString& folder : searchFolders()) {
        const QFileInfo file(QDir(folder), fileName(document));
        // A folder of the same name does not count, and the search goes on.
        if (file.isFile()) {
            return file.absoluteFilePath();
        }
    }
    return {};
}

std::optional<ServiceMessage> ExternalDocuments::open(Document document)
{
    const QString path = locate(document);
    if (path.isEmpty()) {
        return missingFileMessage(document);
    }
    if (!openUrl(QUrl::fromLocalFile(path)))
        return noViewerMessage(document, path);
    return std::nullopt;
}

QUrl ExternalDocuments::webSiteUrl()
{
    return httpsUrlOnHost(Settings().webSiteHost(), QStringLiteral("/"));
}

void ExternalDocuments::openWebSite()
{
    const QUrl url = webSiteUrl();
    if (!url.isEmpty()) {
        openUrl(url);
    }
}

bool ExternalDocuments::openUrl(const QUrl& url)
{
    if (s_opener) {
        // An opener reports nothing back, so the request counts as successful and open() does not
        // give the no-viewer message.
        s_opener(url);
        return true;
    }
    return QDesktopServices::openUrl(url);
}
