#pragma once

#include <QString>

// Message boxes reached through a seam, so that the core shows messages without a display
// and tests read and answer them.
class MessageBoxes {
public:
    enum class Icon { None, Information, Question, Critical };
    enum class Buttons { Ok, YesNo, AbortRetryIgnore };
    enum class Answer { Ok, Yes, No, Abort, Retry, Ignore };

    virtual ~MessageBoxes() = default;
    virtual Answer show(const QString& text, const QString& title, Buttons buttons, Icon icon) = 0;

    // Boxes that set no title of their own carry the program's.
    static QString programTitle() { return QStringLiteral("Wiretach2"); }
};
