#pragma once

#include <QString>

// Opens a local file with the desktop's viewer for its type.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual bool openFile(const QString& path) = 0;
};
