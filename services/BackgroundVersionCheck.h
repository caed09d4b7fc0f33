#pragma once

#include "services/ServiceMessage.h"
#include "services/VersionCheck.h"

#include <QNetworkAccessManager>
#include <QObject>

#include <optional>

// The version check started with the program, so that nobody waits for it: its answer is there
// when the course selection is asked for, or the course selection opens without it. The network
// manager lives as long as the check, so a pending name resolution never holds up a command.
class BackgroundVersionCheck : public QObject
{
    Q_OBJECT
public:
    explicit BackgroundVersionCheck(VersionCheck check, QObject* parent = nullptr);

    void start();
    bool isAnswered() const { return m_current.has_value(); }
    // The message of an answer that says outdated; none while the check is pending, and when the
    // program is current or the check failed.
    std::optional<ServiceMessage> updateMessageIfOutdated() const;

signals:
    void answered();

private:
    VersionCheck m_check;
    QNetworkAccessManager m_manager;
    std::optional<bool> m_current;
};
