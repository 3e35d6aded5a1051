/*
 * Passes loading on to SettingsTable and builds the default window rectangle from four rows'
 * defaults, all worked out for the same screen width.
 */
#include "settings/LoadSettings.h"

#include "settings/SettingsTable.h"

QRectF DefaultWindowTwips(float screenWidthTwips) {
    const auto def = [&](SettingsTable::Key key) {
        return SettingsTable::row(key).def(screenWidthTwips).toDouble();
    };
    using Key = SettingsTable::Key;
    return QRectF(def(Key::Left), def(Key::Top), def(Key::Width), def(Key::Height));
}

void LoadSettings(AppSettings& s, const SettingsStore& store, float screenWidthTwips) {
    SettingsTable::load(s, store, screenWidthTwips);
}
