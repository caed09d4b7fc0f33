#pragma once

#include "services/ServiceMessage.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

// The manual, the information sheet on mandatory semesters and the maker's web site, handed to the
// desktop to open with whatever program the user has chosen. The program never waits for them.
class ExternalDocuments
{
public:
    enum class Document {
        Handbuch,
        InfoPflichtHalbjahre,
    };
    using Opener = std::function<void(const QUrl&)>;

    static QString fileName(Document document);
    static ServiceMessage missingFileMessage(Document document);
    // No program of the desktop could be started to show the file at this path.
    static ServiceMessage noViewerMessage(Document document, const QString& path);

    // Where the files are looked for, in this order: the working directory, the installed
    // documentation folder, and the documents of the build tree.
    static QStringList defaultSearchFolders();
    static QStringList searchFolders();
    // For tests; an empty list brings back the default folders.
    static void setSearchFolders(const QStringList& folders);
    // For tests; an empty opener hands the requests to the desktop again.
    static void setOpener(Opener opener);

    // The absolute path of the first file found, empty when there is none.
    static QString locate(Document document);
    // Opens the document; when it is nowhere to be found or nothing can show it, returns the
    // message for the caller.
    static std::optional<ServiceMessage> open(Document document);

    // Empty when the host setting gives no usable address.
    static QUrl webSiteUrl();
    static void openWebSite();

private:
    // False when the desktop could start no program for it.
    static bool openUrl(const QUrl& url);
};
