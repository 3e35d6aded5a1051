/*
 * Composes the About text from separately translated pieces, keeping the line breaks and the
 * version number, built from the WT_VERSION values, out of the translated strings.
 */
#include "app/AboutText.h"

QString AboutText::version() {
    return QStringLiteral("%1.%2.%3")
        .arg(WT_VERSION_MAJOR)
        .arg(WT_VERSION_MINOR)
        .arg(WT_VERSION_PATCH);
}

QString AboutText::text() {
    const QString crlf = QStringLiteral("\r\n");
    return tr("Wiretach Version %1").arg(version()) + crlf +
           tr("Written by the Wiretach 2 developers") + crlf + crlf +
           tr("Website : not published yet") + crlf + tr("Email      : not published yet") + crlf +
           crlf + tr("Check my website for more usefull stuff.") + crlf;
}
