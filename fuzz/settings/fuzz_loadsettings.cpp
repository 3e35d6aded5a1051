// INI text in, settings and the window's place out: whatever a settings file holds, every value
// is one the program can use and the window lands on a screen at a size that shows it.
#include "FuzzInvariant.h"
#include "forms/WindowFit.h"
#include "settings/AppSettings.h"
#include "settings/LoadSettings.h"
#include "settings/SettingsStore.h"
#include "support/FakeMessageBoxes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace {

bool colour(qint32 c) {
    return c >= 0 && c <= 0xFFFFFF;
}

// One screen, or a laptop with a larger screen to its left whose panel is on top.
const WindowFit::Screens kLayouts[] = {
    {{QRect(0, 0, 1024, 768)}, 0},
    {{QRect(0, 0, 1366, 738), QRect(-2560, 28, 2560, 1412)}, 0},
};

void checkPlacement(const AppSettings& s, float screenWidthTwips) {
    // 15 twips a pixel, as at 96 dots per inch.
    const QRectF wanted(s.Left / 15.0, s.Top / 15.0, s.Width / 15.0, s.Height / 15.0);
    const QRectF def = DefaultWindowTwips(screenWidthTwips);
    const QRectF fallback(def.x() / 15, def.y() / 15, def.width() / 15, def.height() / 15);
    for (const WindowFit::Screens& screens : kLayouts) {
        const QRect r = WindowFit::fit(wanted, fallback, screens);
        bool shown = false;
        for (const QRect& area : screens.available) {
            const QRect on = r.intersected(area);
            shown = shown || (on.width() >= WindowFit::MinimumVisible &&
                              on.height() >= WindowFit::MinimumVisible &&
                              r.width() <= area.width() && r.height() <= area.height());
        }
        require(shown, "window on a screen at a size that fits it");
        require(r.width() >= WindowFit::MinimumSize.width() &&
                    r.height() >= WindowFit::MinimumSize.height(),
                "window at least the minimum size");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Wiretach2/Wiretach2.ini"));
    static const bool made = QDir().mkpath(QFileInfo(file).path());
    require(made, "scratch folder");
    QFile ini(file);
    if (!ini.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    ini.write(reinterpret_cast<const char*>(data), qint64(size));
    ini.close();

    FakeMessageBoxes boxes;
    SettingsStore store(dir.path(), boxes);
    AppSettings s;
    LoadSettings(s, store, 15360.0f);
    require(s.Speed >= 1 && s.Speed <= 5, "Speed 1 to 5");
    require(s.RefTime >= 1 && s.RefTime <= 5, "RefTime 1 to 5");
    require(s.Average >= 1 && s.Average <= 100, "Average 1 to 100");
    require(colour(s.InColor) && colour(s.OutColor) && colour(s.GridColor) &&
                colour(s.GraphBackColor) && colour(s.LabelBackColorIn) &&
                colour(s.LabelBackColorOut),
            "colours within 24 bits");
    require(s.Width > 0 && s.Height > 0, "a size above zero");
    require(boxes.shown.isEmpty(), "a regular file raises no message");
    checkPlacement(s, 15360.0f);

    // A second load over the first gives the same values: nothing depends on what came before.
    AppSettings again = s;
    again.Speed = again.RefTime = again.Width = 77;
    LoadSettings(again, store, 15360.0f);
    require(again.Speed == s.Speed && again.RefTime == s.RefTime && again.Width == s.Width,
            "loading is independent of the previous values");
    return 0;
}
