#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QList>

// The yardsticks' counter read, as a plain Qt meter does it: one interface's received and sent
// bytes from /proc/net/dev, the whole file read and split each time, turned into rates.
class ProcNetDevRates {
public:
    explicit ProcNetDevRates(QByteArray name) : m_name(std::move(name)) {
        read(m_in, m_out);
        m_clock.start();
    }

    // Bytes a second received and sent since the last call; false when the counters are gone.
    bool next(double& in, double& out) {
        qint64 nowIn = 0, nowOut = 0;
        if (!read(nowIn, nowOut))
            return false;
        const double seconds = m_clock.restart() / 1000.0;
        in = (nowIn - m_in) / seconds;
        out = (nowOut - m_out) / seconds;
        m_in = nowIn;
        m_out = nowOut;
        return true;
    }

private:
    bool read(qint64& in, qint64& out) const {
        QFile f(QStringLiteral("/proc/net/dev"));
        if (!f.open(QIODevice::ReadOnly))
            return false;
        for (const QByteArray& line : f.readAll().split('\n')) {
            const qsizetype colon = line.indexOf(':');
            if (colon < 0 || line.left(colon).trimmed() != m_name)
                continue;
            const QList<QByteArray> fields = line.mid(colon + 1).simplified().split(' ');
            if (fields.size() < 9)
                return false;
            in = fields[0].toLongLong();
            out = fields[8].toLongLong();
            return true;
        }
        return false;
    }

    QByteArray m_name;
    qint64 m_in = 0;
    qint64 m_out = 0;
    QElapsedTimer m_clock;
};
