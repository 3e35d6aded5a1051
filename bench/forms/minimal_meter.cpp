// The yardstick for the desktop benchmark: the smallest Qt meter one would write, one label
// whose text changes once a second with the download and upload rate of one interface read
// from /proc/net/dev. What the real meter costs is compared with this, in the same run.
//   wt_minimal_meter INTERFACE
#include "ProcNetDevRates.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label;
    label.setWindowTitle(QStringLiteral("minimal meter"));
    label.setMinimumSize(181, 60);
    label.show();
    ProcNetDevRates rates(argc > 1 ? QByteArray(argv[1]) : QByteArray("lo"));
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        double in = 0, out = 0;
        if (rates.next(in, out))
            label.setText(QStringLiteral("Down %1 KB/s\nUp %2 KB/s")
                              .arg(in / 1024.0, 0, 'f', 2)
                              .arg(out / 1024.0, 0, 'f', 2));
    });
    timer.start(1000);
    return QApplication::exec();
}
