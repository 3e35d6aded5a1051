#include "settings/LoadSettings.h"

#include "settings/AppSettings.h"
#include "settings/SettingText.h"
#include "settings/SettingsStore.h"

#include <functional>
#include <limits>
#include <optional>

namespace {

// Maps a converted value to one the program can use; the default stands for "not converted".
using Range = std::function<qint32(qint32 value, qint32 def)>;

Range between(qint32 low, qint32 high, std::optional<qint32> fallback = std::nullopt) {
    return [=](qint32 v, qint32 def) { return v >= low && v <= high ? v : fallback.value_or(def); };
}

// Any 32-bit value is a place on some screen; the window placement checks it against the screens.
const Range anyPosition = [](qint32 v, qint32) { return v; };
// A window of no size could never be seen or grabbed again.
const Range positiveSize = between(1, std::numeric_limits<qint32>::max());
// Colours are 0x00BBGGRR; anything above 24 bits would be read as a system colour.
const Range colour = between(0, 0xFFFFFF);

class Loader {
public:
    explicit Loader(const SettingsStore& store) : m_store(store) {}

    void integer(qint32& field, const QString& key, qint32 def, const Range& range) const {
        integer(field, key, QVariant(def), def, range);
    }
    // textDefault: the default as it is written when the key is absent (Left is single precision).
    void integer(qint32& field, const QString& key, const QVariant& textDefault, qint32 def,
                 const Range& range) const {
        const auto v = SettingText::toInt32(read(SettingsKeys::Settings, key, textDefault));
        field = range(v.value_or(def), def);
    }
    void boolean(bool& field, const QString& key, bool def) const {
        field = SettingText::toBool(read(SettingsKeys::Settings, key, def)).value_or(def);
    }
    QString read(const QString& section, const QString& key, const QVariant& def) const {
        return m_store.ReadSetting(SettingsKeys::App, section, key, def);
    }

private:
    const SettingsStore& m_store;
};

} // namespace

QRectF DefaultWindowTwips(float screenWidthTwips) {
    return QRectF(double(screenWidthTwips - 2800.0f), 50, 2715, 4560);
}

void LoadSettings(AppSettings& s, const SettingsStore& store, float screenWidthTwips) {
    const Loader l(store);
    const QRectF def = DefaultWindowTwips(screenWidthTwips);
    const float leftDefault = screenWidthTwips - 2800.0f;
    const auto left = qint32(SettingText::roundHalfEven(leftDefault));
    l.integer(s.Left, QStringLiteral("Left"), leftDefault, left, anyPosition);
    l.integer(s.Top, QStringLiteral("Top"), qint32(def.top()), anyPosition);
    l.integer(s.Width, QStringLiteral("Width"), qint32(def.width()), positiveSize);
    l.integer(s.Height, QStringLiteral("Height"), qint32(def.height()), positiveSize);
    s.InterfaceDescription =
        l.read(SettingsKeys::Adapter, QStringLiteral("InterfaceDescription"), QString());
    s.Automatic =
        SettingText::toBool(l.read(SettingsKeys::Adapter, QStringLiteral("Automatic"), false))
            .value_or(false);
    // The graph's steps per tick: 0 has always meant the default 2; other values outside the
    // list show as "Normal" in the options dialog, and run as that.
    l.integer(s.Speed, QStringLiteral("Speed"), 2, [](qint32 v, qint32) {
        return v == 0 ? 2 : v >= 1 && v <= 5 ? v : 3;
    });
    // Outside 1 to 5 s the options dialog shows "2 Second".
    l.integer(s.RefTime, QStringLiteral("RefTime"), 1, between(1, 5, 2));
    l.boolean(s.UseBars, QStringLiteral("UseBars"), false);
    // A share of the graph; the options dialog falls back on 25 %.
    l.integer(s.Average, QStringLiteral("Average"), 25, between(1, 100, 25));
    l.boolean(s.OnTop, QStringLiteral("OnTop"), true);
    l.boolean(s.StartMin, QStringLiteral("StartMin"), false);
    l.integer(s.InColor, QStringLiteral("InColor"), 65280, colour);
    l.integer(s.OutColor, QStringLiteral("OutColor"), 65535, colour);
    l.integer(s.GridColor, QStringLiteral("GridColor"), 8421376, colour);
    l.integer(s.LabelBackColorIn, QStringLiteral("LabelBackColorIn"), 16384, colour);
    l.integer(s.LabelBackColorOut, QStringLiteral("LabelBackColorOut"), 32896, colour);
    l.integer(s.GraphBackColor, QStringLiteral("GraphBackColor"), 0, colour);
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
    l.boolean(s.UseBits, QStringLiteral("UseBits"), false);
    l.integer(s.UsageLimitMB, QStringLiteral("UsageLimitMB"), 0,
              between(0, std::numeric_limits<qint32>::max()));
    l.integer(s.UsageLimitDay, QStringLiteral("UsageLimitDay"), 1, between(1, 31));
}
