#pragma once

#include <QString>

// The About box's text, lines joined by CR LF.
class AboutText {
public:
    static QString text();
    static QString version();
};
