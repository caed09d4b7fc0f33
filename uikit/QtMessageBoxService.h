#pragma once

#include "uikit/MessageBoxService.h"

// Shows the boxes as QMessageBox, with the buttons in the language of the loaded translation.
class QtMessageBoxService : public MessageBoxService
{
public:
    MessageAnswer exec(QWidget* owner, const MessageBoxRequest& request) override;
};
