#pragma once

#include <QString>
#include <optional>

// What a program's desktop entry calls it.
struct DesktopEntry {
    QString name;
    QString icon; // a theme icon's name, or a file path
};

// The installed programs' desktop entries, looked up by the executable's file name.
class DesktopEntrySource {
public:
    virtual ~DesktopEntrySource() = default;
    virtual std::optional<DesktopEntry> find(const QString& executable) = 0;
};
