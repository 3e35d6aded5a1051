/*
 * Takes the place of real message boxes: show() records each request and returns at once, so a
 * test can read afterwards what the user would have seen and in which order.
 */
#pragma once

#include "platform/MessageBoxes.h"

#include <QList>
#include <QStringList>

// Records every box and answers from a script (then with the first button).
class FakeMessageBoxes : public MessageBoxes {
public:
    struct Shown {
        QString text;
        QString title;
        Buttons buttons;
        Icon icon;
    };
    QList<Shown> shown;
    QList<Answer> answers;

    Answer show(const QString& text, const QString& title, Buttons buttons, Icon icon) override {
        shown.append({text, title, buttons, icon});
        // Scripted answers are used up from the front, one per box, whatever buttons the box
        // offers.
        if (!answers.isEmpty())
            return answers.takeFirst();
        switch (buttons) {
        case Buttons::YesNo:
            return Answer::Yes;
        case Buttons::AbortRetryIgnore:
            return Answer::Ignore;
        default:
            return Answer::Ok;
        }
    }
    QStringList texts() const {
        QStringList t;
        for (const Shown& s : shown)
            t << s.text;
        return t;
    }
};
