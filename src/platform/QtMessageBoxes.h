#pragma once

#include "platform/MessageBoxes.h"

class QWidget;

// Modal QMessageBox behind the message-box seam.
class QtMessageBoxes : public MessageBoxes {
public:
    Answer show(const QString& text, const QString& title, Buttons buttons, Icon icon) override;
};
