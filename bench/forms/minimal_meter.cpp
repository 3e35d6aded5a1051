// The yardstick for the desktop benchmark: the smallest Qt meter one would write, one label
// whose text changes once a second with the download and upload rate of one interface read
// from /proc/net/dev. What the real meter costs is compared with this, in the same run.
//   wt_minimal_meter INTERFACE
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QTimer>

namespace {

bool readCounters(const QByteArray& name, qint64& in, qint64& out) {
    QFile f(QStringLiteral("/proc/net/dev"));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon < 0 || line.left(colon).trimmed() != name)
            continue;
        const QList<QByteArray> fields = line.mid(colon + 1).simplified().split(' ');
        if (fields.size() < 9)
            return false;
        in = fields[0].toLongLong();
        out = fields[8].toLongLong();
        return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QByteArray name = argc > 1 ? QByteArray(argv[1]) : QByteArray("lo");
    QLabel label;
    label.setWindowTitle(QStringLiteral("minimal meter"));
    label.setMinimumSize(181, 60);
    label.show();
    qint64 lastIn = 0, lastOut = 0;
    readCounters(name, lastIn, lastOut);
    QElapsedTimer clock;
    clock.start();
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        qint64 in = 0, out = 0;
        if (!readCounters(name, in, out))
            return;
        const double seconds = clock.restart() / 1000.0;
        label.setText(QStringLiteral("Down %1 KB/s\nUp %2 KB/s")
                          .arg((in - lastIn) / 1024.0 / seconds, 0, 'f', 2)
                          .arg((out - lastOut) / 1024.0 / seconds, 0, 'f', 2));
        lastIn = in;
        lastOut = out;
    });
    timer.start(1000);
    return QApplication::exec();
}
