#pragma once

struct AppSettings;
class SettingsStore;

// Refills every field from the store. screenWidthTwips is the primary screen's width, which
// gives the default of Left. A text that does not convert leaves its field as it was.
void LoadSettings(AppSettings& settings, const SettingsStore& store, float screenWidthTwips);
