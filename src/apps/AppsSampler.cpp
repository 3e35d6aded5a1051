#include "apps/AppsSampler.h"

#include <algorithm>

AppsSampler::AppsSampler(AppsMeter::Sources sources, QObject* parent)
    : QObject(parent), m_sources(sources) {
    m_timer.setInterval(BackgroundIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (due())
            readNow();
    });
}

AppsSampler::~AppsSampler() = default;

void AppsSampler::setBackground(bool on) {
    m_background = on;
    update();
}

void AppsSampler::setViewed(bool on) {
    m_viewed = on;
    update();
}

void AppsSampler::update() {
    const bool wanted = m_background || m_viewed;
    if (wanted && !m_meter) {
        m_meter = std::make_unique<AppsMeter>(m_sources);
        // The baseline at once: a connection that opens after it counts from its first byte.
        if (!m_viewed)
            readNow();
    } else if (!wanted)
        m_meter.reset(); // no reports of closing sockets either
    if (m_background && !m_viewed)
        m_timer.start();
    else
        m_timer.stop();
}

void AppsSampler::news(qint64 bytes) {
    if (!m_background || m_viewed)
        return;
    m_news += std::max<qint64>(0, bytes);
    if (m_news < NewsBytes)
        return;
    m_news = 0;
    if (due())
        readNow();
}

bool AppsSampler::due() {
    std::uint64_t opened = 0;
    return !m_sources.sockets.openedCount(opened) || !m_opened || *m_opened != opened;
}

AppsReading AppsSampler::readNow() {
    m_news = 0;
    if (!m_meter)
        return {{}, true, true, false};
    // Counted before the read: a connection that opens during it makes the next one due.
    std::uint64_t opened = 0;
    m_opened = m_sources.sockets.openedCount(opened) ? std::optional(opened) : std::nullopt;
    const AppsReading reading = m_meter->read();
    Q_EMIT read(reading);
    // A window's reads keep the timer's steps apart from them.
    if (m_timer.isActive())
        m_timer.start();
    return reading;
}
