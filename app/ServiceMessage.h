#pragma once

#include <QMessageBox>
#include <QString>

// A message that a service hands back for its caller to show, so that the box is owned by the
// window that issued the command.
struct ServiceMessage {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::Critical;

    bool operator==(const ServiceMessage&) const = default;
};
