#pragma once

#include "MessageBoxService.h"

#include "ServiceMessage.h"

// Shows a message that a service handed back, in a box owned by the window that issued the
// command.
MessageAnswer showServiceMessage(QWidget* owner, const ServiceMessage& message);
