#include "services/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>

namespace
{

struct KeyInfo {
    Settings::Key key;
    const char* name;
    const char* defaultValue;
};

// Hosts under the reserved ".example" domain, so that a fresh installation contacts nobody.
constexpr std::array kKeys{
    KeyInfo{Settings::Key::VersionCheckHost, "Services/VersionCheckHost", "server.zensio.example"},
    KeyInfo{Settings::Key::WebSiteHost, "Services/WebSiteHost", "www.zensio.example"},
    // A salted PBKDF2 record of the password delivered to schools; the password itself is not kept.
    KeyInfo{Settings::Key::AdmissionPasswordRecord, "Admission/PasswordRecord",
            "pbkdf2-sha256$120000$QHrOAxFUDsqoIIpIIzqysQ==$QYIgBsi5Avpgi39yOB00qSKCqsHi3a69YOGyuub7sc0="},
    KeyInfo{Settings::Key::FormZoom, "Window/FormZoom", "0"},
};

const KeyInfo& info(Settings::Key key)
{
    for (const KeyInfo& entry : kKeys) {
        if (entry.key == key) {
            return entry;
        }
    }
    Q_UNREACHABLE();
}

} // namespace

// The application wizard's default name, kept because every installation stores its settings,
// its recent files and its admission password under it.
QString Settings::organisationName()
{
    return QStringLiteral("Vom lokalen Anwendungs-Assistenten generierte Anwendungen");
}

QString Settings::applicationName()
{
    return QStringLiteral("Zensio");
}

Settings::Settings() : m_settings(organisationName(), applicationName()) {}

Settings::~Settings()
{
    if (m_written)
        sync();
}

QVariant Settings::value(Key key) const
{
    return m_settings.value(name(key), defaultValue(key));
}

bool Settings::isStored(Key key) const
{
    return m_settings.contains(name(key));
}

void Settings::setValue(Key key, const QVariant& value)
{
    // Before the first write: the file a write replaces keeps its mode, and a file that does not
    // exist yet would be created readable by all under the usual umask.
    makeFileOwnerOnly();
    m_written = true;
    m_settings.setValue(name(key), value);
}

bool Settings::sync()
{
    m_settings.sync();
    const bool written = m_settings.status() == QSettings::NoError;
    // Also after it, since QSettings may have replaced the file, and another program may have
    // written it meanwhile.
    return (!m_written || makeFileOwnerOnly()) && written;
}

QVariant Settings::defaultValue(Key key)
{
    return QString::fromUtf8(info(key).defaultValue);
}

QString Settings::name(Key key)
{
    return QString::fromUtf8(info(key).name);
}

void Settings::resetToDefaults()
{
    makeFileOwnerOnly();
    m_written = true;
    m_settings.clear();
    sync();
}

bool Settings::makeFileOwnerOnly()
{
    const QString fileName = m_settings.fileName();
    constexpr QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    if (!QFileInfo::exists(fileName)) {
        QDir().mkpath(QFileInfo(fileName).absolutePath());
        // Fails harmlessly when another program created it meanwhile; the mode is set below.
        QFile(fileName).open(QIODevice::WriteOnly | QIODevice::NewOnly, ownerOnly);
    }
    return QFile::setPermissions(fileName, ownerOnly);
}

QString Settings::versionCheckHost() const
{
    return value(Key::VersionCheckHost).toString();
}

QString Settings::webSiteHost() const
{
    return value(Key::WebSiteHost).toString();
}

double Settings::formZoom() const
{
    return value(Key::FormZoom).toDouble();
}
