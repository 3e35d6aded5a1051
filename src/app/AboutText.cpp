#include "app/AboutText.h"

QString AboutText::version() {
    return QStringLiteral("%1.%2.%3")
        .arg(WT_VERSION_MAJOR)
        .arg(WT_VERSION_MINOR)
        .arg(WT_VERSION_PATCH);
}

QString AboutText::text() {
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("Wiretach Version ") + version() + crlf +
           QStringLiteral("Written by the Wiretach 2 developers") + crlf + crlf +
           QStringLiteral("Website : not published yet") + crlf +
           QStringLiteral("Email      : not published yet") + crlf + crlf +
           QStringLiteral("Check my website for more usefull stuff.") + crlf;
}
