/*
 * Drives caption strips and tray feedback with fixed traffic figures and checks the pixels, texts
 * and calls that come out. A strip gets colours and a size, then write() hands it figures and
 * settings, and its picture is compared with plain drawing or with a fresh strip that painted
 * everything at once. The window-system and tray tests use fakes that record what is sent, so the
 * amount sent can be checked too. The helpers that look for ink rely on the white background that
 * setUp() gives.
 */
#include "monitor/CaptionStrip.h"
#include "monitor/TrayIcons.h"
#include "platform/QtNotifyIcon.h"
#include "settings/AppSettings.h"
#include "support/FakeNotifyIcon.h"
#include "support/FakeScrollingPicture.h"
#include "tray/TrayFeedback.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

// The caption strips and the notification icon's feedback, checked on rendered pixels.
class TestCaptionStrip : public QObject {
    Q_OBJECT

    static AppSettings allLines(bool on) {
        // One switch sets the four lines of both directions, so the same settings serve In and Out
        // strips; other settings keep their defaults.
        AppSettings s;
        s.ShowCurrOut = s.ShowMaxOut = s.ShowAvrOut = s.ShowTotOut = on;
        s.ShowCurrIn = s.ShowMaxIn = s.ShowAvrIn = s.ShowTotIn = on;
        return s;
    }
    static TickFigures figures() {
        // Fields not set here keep their defaults, and the tests count on it: MaxIn shows as "0
        // Bytes/s". The rates are in KB/s but PrevIn is in bytes: 3 << 20 = 3,145,728, shown as
        // 3.00 MB.
        TickFigures f;
        f.RateIn = 1.5f;
        f.AvgIn = 1.5f;
        f.AvgOut = 20;
        f.PrevIn = 3 << 20;
        return f;
    }
    // Rows of the image from y on that hold any pixel of the text colour.
    static int inkRowsFrom(const QImage& img, int y) {
        // A row counts once, at its first pixel that is not white, so the result is a number of
        // rows. It is 0 when y starts below the image.
        int rows = 0;
        for (; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixelColor(x, y) != Qt::white) {
                    ++rows;
                    break;
                }
        return rows;
    }
    // bottom() and right() are inside a QRect, hence <=. Parts outside the image count as blank,
    // and a rectangle whose left lies past its right holds no pixel and gives false;
    // headerFillsTheWidth() needs both for its narrow strip.
    static bool hasInk(const QImage& img, const QRect& r) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (img.valid(x, y) && img.pixelColor(x, y) != Qt::white)
                    return true;
        return false;
    }
    static QImage render(CaptionStrip& strip) {
        // The same format and size as the reference in paintingMatchesPlainText(), so that the two
        // images compare directly.
        QImage img(strip.size(), QImage::Format_RGB32);
        strip.render(&img);
        return img;
    }
    static void setUp(CaptionStrip& strip, int width) {
        // inkRowsFrom() and hasInk() take every pixel that is not white for text, so the
        // background has to be white.
        strip.setColors(Qt::black, Qt::white);
        strip.resize(width, 120);
    }

private Q_SLOTS:
    void headerAloneWhenAllLinesAreOff_data() {
        // The value is both the setting and the expected answer: ink below the header exactly when
        // the lines are on.
        QTest::addColumn<bool>("on");
        QTest::newRow("all off") << false;
        QTest::newRow("all on") << true;
    }
    void headerAloneWhenAllLinesAreOff() {
        QFETCH(bool, on);
        CaptionStrip in(CaptionLines::Direction::In);
        setUp(in, 300);
        in.write(figures(), allLines(on), in);
        QFont bold = in.font();
        bold.setBold(true);
        // The header is drawn in bold, so the first line starts one bold line height down, not one
        // plain height.
        const int headerHeight = QFontMetrics(bold).height();
        const QImage img = render(in);
        QVERIFY(inkRowsFrom(img, 0) > 0);
        QCOMPARE(inkRowsFrom(img, headerHeight) > 0, on);
        // The name comes from the direction and stays even when no line is shown; only the
        // description empties.
        QCOMPARE(in.accessibleName(), QStringLiteral("Download-(in)"));
        // The description holds the texts without their padding, one line each, in the order they
        // are shown.
        if (on)
            QCOMPARE(in.accessibleDescription().split(QLatin1Char('\n')),
                     QStringList({"Current 1.50 KB/s", "Maximum 0 Bytes/s", "Average 1.50 KB/s",
                                  "Total 3.00 MB"}));
        else
            QVERIFY(in.accessibleDescription().isEmpty());
    }

    void headerFillsTheWidth_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("narrow keeps the bare header") << 10;
        QTest::newRow("wide is extended") << 400;
        QTest::newRow("default window") << 181;
        QTest::newRow("widest graph") << 1600;
        // A size from a hand-edited file: composed at once, not a dash at a time.
        QTest::newRow("largest window") << 32767;
    }
    void headerFillsTheWidth() {
        QFETCH(int, width);
        CaptionStrip out(CaptionLines::Direction::Out);
        setUp(out, width);
        out.write(figures(), allLines(true), out);
        const QFontMetrics measure(out.font()); // alone, the strip is its own window
        const QString bare = QStringLiteral(" Upload-(out)");
        QVERIFY(out.header().startsWith(bare));
        // A header that is already too wide gets no dash at all, and the strip's edge cuts it.
        if (measure.horizontalAdvance(bare) > width) {
            QCOMPARE(out.header(), bare);
        } else {
            // The dashes stop at the first one that crosses the right edge. With an 80 px header
            // and 5 px dashes, 181 px would take 21 of them: 80 + 105 = 185 is past the edge,
            // while 180 is not.
            QVERIFY(out.header().endsWith(QLatin1Char('-')) &&
                    out.header().size() > bare.size() + 1);
            QVERIFY(measure.horizontalAdvance(out.header()) > width);
            QVERIFY(measure.horizontalAdvance(out.header().chopped(1)) <= width);
        }
        QCOMPARE(out.lines().size(), 4);
        // Index 2 is the average, after current and maximum. The value carries leading spaces as
        // padding, which trimmed() takes off.
        QCOMPARE(out.lines()[2].value.trimmed(), QStringLiteral("20.00 KB/s"));
        // The first line: its label at the left edge, its value from print column 13 on.
        const QImage img = render(out);
        QVERIFY(inkRowsFrom(img, 0) > 0);
        QFont bold = out.font();
        bold.setBold(true);
        const int top = QFontMetrics(bold).height();
        const QFontMetrics plain(out.font());
        // Print columns count from 1, so column 13 starts after 12 average character widths.
        const int column13 = 12 * plain.averageCharWidth();
        const QRect band(0, top, img.width(), plain.height());
        const int labelEnd = plain.horizontalAdvance(QStringLiteral(" Current"));
        // The adjustment moves the right side to labelEnd - 1, so only the label's own pixels are
        // searched; at 10 px width the rest of that range lies outside the image.
        QVERIFY(hasInk(img, band.adjusted(0, 0, labelEnd - band.width(), 0)));
        // The gap is searched from labelEnd + 1 to column13 - 2, which leaves a pixel free on
        // either side for glyph edges that reach over their advance width.
        QVERIFY(!hasInk(img, QRect(labelEnd + 1, top, column13 - labelEnd - 2, plain.height())));
        // When the strip ends before column 13 the adjusted rectangle is empty, hasInk() gives
        // false, and the comparison holds without a value being visible.
        QVERIFY(hasInk(img, band.adjusted(column13, 0, 0, 0)) == (width > column13));
    }

    // The strip lays its steady texts out once; what it paints is pixel for pixel what plain
    // text drawing at the same places paints.
    void paintingMatchesPlainText_data() {
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("longLabel");
        // The point size of another strip that pads the values, 0 for none.
        QTest::addColumn<int>("padSize");
        // Three point sizes by three widths give nine rows, each padded by the strip itself.
        for (int size : {7, 9, 13})
            for (int width : {60, 181, 400})
                QTest::addRow("%d pt, %d px", size, width) << size << width << false << 0;
        QTest::newRow("a label past column 13") << 9 << 181 << true << 0;
        QTest::newRow("padded by a strip of the same font") << 9 << 181 << false << 9;
        QTest::newRow("padded by a strip of another font") << 9 << 181 << false << 13;
    }
    void paintingMatchesPlainText() {
        QFETCH(int, pointSize);
        QFETCH(int, width);
        QFETCH(bool, longLabel);
        QFETCH(int, padSize);
        CaptionStrip strip(CaptionLines::Direction::Out), pad(CaptionLines::Direction::In);
        QFont f = strip.font();
        f.setPointSize(pointSize);
        strip.setFont(f);
        setUp(strip, width);
        // With padSize 0 the second strip gets the same font but takes no part in the padding.
        f.setPointSize(padSize > 0 ? padSize : pointSize);
        pad.setFont(f);
        setUp(pad, width);
        pad.write(figures(), allLines(true), pad);
        // The last argument is the strip that the values are padded for. The padding is part of
        // each value's text, so the reference below draws the same spaces in this strip's own
        // font.
        strip.write(figures(), allLines(true), padSize > 0 ? pad : strip);
        // This replaces the lines just written but keeps the header. The first label is meant to
        // reach past column 13, which sends its value to a row of its own.
        if (longLabel)
            strip.write(QList<CaptionLines::Line>{{" Total since the last reset", " 3.00 MB"},
                                                  {" Current", " 1.50 KB/s"}});
        // The expected picture is drawn from the strip's own header and lines, so this test checks
        // places and glyphs, not the wording.
        QImage reference(strip.size(), QImage::Format_RGB32);
        reference.fill(Qt::white);
        {
            QPainter p(&reference);
            p.setPen(Qt::black);
            QFont bold = strip.font();
            bold.setBold(true);
            p.setFont(bold);
            const QFontMetricsF boldMetrics(bold);
            // drawText() with a point takes the baseline, so the ascent is added to the top of the
            // row here and for each line below.
            p.drawText(QPointF(0, boldMetrics.ascent()), strip.header());
            double y = boldMetrics.height();
            p.setFont(strip.font());
            const QFontMetricsF m(strip.font());
            const double column13 = 12 * m.averageCharWidth();
            for (const CaptionLines::Line& line : strip.lines()) {
                p.drawText(QPointF(0, y + m.ascent()), line.label);
                // A label that would run into its value pushes the value down a row, so the line
                // takes two. With 7 px characters column 13 is at 84: a 130 px label stays at y,
                // its value goes to y + height, and the next line starts at y + 2 * height.
                if (m.horizontalAdvance(line.label) > column13)
                    y += m.height();
                p.drawText(QPointF(column13, y + m.ascent()), line.value);
                y += m.height();
            }
        }
        QCOMPARE(render(strip), reference);
    }

    // A tick repaints only the values that changed, over the steady part painted once; on
    // screen that gives the pixels of a strip painted whole with the new values.
    void changedValuesRepaintAlone() {
        // The caller writes first and grabs afterwards: the wait runs the event loop, which
        // delivers the repaint. The conversion makes grabs comparable whatever format the screen
        // delivers.
        const auto onScreen = [](CaptionStrip& strip) {
            QTest::qWait(50); // the posted repaint
            return strip.screen()
                ->grabWindow(strip.winId())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        };
        CaptionStrip ticking(CaptionLines::Direction::Out);
        setUp(ticking, 181);
        ticking.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ticking));
        TickFigures f = figures();
        ticking.write(f, allLines(true), ticking);
        // The picture is dropped; the call only makes sure the strip was painted once in full, so
        // that each later tick starts from a painted window.
        onScreen(ticking);
        // The text grows, shrinks and grows again, so leftovers of a longer old value would show
        // up in the comparison.
        for (float rate : {123.45f, 0.0f, 99999.5f}) {
            f.RateOut = rate;
            // The maximum stays at 123.45 when the rate falls to 0, so that tick changes the
            // current value and leaves the maximum alone.
            f.MaxOut = std::max(f.MaxOut, rate);
            f.PrevOut += 1 << 20;
            ticking.write(f, allLines(true), ticking);
            CaptionStrip fresh(CaptionLines::Direction::Out); // painted whole, once
            setUp(fresh, 181);
            // Both windows stand at the same place, so position cannot be a cause of differing
            // pixels.
            fresh.move(ticking.pos());
            fresh.show();
            QVERIFY(QTest::qWaitForWindowExposed(&fresh));
            fresh.write(f, allLines(true), fresh);
            QCOMPARE(onScreen(ticking), onScreen(fresh));
        }
    }

    // With a window-system copy, ticks, other lines, a new width and new colours show exactly
    // the pixels of a strip painted whole through Qt; a tick that changes values alone sends
    // about their text's pixels, however wide the strip.
    void windowSystemCopyShowsTheStrip_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("181 px") << 181;
        QTest::newRow("1600 px") << 1600;
    }
    void windowSystemCopyShowsTheStrip() {
        QFETCH(int, width);
        CaptionStrip ticking(CaptionLines::Direction::Out);
        // The factory fills this pointer in through a reference, so it may be used only once
        // drawsThroughWindowSystem() has been confirmed.
        FakeScrollingPicture* copy = nullptr;
        ticking.setOutputFactory(FakeScrollingPicture::factory(copy));
        setUp(ticking, width);
        TickFigures f = figures();
        AppSettings lines = allLines(true);
        ticking.write(f, lines, ticking);
        ticking.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ticking));
        QVERIFY(ticking.drawsThroughWindowSystem());
        QColor text = Qt::black, back = Qt::white;
        // The captures are references, so each call builds its strip from the current figures,
        // lines, colours and size. That strip gets no output factory and thus paints through Qt.
        const auto matches = [&] {
            CaptionStrip fresh(CaptionLines::Direction::Out);
            fresh.setColors(text, back);
            fresh.resize(ticking.size());
            fresh.write(f, lines, fresh);
            return copy->window == render(fresh);
        };
        QVERIFY(matches());
        // Values that grow and shrink, so that a new text may be narrower than the old.
        const float rates[] = {0, 1000.5f, 123456.75f, 4, 99999.5f, 0.25f, 12, 7.5f, 1e9f, 3};
        for (int tick = 0; tick < int(std::size(rates)); ++tick) {
            f.RateOut = rates[tick];
            f.MaxOut = std::max(f.MaxOut, f.RateOut);
            // The average runs three rates ahead and wraps round, so it changes out of step with
            // the current rate: tick 0 takes rates[3] = 4, tick 8 takes rates[11 % 10] = 1000.5.
            f.AvgOut = rates[(tick + 3) % std::size(rates)];
            f.PrevOut += 1 << 20;
            // Ticks 3, 5 and 6 change the lines, the width and the colours. They may send more, so
            // only their pixels are checked.
            const bool valuesAlone = tick != 3 && tick != 5 && tick != 6;
            if (tick == 3)
                lines.ShowMaxOut = false;
            if (tick == 5)
                ticking.resize(width + 79, 120);
            if (tick == 6) {
                // These two are also what matches() reads, so they must change together with the
                // strip's colours.
                text = Qt::darkGreen;
                back = Qt::yellow;
                ticking.setColors(text, back);
            }
            // Taken right before write(), so that the difference below covers this tick alone.
            const int sent = copy->uploadedPixels;
            ticking.write(f, lines, ticking);
            QVERIFY2(matches(), qPrintable(QStringLiteral("tick %1").arg(tick)));
            // The limit is 10,860 pixels, half of a 181 px strip, and it is the same for the 1600
            // px strip, which has 192,000. A tick that sent whole rows across the wide strip would
            // soon pass it.
            if (valuesAlone)
                QVERIFY2(copy->uploadedPixels - sent < 181 * 120 / 2,
                         qPrintable(QStringLiteral("tick %1").arg(tick)));
        }
    }

    // A value that changes in its last digit sends about that digit's cell, and a tick that
    // changes no pixel sends nothing.
    void aNewDigitSendsItsCell() {
        CaptionStrip strip(CaptionLines::Direction::In);
        FakeScrollingPicture* copy = nullptr;
        strip.setOutputFactory(FakeScrollingPicture::factory(copy));
        setUp(strip, 400);
        // The total stays the same text, so the current rate is the only thing that can cause an
        // upload.
        const auto lines = [](const char* current) {
            return QList<CaptionLines::Line>{{" Current", QString::fromLatin1(current)},
                                             {" Total", QStringLiteral(" 3.00 MB")}};
        };
        strip.write(lines(" 123.41 KB/s"));
        strip.show();
        QVERIFY(QTest::qWaitForWindowExposed(&strip));
        QVERIFY(strip.drawsThroughWindowSystem());
        const QFontMetrics m(strip.font());
        // The last digit goes from 1 to 8, stays at 8, then becomes 4; the repeated text is the
        // tick that must send nothing.
        for (const char* next : {" 123.48 KB/s", " 123.48 KB/s", " 123.44 KB/s"}) {
            const int sent = copy->uploadedPixels;
            const QImage before = copy->window;
            strip.write(lines(next));
            CaptionStrip fresh(CaptionLines::Direction::In); // painted whole through Qt
            setUp(fresh, 400);
            fresh.write(lines(next));
            QCOMPARE(copy->window, render(fresh));
            const int pixels = copy->uploadedPixels - sent;
            // The pictures decide which case applies, not the texts. When they differ, at most one
            // digit's width times the line height may be sent.
            if (copy->window == before)
                QCOMPARE(pixels, 0);
            else
                QVERIFY2(pixels > 0 && pixels <= m.horizontalAdvance(QLatin1Char('8')) * m.height(),
                         qPrintable(QString::number(pixels)));
        }
    }

    void trayTipKeepsAnOldAverage() {
        FakeNotifyIcon icon;
        TrayFeedback tray(icon);
        tray.add();
        // Until the first show() the tip is this fixed text.
        QCOMPARE(icon.calls.last().tip, QStringLiteral("Wire Tach"));
        AppSettings s = allLines(true);
        // No average has been shown yet, so there is no old text to keep and both places stay
        // blank.
        s.ShowAvrIn = s.ShowAvrOut = false;
        tray.show(figures(), s);
        QCOMPARE(icon.calls.last().tip, QStringLiteral("In:   Out: "));
        s.ShowAvrIn = s.ShowAvrOut = true;
        tray.show(figures(), s);
        QCOMPARE(icon.calls.last().tip, QStringLiteral("In: 1.50 KB/s  Out: 20.00 KB/s"));
        // Only the incoming average is switched off. Its place keeps 1.50 KB/s although the new
        // figure is 0, while the outgoing one follows to 0 Bytes/s.
        s.ShowAvrIn = false;
        TickFigures later = figures();
        later.AvgIn = later.AvgOut = 0;
        tray.show(later, s);
        QCOMPARE(icon.calls.last().tip, QStringLiteral("In: 1.50 KB/s  Out: 0 Bytes/s"));
        QCOMPARE(icon.calls.last().kind, FakeNotifyIcon::Call::Modify);
        // A tick that changes neither the image nor the tip sends nothing.
        const auto sent = icon.calls.size();
        tray.show(later, s);
        QCOMPARE(icon.calls.size(), sent);
        // The activity flag changes the image but not the tip, and that alone is worth one call.
        later.InActive = true;
        tray.show(later, s);
        QCOMPARE(icon.calls.size(), sent + 1);
        tray.remove();
        QCOMPARE(icon.calls.last().kind, FakeNotifyIcon::Call::Delete);
    }

    // Bits switch the rates of the strips and the tooltip; the totals stay in bytes.
    void bitsSwitchRatesNotTotals() {
        AppSettings s = allLines(true);
        s.UseBits = true;
        TickFigures f = figures();
        // Bits count in thousands, from KB of 1024 bytes: 1000 * 1024 * 8 = 8,192,000, shown as
        // 8.19 Mbit/s. In the same way 1.5 gives 12,288 bits and 20 gives 163,840.
        f.MaxIn = 1000;
        // With an empty last argument the values come without padding, so they can be compared as
        // they are.
        const auto in = CaptionLines::lines(CaptionLines::Direction::In, f, s, {});
        QCOMPARE(in.size(), 4);
        QCOMPARE(in[0].value, QStringLiteral("12.29 kbit/s"));
        QCOMPARE(in[1].value, QStringLiteral("8.19 Mbit/s"));
        QCOMPARE(in[2].value, QStringLiteral("12.29 kbit/s"));
        QCOMPARE(in[3].value, QStringLiteral("3.00 MB"));
        FakeNotifyIcon icon;
        TrayFeedback tray(icon);
        tray.add();
        tray.show(f, s);
        QCOMPARE(icon.calls.last().tip, QStringLiteral("In: 12.29 kbit/s  Out: 163.84 kbit/s"));
        // Automatic adds the followed interface on a line of its own.
        f.Followed = QStringLiteral("wlan0");
        tray.show(f, s);
        QCOMPARE(icon.calls.last().tip,
                 QStringLiteral("In: 12.29 kbit/s  Out: 163.84 kbit/s\nwlan0"));
        // With a monthly limit its line comes last, whole.
        tray.Usage = QStringLiteral("Month: 12.34 GB of 50.00 GB, 61.02 GB at this pace");
        tray.show(f, s);
        QCOMPARE(icon.calls.last().tip,
                 QStringLiteral("In: 12.29 kbit/s  Out: 163.84 kbit/s\nwlan0\nMonth: 12.34 GB of "
                                "50.00 GB, 61.02 GB at this pace"));
        tray.Usage.clear();
        // The same figures go back to KB/s at once, since the unit is chosen anew on each call.
        s.UseBits = false;
        QCOMPARE(CaptionLines::lines(CaptionLines::Direction::In, f, s, {})[0].value,
                 QStringLiteral("1.50 KB/s"));
    }

    void qtIconForwardsActionsAndRunsWithoutHost() {
        QtNotifyIcon icon; // offscreen: no tray host, which must not matter
        QSignalSpy trigger(&icon, &NotifyIcon::triggered);
        QSignalSpy doubleClick(&icon, &NotifyIcon::doubleClicked);
        QSignalSpy context(&icon, &NotifyIcon::contextRequested);
        // The Qt icon is a child object of the wrapper; finding it lets the test read its state
        // and raise its signals.
        auto* tray = icon.findChild<QSystemTrayIcon*>();
        QVERIFY(tray);
        // 200 characters are more than a tip may hold, so the text has to be cut to MaxTipLength.
        icon.Add(TrayIcons::icon(TrayIcons::Idle), QString(200, QLatin1Char('x')));
        QVERIFY(tray->isVisible());
        QCOMPARE(tray->toolTip().size(), NotifyIcon::MaxTipLength);
        icon.Modify(TrayIcons::icon(TrayIcons::Both),
                    QStringLiteral("In: 1.50 KB/s  Out: 0 Bytes/s"));
        QCOMPARE(tray->toolTip(), QStringLiteral("In: 1.50 KB/s  Out: 0 Bytes/s"));
        // Raising the signal by hand stands for the user's click, which needs a tray host
        // otherwise.
        Q_EMIT tray->activated(QSystemTrayIcon::Trigger);
        Q_EMIT tray->activated(QSystemTrayIcon::DoubleClick);
        Q_EMIT tray->activated(QSystemTrayIcon::Context);
        Q_EMIT tray->activated(QSystemTrayIcon::MiddleClick);
        // Four activations give three signals in all, so the middle click is forwarded to none of
        // them.
        QCOMPARE(trigger.size() + doubleClick.size() + context.size(), 3);
        QVERIFY(trigger.size() == 1 && doubleClick.size() == 1 && context.size() == 1);
        icon.Delete();
        QVERIFY(!tray->isVisible());
    }

    void trayImageByActivity_data() {
        QTest::addColumn<bool>("in");
        QTest::addColumn<bool>("out");
        QTest::newRow("idle") << false << false;
        QTest::newRow("download") << true << false;
        QTest::newRow("upload") << false << true;
        QTest::newRow("both") << true << true;
    }
    void trayImageByActivity() {
        QFETCH(bool, in);
        QFETCH(bool, out);
        FakeNotifyIcon icon;
        TrayFeedback tray(icon);
        TickFigures f;
        f.InActive = in;
        f.OutActive = out;
        // Nothing was added before, so this first show() must send a call by itself for
        // calls.last() to exist.
        tray.show(f, AppSettings());
        for (int scale = 1; scale <= 2; ++scale) {
            // The drawing is laid out on 16 units, and each place below is given in units times
            // scale: the left middle is (4, 6) at 16 px and (8, 12) at 32 px.
            const int size = 16 * scale;
            const QImage img = icon.calls.last()
                                   .icon.pixmap(size, size)
                                   .toImage()
                                   .convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(img.size(), QSize(size, size));
            // The middle of each screen, and a sharp edge: the pixel beside the screen is frame.
            const QColor left = img.pixelColor(4 * scale, 6 * scale);
            const QColor right = img.pixelColor(12 * scale, 6 * scale);
            // Sending lights the left screen and receiving the right one, each on its own.
            QCOMPARE(left, out ? TrayIcons::uploadScreen() : TrayIcons::idleScreen());
            QCOMPARE(right, in ? TrayIcons::downloadScreen() : TrayIcons::idleScreen());
            // The frame is one unit wide. At 32 px its last column is x = 1 and the screen starts
            // at x = 2, so blurred scaling would fail here.
            QCOMPARE(img.pixelColor(scale - 1, 6 * scale), TrayIcons::outline());
            QCOMPARE(img.pixelColor(scale, 6 * scale), left);
        }
    }
};

// The strips are widgets and the icons pixmaps, so the tests need an application object with a
// GUI.
QTEST_MAIN(TestCaptionStrip)
#include "tst_captionstrip.moc"
