#pragma once

#include <QRectF>

struct AppSettings;
class SettingsStore;

// Refills every field from the store. screenWidthTwips is the primary screen's width, which
// gives the default of Left. A text that does not convert, and a value outside the range the
// program can use, gives the field the value the options dialog would show for it, or else the
// key's default; the stored text itself is left alone.
void LoadSettings(AppSettings& settings, const SettingsStore& store, float screenWidthTwips);

// The window's default place and size in twips: near the top right of the primary screen.
QRectF DefaultWindowTwips(float screenWidthTwips);
