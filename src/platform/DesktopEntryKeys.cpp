/*
 * Walks the text line by line, switching collection on at a [Desktop Entry] header and off at
 * another header.
 */
#include "platform/DesktopEntryKeys.h"

#include <QList>

QHash<QString, QString> DesktopEntryKeys::read(const QByteArray& text) {
    QHash<QString, QString> keys;
    bool inEntry = false;
    for (const QByteArray& raw : text.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inEntry = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        // Only the first '=' separates: "Exec=a --b=c" gives "Exec" and "a --b=c".
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (!inEntry || eq <= 0 || line.startsWith(QLatin1Char('#')))
            continue;
        keys.insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    }
    return keys;
}
