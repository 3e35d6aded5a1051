#include "monitor/FormatAmount.h"
#include "monitor/TrayIcons.h"
#include "platform/OleColor.h"
#include "settings/AppSettings.h"
#include "support/FakeNotifyIcon.h"
#include "tray/TrayFeedback.h"
#include "tray/TrayLabelText.h"
#include "tray/TrayRateImage.h"
#include "tray/TrayRateText.h"

#include <QRandomGenerator>
#include <QTest>
#include <cmath>

// The tray after every tick of a random walk shows the tooltip made afresh from the figures
// (each direction's last average while its line was on, the followed interface, the month's
// use), and the image of the activity; a tick that changes neither sends nothing.
class TestTrayFeedback : public QObject {
    Q_OBJECT

    static QString rate(float kb, bool useBits) {
        return useBits ? FormatBitRate(kb, true, {})
                       : FormatAmount(kb, true, {}) + QStringLiteral("/s");
    }

private Q_SLOTS:
    void walk_data() {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<bool>("useBits");
        QTest::newRow("bytes") << 1u << false;
        QTest::newRow("bits") << 2u << true;
        QTest::newRow("bytes, another walk") << 3u << false;
    }
    void walk() {
        QFETCH(quint32, seed);
        QFETCH(bool, useBits);
        QRandomGenerator random(seed);
        FakeNotifyIcon icon;
        TrayFeedback feedback(icon);
        feedback.add();
        AppSettings s;
        s.ShowAvrIn = s.ShowAvrOut = true;
        s.UseBits = useBits;
        TickFigures f;
        QString in, out, sent = QStringLiteral("Wire Tach");
        int index = TrayIcons::Idle, sends = 0;
        float base = 2048;
        for (int i = 0; i < 3000; ++i) {
            const int roll = int(random.bounded(1000));
            if (roll < 5)
                s.UseBits = !s.UseBits;
            else if (roll < 15)
                s.ShowAvrIn = !s.ShowAvrIn;
            else if (roll < 25)
                s.ShowAvrOut = !s.ShowAvrOut;
            else if (roll < 30)
                f.Followed = f.Followed.isEmpty() ? QStringLiteral("wlan0") : QString();
            else if (roll < 35)
                feedback.Usage =
                    feedback.Usage.isEmpty() ? QStringLiteral("Month: 1.00 GB") : QString();
            else if (roll < 60)
                base = float(random.bounded(100000.0));
            // Averages drift a little from tick to tick, as they do under steady traffic.
            f.AvgIn = base * float(1 + random.bounded(0.004));
            f.AvgOut = base / 8 * float(1 + random.bounded(0.004));
            f.InActive = random.bounded(4) != 0;
            f.OutActive = random.bounded(4) == 0;
            feedback.show(f, s);

            if (s.ShowAvrIn)
                in = rate(f.AvgIn, s.UseBits);
            if (s.ShowAvrOut)
                out = rate(f.AvgOut, s.UseBits);
            QString tip = QStringLiteral("In: %1  Out: %2").arg(in, out);
            if (!f.Followed.isEmpty())
                tip += QLatin1Char('\n') + f.Followed;
            if (!feedback.Usage.isEmpty())
                tip += QLatin1Char('\n') + feedback.Usage;
            tip = tip.left(NotifyIcon::MaxTipLength);
            const int now = TrayIcons::indexFor(f.InActive, f.OutActive);
            if (tip != sent || now != index)
                ++sends;
            sent = tip;
            index = now;
            QCOMPARE(icon.calls.last().tip, tip);
            QCOMPARE(icon.calls.size(), sends + 1); // the Add first
        }
        // A walk that never kept its tip, or always did, would prove little.
        QVERIFY(sends > 100 && sends < 2900);
    }

    // With the rates in the icon, a random walk of current rates: the tray hears of the icon
    // only on the ticks whose texts (or colours) change, and then gets the picture of those
    // texts; switching to the activity pictures and back sends at once. The averages stay put,
    // so that the tooltip never asks for a send of its own.
    void ratesSentOnlyWhenTheirTextChanges_data() {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<bool>("useBits");
        QTest::newRow("bytes") << 4u << false;
        QTest::newRow("bits") << 5u << true;
    }
    void ratesSentOnlyWhenTheirTextChanges() {
        QFETCH(quint32, seed);
        QFETCH(bool, useBits);
        QRandomGenerator random(seed);
        FakeNotifyIcon icon;
        TrayFeedback feedback(icon);
        feedback.add();
        AppSettings s;
        s.TrayRates = 1;
        s.UseBits = useBits;
        s.InColor = 65280;
        s.LabelBackColorIn = 16384;
        s.OutColor = 65535;
        s.LabelBackColorOut = 32896;
        TickFigures f;
        f.AvgIn = 100;
        f.AvgOut = 10;
        const TrayRateImage painter;
        QString down, up;
        qint32 colour = s.InColor;
        int mode = 1, sends = 0;
        float base = 50;
        for (int i = 0; i < 2000; ++i) {
            const int roll = int(random.bounded(1000));
            if (roll < 10)
                s.TrayRates = 1 - s.TrayRates;
            else if (roll < 15)
                s.InColor = s.InColor == 65280 ? 255 : 65280;
            else if (roll < 40)
                base = float(std::pow(10.0, random.bounded(7.0)));
            // Current rates move by a few per cent from tick to tick.
            f.RateIn = base * float(1 + random.bounded(0.06));
            f.RateOut = base / 20 * float(1 + random.bounded(0.06));
            f.InActive = random.bounded(2) != 0;
            const int before = int(icon.calls.size());
            feedback.show(f, s);

            const QString nowDown = TrayRateText(f.RateIn, s.UseBits);
            const QString nowUp = TrayRateText(f.RateOut, s.UseBits);
            const bool expected = s.TrayRates == 1 ? mode != 1 || nowDown != down || nowUp != up ||
                                                         colour != s.InColor
                                                   : mode != 0;
            if (s.TrayRates == 1) {
                down = nowDown;
                up = nowUp;
                colour = s.InColor;
            }
            mode = s.TrayRates;
            // The activity pictures change with the flags, on their own ticks.
            if (mode == 0)
                continue;
            QCOMPARE(int(icon.calls.size()) - before, expected ? 1 : 0);
            sends += expected ? 1 : 0;
            if (!expected)
                continue;
            const TrayRateImage::Line d{down, OleColor::toQColor(s.InColor),
                                        OleColor::toQColor(s.LabelBackColorIn)};
            const TrayRateImage::Line u{up, OleColor::toQColor(s.OutColor),
                                        OleColor::toQColor(s.LabelBackColorOut)};
            QImage sent = icon.calls.last().icon.pixmap(QSize(16, 16), 1.0).toImage();
            sent = sent.convertToFormat(QImage::Format_RGB32);
            QCOMPARE(sent, painter.image(d, u, 16));
        }
        // A walk that never kept its texts, or always did, would prove little.
        QVERIFY2(sends > 100 && sends < 1500, qPrintable(QString::number(sends)));
    }

    // The label beside the icon over a random walk of current rates, units and the option: the
    // tray hears of it only on the ticks whose text changes, and then gets the rates' text with
    // the guide of their units; switched off, it gets one empty label.
    void labelSentOnlyWhenItsTextChanges_data() {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("trayRates");
        QTest::newRow("beside the activity pictures") << 6u << 0;
        QTest::newRow("beside the rates") << 7u << 1;
    }
    void labelSentOnlyWhenItsTextChanges() {
        QFETCH(quint32, seed);
        QFETCH(int, trayRates);
        QRandomGenerator random(seed);
        FakeNotifyIcon icon;
        TrayFeedback feedback(icon);
        feedback.add();
        AppSettings s;
        s.TrayRates = trayRates;
        TickFigures f;
        QPair<QString, QString> shown{QStringLiteral("<none>"), {}};
        int sends = 0;
        float base = 50;
        for (int i = 0; i < 2000; ++i) {
            const int roll = int(random.bounded(1000));
            if (roll < 5)
                s.UseBits = !s.UseBits;
            else if (roll < 10)
                s.TrayLabel = !s.TrayLabel;
            else if (roll < 40)
                base = float(std::pow(10.0, random.bounded(7.0)));
            f.RateIn = base * float(1 + random.bounded(0.06));
            f.RateOut = base / 20 * float(1 + random.bounded(0.06));
            const auto before = icon.labels.size();
            feedback.show(f, s);

            const QPair<QString, QString> now =
                s.TrayLabel ? qMakePair(TrayLabelText(f.RateIn, f.RateOut, s.UseBits),
                                        TrayLabelGuide(s.UseBits))
                            : qMakePair(QString(), QString());
            const bool expected = now != shown;
            QCOMPARE(icon.labels.size() - before, expected ? 1 : 0);
            if (expected)
                QCOMPARE(icon.labels.last(), now);
            shown = now;
            sends += expected ? 1 : 0;
        }
        QVERIFY2(sends > 100 && sends < 1500, qPrintable(QString::number(sends)));
    }

    // Every tick between add() and remove() looks once whether the shell still has the icon
    // (a shell that started again gets it anew), also the ticks that send nothing; no tick
    // before or after does.
    void shellCheckedEachTickWhileAdded() {
        FakeNotifyIcon icon;
        TrayFeedback feedback(icon);
        AppSettings s;
        TickFigures f;
        feedback.show(f, s);
        QCOMPARE(icon.shellChecks, 0);
        feedback.add();
        feedback.show(f, s);
        const auto sent = icon.calls.size();
        QCOMPARE(icon.shellChecks, 1);
        for (int i = 2; i <= 5; ++i) {
            feedback.show(f, s);
            QCOMPARE(icon.shellChecks, i);
        }
        QCOMPARE(icon.calls.size(), sent); // ticks that change nothing send nothing
        feedback.remove();
        feedback.show(f, s);
        feedback.show(f, s);
        QCOMPARE(icon.shellChecks, 5);
    }
};

QTEST_MAIN(TestTrayFeedback)
#include "tst_trayfeedback.moc"
