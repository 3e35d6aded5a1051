#include "mainwindow/frmGraph.h"
#include "monitor/ModWiretach.h"
#include "platform/LockFileInstanceGuard.h"
#include "platform/QtMessageBoxes.h"
#include "platform/QtNotifyIcon.h"
#include "platform/QtUrlOpener.h"
#include "platform/SteadyClock.h"
#include "platform/SystemIfTable.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// The help file beside the program, or where an installation keeps its data.
QString helpFilePath() {
    const QDir bin(QCoreApplication::applicationDirPath());
    const QString beside = bin.filePath(QStringLiteral("Wiretach2.chm"));
    const QString installed = bin.filePath(QStringLiteral("../share/wiretach2/Wiretach2.chm"));
    if (!QFileInfo::exists(beside) && QFileInfo::exists(installed))
        return QDir::cleanPath(installed);
    return beside;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Wiretach2"));
    QApplication::setDesktopFileName(QStringLiteral("wiretach2"));
    // Closing the window only hides it; Exit ends the program.
    QApplication::setQuitOnLastWindowClosed(false);

    SteadyClock clock;
    const auto table = makeSystemIfTable();
    QtMessageBoxes boxes;
    LockFileInstanceGuard instance;
    QtNotifyIcon tray;
    QtUrlOpener opener;
    ModWiretach mod(*table, boxes, clock, SettingsStore::defaultConfigDir());

    frmGraph window({mod, tray, instance, opener, helpFilePath()});
    if (!window.Form_Load())
        return 0;
    return QApplication::exec();
}
