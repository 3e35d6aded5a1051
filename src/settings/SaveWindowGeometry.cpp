#include "settings/SaveWindowGeometry.h"

#include "settings/AppSettings.h"
#include "settings/SettingText.h"
#include "settings/SettingsStore.h"

void SaveWindowGeometry(SettingsStore& store, const QRectF& g) {
    const auto put = [&](const char* key, double v) {
        store.WriteSetting(SettingsKeys::App, SettingsKeys::Settings, QString::fromLatin1(key),
                           SettingText::fromSingle(float(v)));
    };
    put("Left", g.left());
    put("Top", g.top());
    put("Width", g.width());
    put("Height", g.height());
    store.save();
}
