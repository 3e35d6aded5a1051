/*
 * Runs a step and, when it throws, lets the user choose between running it again from its
 * beginning, going on without it and stopping for good; after an Abort, later calls return false
 * without running their step.
 */
#include "forms/StepRunner.h"

#include "platform/MessageBoxes.h"
#include "platform/WtError.h"

bool StepRunner::run(const std::function<void()>& step) {
    while (!m_aborted) {
        int number = 0;
        QString description;
        try {
            step();
            return true;
        } catch (const WtError& e) {
            number = e.number();
            description = e.description();
        } catch (const std::exception& e) {
            number = WtError::InvalidArgument;
            description = QString::fromLocal8Bit(e.what());
        }
        const auto answer =
            m_boxes.show(tr("Error: %1").arg(number) + QStringLiteral("\r\n") + description,
                         MessageBoxes::programTitle(), MessageBoxes::Buttons::AbortRetryIgnore,
                         MessageBoxes::Icon::None);
        // The flag is set before the handler is called, so a step run from within the handler is
        // refused too.
        if (answer == MessageBoxes::Answer::Abort) {
            m_aborted = true;
            if (m_onAbort)
                m_onAbort();
        } else if (answer != MessageBoxes::Answer::Retry) {
            // Ignore: true means go on, not that the step was completed.
            return true;
        }
    }
    return false;
}
