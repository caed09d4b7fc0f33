#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>

// The program's settings, kept where the recent-file list is kept. Each setting is a key of the
// enum with a default; a key that was never written reads as its default. Since the file holds
// the admission password record, whatever is written through this class leaves it readable and
// writable by its owner only.
class Settings
{
public:
    enum class Key {
        VersionCheckHost,
        WebSiteHost,
        AdmissionPasswordRecord,
        // The form's zoom the user chose with the Ansicht menu; 0 while it follows the window.
        FormZoom,
    };

    static QString organisationName();
    static QString applicationName();

    Settings();
    // Writes what was set, like sync.
    ~Settings();

    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    QVariant value(Key key) const;
    // False while the key reads as its default because nothing was ever written for it.
    bool isStored(Key key) const;
    void setValue(Key key, const QVariant& value);
    // Writes what was set to storage; false when it could not be written or be kept from other users.
    bool sync();
    static QVariant defaultValue(Key key);
    static QString name(Key key);

    // Forgets every stored setting, so that each key reads as its default again; for tests.
    void resetToDefaults();

    QString versionCheckHost() const;
    QString webSiteHost() const;
    double formZoom() const;

private:
    bool makeFileOwnerOnly();

    QSettings m_settings;
    bool m_written = false;
};
