#pragma once

#include <QString>
#include <stdexcept>

// An error raised to the caller, with the number and description the error boxes show.
class WtError : public std::runtime_error {
public:
    WtError(int number, const QString& description)
        : std::runtime_error(description.toStdString()), m_number(number),
          m_description(description) {}

    int number() const { return m_number; }
    QString description() const { return m_description; }

    // The numbers the program raises.
    static constexpr int InvalidArgument = 5;
    static constexpr int Overflow = 6;
    static constexpr int SubscriptOutOfRange = 9;
    static constexpr int DesignModeOnly = 387;

private:
    int m_number;
    QString m_description;
};
