// Writes the program's icon, the two monitors of the tray with both screens lit, as PNG files
// of the given sizes into a folder: MakeIcons <folder> <size>...
#include "monitor/TrayIcons.h"

#include <QDir>
#include <QGuiApplication>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 2;
    QDir out(args[1]);
    out.mkpath(QStringLiteral("."));
    for (int i = 2; i < args.size(); ++i) {
        const int size = args[i].toInt();
        const QString file = out.filePath(QStringLiteral("%1.png").arg(size));
        if (size <= 0 || !TrayIcons::image(TrayIcons::Both, size).save(file))
            return 1;
    }
    return 0;
}
