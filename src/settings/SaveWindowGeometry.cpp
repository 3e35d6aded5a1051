/*
 * Turns the rectangle's four values into single-precision texts, puts each under its own key and
 * saves the store once after the last.
 */
#include "settings/SaveWindowGeometry.h"

#include "settings/SettingText.h"
#include "settings/SettingsStore.h"
#include "settings/SettingsTable.h"

void SaveWindowGeometry(SettingsStore& store, const QRectF& g) {
    using Key = SettingsTable::Key;
    const auto put = [&](Key key, double v) {
        SettingsTable::writeText(store, key, SettingText::fromSingle(float(v)));
    };
    put(Key::Left, g.left());
    put(Key::Top, g.top());
    put(Key::Width, g.width());
    put(Key::Height, g.height());
    store.save();
}
