#pragma once

#include <QRectF>

class SettingsStore;

// Writes the main window's Left, Top, Width and Height (twips, single precision) to "Settings"
// and saves the store: with whatever was written before, in one write.
void SaveWindowGeometry(SettingsStore& store, const QRectF& twips);
