#pragma once

#include "services/ServiceMessage.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QSslConfiguration>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

// Asks the maker's web server whether a newer version of the program has been published. The
// version file is fetched over HTTPS into the user's download folder; the answer comes at the
// latest when the time-out has passed. Every failure counts as current, so a check never keeps
// anyone from working.
class VersionCheck
{
public:
    // The program's version as a version file writes it, two digits: 4.5 is 45.
    static const int kOwnVersion;
    static constexpr std::chrono::milliseconds kDefaultTimeout{5000};
    // A version file is a few bytes; anything larger is not one.
    static constexpr qint64 kMaxFileSize = 64 * 1024;

    static QString versionFilePath();
    static QString localFileName();
    static QString defaultDownloadFolder();

    // Checks against the host of the settings.
    VersionCheck();
    explicit VersionCheck(QString host);

    void setTimeout(std::chrono::milliseconds timeout);
    void setSslConfiguration(const QSslConfiguration& configuration);
    void setDownloadFolder(const QString& folder);

    // Empty when the host gives no usable address (see httpsUrlOnHost): there is nobody to ask.
    QUrl versionFileUrl() const;

    // Starts the check and returns at once; done is called once with the answer (true: current).
    // The time-out is a hard deadline from the start that covers the host's name resolution too.
    // The manager must outlive the check.
    void start(QNetworkAccessManager& manager, std::function<void(bool current)> done) const;
    // Waits for the answer, ignoring user input meanwhile (BackgroundVersionCheck does not wait).
    bool isCurrent() const;
    ServiceMessage updateMessage() const;
    std::optional<ServiceMessage> updateMessageIfOutdated() const;

    // The version at the start of a version file: its first two bytes as signed digits, so that
    // text that is no number still gives a number. None for a file shorter than two bytes.
    static std::optional<int> publishedVersion(QByteArrayView versionFile);
    static bool isCurrentAgainst(QByteArrayView versionFile, int ownVersion = kOwnVersion);

private:
    static std::optional<QByteArray> versionFileOf(QNetworkReply& reply);
    bool isCurrentByLocalCopy(const QByteArray& content) const;
    bool storeLocalCopy(const QByteArray& content) const;
    std::optional<QByteArray> readLocalCopy() const;
    QString localFilePath() const;

    QString m_host;
    std::chrono::milliseconds m_timeout = kDefaultTimeout;
    QSslConfiguration m_sslConfiguration = QSslConfiguration::defaultConfiguration();
    QString m_downloadFolder = defaultDownloadFolder();
};
