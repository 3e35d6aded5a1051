#pragma once

#include "apps/AppsTally.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

// The texts of the Applications window and of --top: the names of the rows of the rest and
// the amounts in the meter's units (rates in bits per second when the user chose bits).
class AppsText {
    Q_DECLARE_TR_FUNCTIONS(AppsText)

public:
    // The program's name, or the name of the other users' or the not attributed row.
    static QString name(const AppsTally::Row& row);
    static QString rate(double bytesPerSecond, bool bits, const QLocale& locale = QLocale());
    static QString amount(qint64 bytes, const QLocale& locale = QLocale());
    // What is shown in place of an amount the system withheld.
    static QString unknown() { return QStringLiteral("-"); }
    // A row's download and upload rates and amounts, each unknown() where nothing was counted.
    static QStringList figures(double downloadRate, double uploadRate, const Traffic& amounts,
                               bool known, bool bits);
    // Why the programs are listed without their bytes.
    static QString withheld();
};
