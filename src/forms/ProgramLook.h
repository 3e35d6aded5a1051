#pragma once

#include <QHash>
#include <QIcon>
#include <QString>

class DesktopEntrySource;

// How a program is shown in a table: the name and icon of its desktop entry where it has one,
// else its executable's name and no icon. Each icon is looked up once, not on every redraw (a
// program's image is read for it on Windows).
class ProgramLook {
public:
    explicit ProgramLook(DesktopEntrySource* desktop) : m_desktop(desktop) {}

    // executable: the file name the row is kept under; name and icon are filled in.
    void find(const QString& executable, QString& name, QIcon& icon);

private:
    QIcon iconOf(const QString& icon);

    DesktopEntrySource* m_desktop;
    QHash<QString, QIcon> m_icons;
};
