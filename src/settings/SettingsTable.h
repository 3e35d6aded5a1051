#pragma once

#include "settings/AppSettings.h"

#include <QVariant>
#include <functional>
#include <initializer_list>
#include <variant>
#include <vector>

class SettingsStore;

// Every key of the settings file in one table: its section, name, field, default and the values
// the program can use. Loading and saving both go through it, so a new setting is one new row
// (and its field in AppSettings).
class SettingsTable {
public:
    enum class Key {
        Left,
        Top,
        Width,
        Height,
        InterfaceDescription,
        Automatic,
        Speed,
        RefTime,
        UseBars,
        Average,
        OnTop,
        Opacity,
        ClickThrough,
        HideFullScreen,
        LockPosition,
        StartMin,
        InColor,
        OutColor,
        GridColor,
        LabelBackColorIn,
        LabelBackColorOut,
        GraphBackColor,
        ShowGraph,
        ShowGraphIn,
        ShowGraphOut,
        ShowCurrOut,
        ShowMaxOut,
        ShowAvrOut,
        ShowTotOut,
        ShowCurrIn,
        ShowMaxIn,
        ShowAvrIn,
        ShowTotIn,
        UseWindowsTotals,
        UseBits,
        TrayRates,
        TrayLabel,
        UsageLimitMB,
        UsageLimitDay,
        ProgramHistory,
        LimitAnnounced
    };
    // Maps a converted number to one the program can use; def stands for "not converted".
    using Range = std::function<qint32(qint32 value, qint32 def)>;
    using Field = std::variant<qint32 AppSettings::*, bool AppSettings::*, QString AppSettings::*>;
    struct Row {
        Key key;
        QString section;
        QString name;
        Field field;
        // The default as it reads when the key is absent: Left's follows the screen's width.
        std::function<QVariant(float screenWidthTwips)> def;
        Range range; // numbers only
    };

    static const std::vector<Row>& rows();
    static const Row& row(Key key);

    // Refills every field. A text that does not convert, and a number outside the range the
    // program can use, gives the field the value the options dialog would show for it, or else
    // the key's default; the stored text itself is left alone.
    static void load(AppSettings& settings, const SettingsStore& store, float screenWidthTwips);
    // One field, as load() would fill it.
    static void load(AppSettings& settings, const SettingsStore& store, float screenWidthTwips,
                     Key key);
    // Writes the fields' texts to the store in memory; SettingsStore::save() writes the file,
    // so that the keys of one change reach the disk together.
    static void write(SettingsStore& store, const AppSettings& settings,
                      std::initializer_list<Key> keys);
    // A text of the caller's own form (the window's place is kept in single precision).
    static void writeText(SettingsStore& store, Key key, const QString& text);
};
