#pragma once

#include "apps/AppsMeter.h"

#include <QObject>
#include <QTimer>
#include <memory>
#include <optional>

// The one reader of the programs' connections. While the usage history keeps them it reads
// when new connections came: looked for every few seconds, and at once when the meter's tick
// brings news of traffic (a download of a few seconds would otherwise open and close between
// two reads, and its program stay unknown); the connections already seen need no read until
// the history is written, since the kernel keeps their counts and reports each one's last as
// it closes. While the Applications window shows them it reads on the window's ticks (then the
// window drives it and the timer rests); otherwise it reads no socket at all. Each read goes to
// everyone listening, so that one read serves the window and the history.
class AppsSampler : public QObject {
    Q_OBJECT
public:
    static constexpr int BackgroundIntervalMs = 5'000;
    // Traffic since the last read that makes the next tick read at once.
    static constexpr qint64 NewsBytes = 16 * 1024;

    explicit AppsSampler(AppsMeter::Sources sources, QObject* parent = nullptr);
    ~AppsSampler() override;

    // Reads in the background, for the history, or stops.
    void setBackground(bool on);
    // A window shows the reads and calls readNow() itself.
    void setViewed(bool on);
    bool reading() const { return m_meter != nullptr; }
    bool viewed() const { return m_viewed; }
    const QTimer& timer() const { return m_timer; }

    // One read now, also sent as read(); a baseline that counts nothing while nobody reads.
    AppsReading readNow();
    // A tick of the meter saw its adapter move these bytes.
    void news(qint64 bytes);

Q_SIGNALS:
    void read(const AppsReading& reading);

private:
    void update();

    AppsMeter::Sources m_sources;
    std::unique_ptr<AppsMeter> m_meter;
    QTimer m_timer;
    bool m_background = false;
    bool m_viewed = false;
    // A read is due: new connections came since the last (or the system cannot tell).
    bool due();

    qint64 m_news = 0; // bytes the ticks saw since the last read or look
    // The system's count of connections opened, at the last read.
    std::optional<std::uint64_t> m_opened;
};
