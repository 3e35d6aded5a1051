// The floor under a tray meter: a Qt program with only a tray icon and a timer that does
// nothing, waking as often as the meter does. What it costs is what Qt, the tray and the
// wakeups cost on this machine before a single counter is read or a pixel drawn.
//   wt_idle_tray [INTERVAL_MS]   (1000 by default; the meter at its defaults wakes every 500)
#include <QApplication>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QTimer>
#include <algorithm>
#include <cstdlib>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int interval = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    QPixmap picture(16, 16);
    picture.fill(Qt::darkGreen);
    QSystemTrayIcon tray{QIcon(picture)};
    tray.show();
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer); // as the meter's tick
    QObject::connect(&timer, &QTimer::timeout, [] {});
    timer.start(interval);
    return app.exec();
}
