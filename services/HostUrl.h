#pragma once

#include <QString>
#include <QUrl>

// The HTTPS address of a path on a host taken from the settings. The setting is read strictly as host
// and optional port, so it can never add a path, a user or another scheme. Empty when the
// setting is empty, unusable, or a placeholder under the reserved ".example" domain, which must
// not be contacted.
QUrl httpsUrlOnHost(const QString& host, const QString& path);
