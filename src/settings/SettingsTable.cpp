#include "settings/SettingsTable.h"

#include "settings/SettingText.h"
#include "settings/SettingsStore.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace {

using Key = SettingsTable::Key;
using Range = SettingsTable::Range;
using Row = SettingsTable::Row;

// A value from low to high, both ends included, stays as it is; another becomes the fallback, or
// the row's default when there is none. With between(1, 5, 2) a stored 9 gives 2, while with
// between(1, 31) a stored 40 gives the default passed as def.
Range between(qint32 low, qint32 high, std::optional<qint32> fallback = std::nullopt) {
    return [=](qint32 v, qint32 def) { return v >= low && v <= high ? v : fallback.value_or(def); };
}

// Any 32-bit value is a place on some screen; the window placement checks it against the screens.
const Range anyPosition = [](qint32 v, qint32) { return v; };
// A window of no size could never be seen or grabbed again.
const Range positiveSize = between(1, std::numeric_limits<qint32>::max());
// Colours are 0x00BBGGRR; anything above 24 bits would be read as a system colour.
const Range colour = between(0, 0xFFFFFF);

// Wraps a default that does not depend on the screen: the function keeps its own copy of the value
// and ignores the width.
std::function<QVariant(float)> fixed(const QVariant& value) {
    return [value](float) { return value; };
}

// For rows of the "Settings" section with a fixed default. A number's row must be given a range,
// since loadRow() calls it without a test and an empty std::function throws; flags and texts leave
// it empty.
Row setting(Key key, const char* name, SettingsTable::Field field, const QVariant& def,
            Range range = {}) {
    return Row{key,        SettingsKeys::Settings, QString::fromLatin1(name), field,
               fixed(def), std::move(range)};
}

std::vector<Row> makeRows() {
    using S = AppSettings;
    return {
        // The default place is near the top right of the primary screen (single precision).
        Row{Key::Left, SettingsKeys::Settings, QStringLiteral("Left"), &S::Left,
            [](float screenWidthTwips) { return QVariant(screenWidthTwips - 2800.0f); },
            anyPosition},
        setting(Key::Top, "Top", &S::Top, 50, anyPosition),
        setting(Key::Width, "Width", &S::Width, 2715, positiveSize),
        setting(Key::Height, "Height", &S::Height, 4560, positiveSize),
        Row{Key::InterfaceDescription,
            SettingsKeys::Adapter,
            QStringLiteral("InterfaceDescription"),
            &S::InterfaceDescription,
            fixed(QString()),
            {}},
        Row{Key::Automatic,
            SettingsKeys::Adapter,
            QStringLiteral("Automatic"),
            &S::Automatic,
            fixed(false),
            {}},
        // The graph's steps per tick: 0 has always meant the default 2; other values outside
        // the list show as "Normal" in the options dialog, and run as that.
        setting(Key::Speed, "Speed", &S::Speed, 2,
                [](qint32 v, qint32) { return v == 0             ? 2
                                              : v >= 1 && v <= 5 ? v
                                                                 : 3; }),
        // Outside 1 to 5 s the options dialog shows "2 Second".
        setting(Key::RefTime, "RefTime", &S::RefTime, 1, between(1, 5, 2)),
        setting(Key::UseBars, "UseBars", &S::UseBars, false),
        // A share of the graph; the options dialog falls back on 25 %.
        setting(Key::Average, "Average", &S::Average, 25, between(1, 100, 25)),
        setting(Key::OnTop, "OnTop", &S::OnTop, true),
        // Below 20 % the window could hardly be found again; a value out of range is the
        // nearest one the dialog offers.
        setting(Key::Opacity, "Opacity", &S::Opacity, 100,
                [](qint32 v, qint32) { return std::clamp(v, 20, 100); }),
        setting(Key::ClickThrough, "ClickThrough", &S::ClickThrough, false),
        setting(Key::HideFullScreen, "HideFullScreen", &S::HideFullScreen, false),
        setting(Key::LockPosition, "LockPosition", &S::LockPosition, false),
        setting(Key::StartMin, "StartMin", &S::StartMin, false),
        setting(Key::InColor, "InColor", &S::InColor, 65280, colour),
        setting(Key::OutColor, "OutColor", &S::OutColor, 65535, colour),
        setting(Key::GridColor, "GridColor", &S::GridColor, 8421376, colour),
        setting(Key::LabelBackColorIn, "LabelBackColorIn", &S::LabelBackColorIn, 16384, colour),
        setting(Key::LabelBackColorOut, "LabelBackColorOut", &S::LabelBackColorOut, 32896, colour),
        setting(Key::GraphBackColor, "GraphBackColor", &S::GraphBackColor, 0, colour),
        setting(Key::ShowGraph, "ShowGraph", &S::ShowGraph, true),
        setting(Key::ShowGraphIn, "ShowGraphIn", &S::ShowGraphIn, true),
        setting(Key::ShowGraphOut, "ShowGraphOut", &S::ShowGraphOut, true),
        setting(Key::ShowCurrOut, "ShowCurrOut", &S::ShowCurrOut, true),
        setting(Key::ShowMaxOut, "ShowMaxOut", &S::ShowMaxOut, true),
        setting(Key::ShowAvrOut, "ShowAvrOut", &S::ShowAvrOut, true),
        setting(Key::ShowTotOut, "ShowTotOut", &S::ShowTotOut, true),
        setting(Key::ShowCurrIn, "ShowCurrIn", &S::ShowCurrIn, true),
        setting(Key::ShowMaxIn, "ShowMaxIn", &S::ShowMaxIn, true),
        setting(Key::ShowAvrIn, "ShowAvrIn", &S::ShowAvrIn, true),
        setting(Key::ShowTotIn, "ShowTotIn", &S::ShowTotIn, true),
        setting(Key::UseWindowsTotals, "UseWindowsTotals", &S::UseWindowsTotals, false),
        setting(Key::UseBits, "UseBits", &S::UseBits, false),
        // A choice rather than a flag, so that another kind of icon is one more value.
        setting(Key::TrayRates, "TrayRates", &S::TrayRates, 0, between(0, 1)),
        setting(Key::TrayLabel, "TrayLabel", &S::TrayLabel, true),
        setting(Key::UsageLimitMB, "UsageLimitMB", &S::UsageLimitMB, 0,
                between(0, std::numeric_limits<qint32>::max())),
        setting(Key::UsageLimitDay, "UsageLimitDay", &S::UsageLimitDay, 1, between(1, 31)),
        setting(Key::ProgramHistory, "ProgramHistory", &S::ProgramHistory, 1, between(0, 1)),
        // Restoring the defaults (which clears "Settings") does not announce a month again.
        Row{Key::LimitAnnounced,
            QStringLiteral("Usage"),
            QStringLiteral("LimitAnnounced"),
            &S::LimitAnnounced,
            fixed(QString()),
            {}},
    };
}

void loadRow(AppSettings& s, const SettingsStore& store, float screenWidthTwips, const Row& row) {
    // An absent key comes back as the default's text and takes the same path as a stored one:
    // Width gives "2715", which converts and lies in range. A stored "0" fails positiveSize, so
    // the field gets 2715 as well.
    const QVariant def = row.def(screenWidthTwips);
    const QString text = store.ReadSetting(SettingsKeys::App, row.section, row.name, def);
    if (auto* number = std::get_if<qint32 AppSettings::*>(&row.field)) {
        // Left's default can have a fraction, so it is rounded to the whole number the field
        // holds. At a width of 28800 twips it is 28800 - 2800 = 26000.
        const auto d = qint32(SettingText::roundHalfEven(def.toDouble()));
        // A text that does not convert becomes d before the range sees it, so it ends as the
        // default and not as the fallback: RefTime then gets 1, while a stored "9" gets 2.
        s.*(*number) = row.range(SettingText::toInt32(text).value_or(d), d);
    } else if (auto* flag = std::get_if<bool AppSettings::*>(&row.field)) {
        s.*(*flag) = SettingText::toBool(text).value_or(def.toBool());
    } else {
        s.*std::get<QString AppSettings::*>(row.field) = text;
    }
}

} // namespace

const std::vector<Row>& SettingsTable::rows() {
    static const std::vector<Row> table = makeRows();
    return table;
}

// The index is not checked, so key must be one of the enumerators.
const Row& SettingsTable::row(Key key) {
    return rows()[std::size_t(key)];
}

void SettingsTable::load(AppSettings& s, const SettingsStore& store, float screenWidthTwips) {
    for (const Row& r : rows())
        loadRow(s, store, screenWidthTwips, r);
}

void SettingsTable::load(AppSettings& s, const SettingsStore& store, float screenWidthTwips,
                         Key key) {
    loadRow(s, store, screenWidthTwips, row(key));
}

void SettingsTable::write(SettingsStore& store, const AppSettings& s,
                          std::initializer_list<Key> keys) {
    for (const Key key : keys) {
        const Row& r = row(key);
        QString text;
        if (auto* number = std::get_if<qint32 AppSettings::*>(&r.field))
            text = SettingText::fromInt(s.*(*number));
        else if (auto* flag = std::get_if<bool AppSettings::*>(&r.field))
            text = SettingText::fromBool(s.*(*flag));
        else
            text = s.*std::get<QString AppSettings::*>(r.field);
        store.WriteSetting(SettingsKeys::App, r.section, r.name, text);
    }
}

// The text is stored as given, whatever the type of the row's field; a later load() converts it
// like any stored text.
void SettingsTable::writeText(SettingsStore& store, Key key, const QString& text) {
    const Row& r = row(key);
    store.WriteSetting(SettingsKeys::App, r.section, r.name, text);
}
