#pragma once

#include "platform/CompositorOpacity.h"

#include <QList>

// A compositor that keeps every opacity it was asked for.
class FakeCompositorOpacity : public CompositorOpacity {
public:
    struct Request {
        qint64 pid;
        QString title;
        double opacity;
    };
    QList<Request> asked;

    void setOpacity(qint64 pid, const QString& title, double opacity) override {
        asked.append({pid, title, opacity});
    }
};
