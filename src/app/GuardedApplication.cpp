/*
 * Event delivery that turns a handler's std::exception into a warning and false; other thrown
 * types still propagate.
 */
#include "app/GuardedApplication.h"

#include <exception>

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        qWarning("wiretach2: an event handler failed and was skipped: %s", e.what());
    }
    return false;
}
