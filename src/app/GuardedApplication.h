#pragma once

#include <QApplication>

// The application object, with a last net under every handler the event loop runs: an error
// that a handler did not catch is dropped there instead of ending the program through the
// event loop. Handlers still catch their own errors; this only keeps a missed one harmless.
class GuardedApplication : public QApplication {
    Q_OBJECT

public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override;
};
