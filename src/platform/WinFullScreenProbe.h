#pragma once

#include "platform/FullScreenProbe.h"

// The foreground window covers the whole monitor that holds the point (not only its work area,
// as a maximised window does).
class WinFullScreenProbe : public FullScreenProbe {
public:
    bool fullScreenAt(QPoint nativePoint) const override;
};
