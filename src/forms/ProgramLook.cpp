/*
 * Turns an executable's file name into the name and icon its table row shows, asking the desktop
 * entries and keeping each icon under the entry's icon text.
 */
#include "forms/ProgramLook.h"

#include "apps/DesktopEntrySource.h"

#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>

void ProgramLook::find(const QString& executable, QString& name, QIcon& icon) {
    // The fallback is set first, so a missing source or entry still leaves a usable row.
    name = executable;
    icon = QIcon();
    if (!m_desktop)
        return;
    if (const std::optional<DesktopEntry> entry = m_desktop->find(executable)) {
        name = entry->name;
        icon = iconOf(entry->icon);
    }
}

QIcon ProgramLook::iconOf(const QString& icon) {
    const auto known = m_icons.constFind(icon);
    if (known != m_icons.cend())
        return *known;
    QIcon found;
    const QFileInfo file(icon);
    if (!QDir::isAbsolutePath(icon))
        found = QIcon::fromTheme(icon);
    // A program's own image (Windows) carries its icon; a picture is drawn as it is.
    else if (file.suffix().compare(QLatin1String("exe"), Qt::CaseInsensitive) == 0)
        found = QFileIconProvider().icon(file);
    else
        found = QIcon(icon);
    // A null icon is kept too, so one that was not found is not searched for again.
    m_icons.insert(icon, found);
    return found;
}
