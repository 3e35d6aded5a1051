#pragma once

#include "platform/UrlOpener.h"

#include <QStringList>

// Records what would be opened; a viewer is there or not, as the test says.
class FakeUrlOpener : public UrlOpener {
public:
    bool viewerInstalled = true;
    QStringList opened;
    bool openFile(const QString& path) override {
        if (!viewerInstalled)
            return false;
        opened << path;
        return true;
    }
};
