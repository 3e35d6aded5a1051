#pragma once

#include <QRectF>

class SettingsStore;

// Writes the main window's Left, Top, Width and Height (twips, single precision) to "Settings".
void SaveWindowGeometry(SettingsStore& store, const QRectF& twips);
