/*
 * Declares the UrlOpener whose bool result tells whether the file could be handed on.
 */
#pragma once

#include "platform/UrlOpener.h"

class QtUrlOpener : public UrlOpener {
public:
    bool openFile(const QString& path) override;
};
