#pragma once

#include "services/ServiceMessage.h"
#include "uikit/MessageBoxService.h"

// Shows a message that a service handed back, in a box owned by the window that issued the
// command.
MessageAnswer showServiceMessage(QWidget* owner, const ServiceMessage& message);
