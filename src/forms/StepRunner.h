#pragma once

#include <QCoreApplication>
#include <functional>

class MessageBoxes;

// Runs the steps of start-up and configuration. A step that fails shows "Error: " with the
// error's number and description and asks: Abort ends (through onAbort), Retry runs the step
// again, Ignore goes on with the next step.
class StepRunner {
    Q_DECLARE_TR_FUNCTIONS(StepRunner)

public:
    StepRunner(MessageBoxes& boxes, std::function<void()> onAbort)
        : m_boxes(boxes), m_onAbort(std::move(onAbort)) {}

    // False once the user chose Abort: the caller stops.
    bool run(const std::function<void()>& step);
    bool aborted() const { return m_aborted; }

private:
    MessageBoxes& m_boxes;
    std::function<void()> m_onAbort;
    bool m_aborted = false;
};
