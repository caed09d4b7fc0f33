#pragma once

#include <QString>

// The icon a service asks its message to be shown with.
enum class ServiceIcon { Information, Warning, Error };

// A message that a service hands back for its caller to show, so that the box is owned by the
// window that issued the command.
struct ServiceMessage {
    QString caption;
    QString text;
    ServiceIcon icon = ServiceIcon::Error;

    bool operator==(const ServiceMessage&) const = default;
};
