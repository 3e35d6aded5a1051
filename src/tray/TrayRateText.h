#pragma once

#include <QLocale>
#include <QString>

// A rate given in KB per second as the few characters a tray icon has room for: at most three
// for the number and one unit letter, "1.2M", "45K", "512B". Bytes step by 1024 (B, K, M, G, T),
// as the caption strips count them; bits by 1000 (b, k, M, G, T), as lines are sold. Below 10
// the number keeps one decimal, else it is whole; the unit steps up as soon as the rounded
// number would take a fourth character, so 999.5 K reads "1.0M". Halves round away from zero;
// what is no rate (negative, not a number) reads as 0, and beyond the last unit it stays "999T".
QString TrayRateText(double kbPerSecond, bool useBits, const QLocale& locale = QLocale());
