// The yardstick for the meter at its defaults: a plain Qt meter with a graph, as one would write
// it without care for its cost. A 1600 x 300 window whose paint event draws the download and
// upload rates of the last 1,600 seconds as two lines over a black background, repainted whole
// once a second after one interface's counters are read from /proc/net/dev.
//   wt_graph_meter INTERFACE
#include "ProcNetDevRates.h"

#include <QApplication>
#include <QPainter>
#include <QPolygonF>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <deque>

namespace {

class GraphMeter : public QWidget {
public:
    static constexpr int Width = 1600;

    void add(double down, double up) {
        m_down.push_back(down);
        m_up.push_back(up);
        if (m_down.size() > std::size_t(Width)) {
            m_down.pop_front();
            m_up.pop_front();
        }
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::black);
        double top = 1;
        for (std::size_t i = 0; i < m_down.size(); ++i)
            top = std::max({top, m_down[i], m_up[i]});
        line(p, m_down, top, Qt::green);
        line(p, m_up, top, Qt::red);
    }

private:
    // The newest value at the right edge, the scale's top at the window's.
    void line(QPainter& p, const std::deque<double>& values, double top, const QColor& colour) {
        QPolygonF points;
        const double x0 = width() - double(values.size());
        for (std::size_t i = 0; i < values.size(); ++i)
            points << QPointF(x0 + double(i), height() - 1 - values[i] / top * (height() - 1));
        p.setPen(colour);
        p.drawPolyline(points);
    }

    std::deque<double> m_down;
    std::deque<double> m_up;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    GraphMeter meter;
    meter.setWindowTitle(QStringLiteral("graph meter"));
    meter.resize(GraphMeter::Width, 300);
    meter.show();
    ProcNetDevRates rates(argc > 1 ? QByteArray(argv[1]) : QByteArray("lo"));
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        double in = 0, out = 0;
        if (rates.next(in, out))
            meter.add(in, out);
    });
    timer.start(1000);
    return QApplication::exec();
}
