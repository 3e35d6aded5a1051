#pragma once

#include "settings/ColorSelection.h"

class QWidget;

// The colour dialog, modal over owner, its custom-colour boxes seeded from seed. Returns the
// chosen colour and the custom colours as the dialog left them, or -1 and zeros on cancel.
ColorSelection ShowColorDialog(QWidget* owner, const ColorSelection& seed, qint32 flags);
