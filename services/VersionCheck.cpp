/*
 * Fetches a small version file, stores it in the download folder, reads it back and compares its
 * first two bytes with the program's own version. start sets up the request and its deadline;
 * success, time-out and oversize then meet in the handler of finished, which calls done. isCurrent
 * wraps start in a local event loop for callers that want to wait. A step that yields nothing
 * passes on an empty optional, which ends as "current".
 */
#include "services/VersionCheck.h"

#include "services/HostUrl.h"
#include "services/Settings.h"
#include "services/WholeFileWriter.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStandardPaths>
#include <QTimer>

#include <utility>

namespace
{

// How much of the local copy is read; only the first two bytes matter.
constexpr qint64 kReadLength = 100;

} // namespace

// From the project's version, as --version and the package take theirs.
const int VersionCheck::kOwnVersion = ZENSIO_VERSION_NUMBER;

QString VersionCheck::versionFilePath()
{
    return QStringLiteral("/wp-content/uploads/2013/06/vk.TXT");
}

QString VersionCheck::localFileName()
{
    return QStringLiteral("vk.TXT");
}

QString VersionCheck::defaultDownloadFolder()
{
    // Qt gives an empty path when it cannot determine the location.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    return folder.isEmpty() ? QDir::home().filePath(QStringLiteral("Downloads")) : folder;
}

VersionCheck::VersionCheck() : VersionCheck(Settings().versionCheckHost()) {}

VersionCheck::VersionCheck(QString host) : m_host(std::move(host)) {}

void VersionCheck::setTimeout(std::chrono::milliseconds timeout)
{
    m_timeout = timeout;
}

void VersionCheck::setSslConfiguration(const QSslConfiguration& configuration)
{
    m_sslConfiguration = configuration;
}

void VersionCheck::setDownloadFolder(const QString& folder)
{
    m_downloadFolder = folder;
}

QUrl VersionCheck::versionFileUrl() const
{
    return httpsUrlOnHost(m_host, versionFilePath());
}

void VersionCheck::start(QNetworkAccessManager& manager, std::function<void(bool current)> done) const
{
    const QUrl url = versionFileUrl();
    if (url.isEmpty()) {
        // Here done runs before start returns, so a caller must have everything ready that its
        // callback uses.
        done(true);
        return;
    }
    QNetworkRequest request(url);
    request.setSslConfiguration(m_sslConfiguration);
    // A cached copy could hide a version published since, so the cache is neither read nor, by the
    // next line, filled.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    // Follows redirects, but not from HTTPS down to HTTP.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);

    QNetworkReply* reply = manager.get(request);
    // As a child of the reply, the timer goes when the reply does and cannot fire on a deleted
    // one.
    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    // abort makes the reply emit finished with an error, so a time-out needs no call of done here;
    // the size limit below works the same way.
    QObject::connect(deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > kMaxFileSize) {
            reply->abort();
        }
    });
    // Captures a copy of this object, so the VersionCheck may be changed or destroyed while the
    // request runs.
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, check = *this, done = std::move(done)] {
        // Deferred, because the reply is still emitting its signal and is read on the next line.
        reply->deleteLater();
        const std::optional<QByteArray> content = versionFileOf(*reply);
        done(!content || check.isCurrentByLocalCopy(*content));
    });
    deadline->start(m_timeout);
}

bool VersionCheck::isCurrent() const
{
    QNetworkAccessManager manager;
    std::optional<bool> answer;
    QEventLoop loop;
    start(manager, [&answer, &loop](bool current) {
        answer = current;
        loop.quit();
    });
    // start may have answered already. The quit was then called before exec and has no effect, so
    // entering the loop would wait for an answer that has already come.
    if (!answer) {
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // Covers a loop that ended without an answer.
    return answer.value_or(true);
}

// The leading and trailing spaces of the text stand as users have always seen the message.
ServiceMessage VersionCheck::updateMessage() const
{
    return {QStringLiteral("Fehler bei der Versionskontrolle"),
            QStringLiteral(" Ihr Zensio ist nicht mehr aktuell! \n\n Die aktuelle Version finden Sie unter: \n\n ") +
                m_host + QStringLiteral("/bildungsangebote/bg/service"),
            ServiceIcon::Error};
}

// Blocks for as long as isCurrent does.
std::optional<ServiceMessage> VersionCheck::updateMessageIfOutdated() const
{
    if (isCurrent()) {
        return std::nullopt;
    }
    return updateMessage();
}

std::optional<int> VersionCheck::publishedVersion(QByteArrayView versionFile)
{
    if (versionFile.size() < 2) {
        return std::nullopt;
    }
    // "45" gives 4 * 10 + 5 = 45, while "4.5" gives 4 * 10 - 2 = 38, since '.' lies two below '0'.
    // The cast gives bytes above 127 the same value whether or not the platform's char is signed.
    const auto digit = [](char byte) { return static_cast<signed char>(byte) - '0'; };
    return digit(versionFile[0]) * 10 + digit(versionFile[1]);
}

bool VersionCheck::isCurrentAgainst(QByteArrayView versionFile, int ownVersion)
{
    const std::optional<int> published = publishedVersion(versionFile);
    // An equal or older published version counts as current: against 45, "45" passes and "46" does
    // not.
    return !published || *published <= ownVersion;
}

std::optional<QByteArray> VersionCheck::versionFileOf(QNetworkReply& reply)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // reply.url() is the address after redirects, so the scheme is checked where the content
    // really came from.
    if (reply.error() != QNetworkReply::NoError || status != 200 || reply.url().scheme() != QLatin1String("https")) {
        return std::nullopt;
    }
    // One byte beyond the limit tells a file of exactly 65536 bytes, which is accepted, from a
    // longer one.
    QByteArray content = reply.read(kMaxFileSize + 1);
    if (content.size() > kMaxFileSize) {
        return std::nullopt;
    }
    return content;
}

// The answer is read back from the stored copy, so a copy that could not be written counts as current.
bool VersionCheck::isCurrentByLocalCopy(const QByteArray& content) const
{
    if (!storeLocalCopy(content)) {
        return true;
    }
    const std::optional<QByteArray> localCopy = readLocalCopy();
    return !localCopy || isCurrentAgainst(*localCopy);
}

bool VersionCheck::storeLocalCopy(const QByteArray& content) const
{
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(m_downloadFolder)) {
        return false;
    }
    return writeWholeFile(localFilePath(), content);
}

std::optional<QByteArray> VersionCheck::readLocalCopy() const
{
    QFile file(localFilePath());
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    // May return fewer bytes than asked; with fewer than two, publishedVersion finds no version.
    return file.read(kReadLength);
}

QString VersionCheck::localFilePath() const
{
    return QDir(m_downloadFolder).filePath(localFileName());
}
