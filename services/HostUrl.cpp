/*
 * Builds an HTTPS address from a host and a path, then checks what QUrl made of them rather than
 * the raw text.
 */
#include "services/HostUrl.h"

namespace
{

bool isPlaceholder(const QUrl& url)
{
    const QString host = url.host().toLower();
    // The dot keeps a host such as "myexample" from matching.
    return host == QLatin1String("example") || host.endsWith(QLatin1String(".example"));
}

} // namespace

QUrl httpsUrlOnHost(const QString& host, const QString& path)
{
    if (host.isEmpty()) {
        return {};
    }
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setAuthority(host, QUrl::StrictMode);
    url.setPath(path);
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty() || url.path() != path ||
        isPlaceholder(url)) {
        return {};
    }
    return url;
}
