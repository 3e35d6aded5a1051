#pragma once

#include <QLocale>
#include <QString>

// The current rates as the label a panel shows beside the tray icon, "↓ 1.23 MB/s ↑ 45.6 KB/s":
// three significant figures in the meter's units (B/s to TB/s in steps of 1024, or bit/s to
// Tbit/s in steps of 1000 when bits are chosen), whole below the first unit. The unit steps up
// as soon as the rounded number would reach 1000, so 999.5 KB/s reads "0.98 MB/s"; halves round
// away from zero; what is no rate (negative, not a number) reads as 0, and beyond the last unit
// it stays "999 TB/s". Rates are given in KB per second.
QString TrayLabelText(double downKbPerSecond, double upKbPerSecond, bool useBits,
                      const QLocale& locale = QLocale());

// The widest text TrayLabelText makes in these units and this locale, for the panel to keep
// room for: two numbers of four characters ("88.8", digits of one width, the decimal point
// narrower than a digit but still more than none) with the widest unit letter.
QString TrayLabelGuide(bool useBits, const QLocale& locale = QLocale());
