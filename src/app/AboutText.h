#pragma once

#include <QCoreApplication>
#include <QString>

// The About box's text, lines joined by CR LF.
class AboutText {
    Q_DECLARE_TR_FUNCTIONS(AboutText)

public:
    static QString text();
    static QString version();
};
