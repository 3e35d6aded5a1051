#include "settings/LoadSettings.h"

#include "settings/AppSettings.h"
#include "settings/SettingText.h"
#include "settings/SettingsStore.h"

namespace {

class Loader {
public:
    explicit Loader(const SettingsStore& store) : m_store(store) {}

    void integer(qint32& field, const QString& key, const QVariant& def,
                 const QString& section = SettingsKeys::Settings) const {
        if (const auto v = SettingText::toInt32(read(section, key, def)))
            field = *v;
    }
    void boolean(bool& field, const QString& key, bool def) const {
        if (const auto v = SettingText::toBool(read(SettingsKeys::Settings, key, def)))
            field = *v;
    }
    QString read(const QString& section, const QString& key, const QVariant& def) const {
        return m_store.ReadSetting(SettingsKeys::App, section, key, def);
    }

private:
    const SettingsStore& m_store;
};

} // namespace

void LoadSettings(AppSettings& s, const SettingsStore& store, float screenWidthTwips) {
    const Loader l(store);
    l.integer(s.Left, QStringLiteral("Left"), screenWidthTwips - 2800.0f);
    l.integer(s.Top, QStringLiteral("Top"), 50);
    l.integer(s.Width, QStringLiteral("Width"), 2715);
    l.integer(s.Height, QStringLiteral("Height"), 4560);
    s.InterfaceDescription =
        l.read(SettingsKeys::Adapter, QStringLiteral("InterfaceDescription"), QString());
    l.integer(s.Speed, QStringLiteral("Speed"), 2);
    l.integer(s.RefTime, QStringLiteral("RefTime"), 1);
    l.boolean(s.UseBars, QStringLiteral("UseBars"), false);
    l.integer(s.Average, QStringLiteral("Average"), 25);
    l.boolean(s.OnTop, QStringLiteral("OnTop"), true);
    l.boolean(s.StartMin, QStringLiteral("StartMin"), false);
    l.integer(s.InColor, QStringLiteral("InColor"), 65280);
    l.integer(s.OutColor, QStringLiteral("OutColor"), 65535);
    l.integer(s.GridColor, QStringLiteral("GridColor"), 8421376);
    l.integer(s.LabelBackColorIn, QStringLiteral("LabelBackColorIn"), 16384);
    l.integer(s.LabelBackColorOut, QStringLiteral("LabelBackColorOut"), 32896);
    l.integer(s.GraphBackColor, QStringLiteral("GraphBackColor"), 0);
    l.boolean(s.ShowGraph, QStringLiteral("ShowGraph"), true);
    l.boolean(s.ShowGraphIn, QStringLiteral("ShowGraphIn"), true);
    l.boolean(s.ShowGraphOut, QStringLiteral("ShowGraphOut"), true);
    l.boolean(s.ShowCurrOut, QStringLiteral("ShowCurrOut"), true);
    l.boolean(s.ShowMaxOut, QStringLiteral("ShowMaxOut"), true);
    l.boolean(s.ShowAvrOut, QStringLiteral("ShowAvrOut"), true);
    l.boolean(s.ShowTotOut, QStringLiteral("ShowTotOut"), true);
    l.boolean(s.ShowCurrIn, QStringLiteral("ShowCurrIn"), true);
    l.boolean(s.ShowMaxIn, QStringLiteral("ShowMaxIn"), true);
    l.boolean(s.ShowAvrIn, QStringLiteral("ShowAvrIn"), true);
    l.boolean(s.ShowTotIn, QStringLiteral("ShowTotIn"), true);
    l.boolean(s.UseWindowsTotals, QStringLiteral("UseWindowsTotals"), false);
}
