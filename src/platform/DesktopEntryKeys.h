#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

// The keys of a desktop entry file's [Desktop Entry] group, each key and value trimmed;
// comments and the other groups (actions) are left out, and a key given twice keeps its last
// value.
class DesktopEntryKeys {
public:
    static QHash<QString, QString> read(const QByteArray& text);
};
