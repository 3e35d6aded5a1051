#pragma once

#include <QIcon>
#include <QObject>
#include <QString>

// The one notification-area icon: add, modify and delete it with an image and a tooltip of up
// to 63 characters; the user's actions on it come back as signals.
class NotifyIcon : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    static constexpr int MaxTipLength = 63;

    virtual void Add(const QIcon& icon, const QString& tip) = 0;
    virtual void Modify(const QIcon& icon, const QString& tip) = 0;
    virtual void Delete() = 0;

Q_SIGNALS:
    void triggered(); // left click
    void doubleClicked();
    void contextRequested(); // right button released
};
