#pragma once

#include <QIcon>
#include <QObject>
#include <QString>

class QMenu;

// The one notification-area icon: add, modify and delete it with an image and a tooltip of up
// to 127 characters (what Windows' notification area keeps; the rates, the interface followed
// and the month's use against a limit fit); the user's actions on it come back as signals. Its menu
// is handed over once, so that every kind of tray shows it itself: XEmbed trays on a right click,
// StatusNotifier hosts over D-Bus.
class NotifyIcon : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    static constexpr int MaxTipLength = 127;

    virtual void Add(const QIcon& icon, const QString& tip) = 0;
    virtual void Modify(const QIcon& icon, const QString& tip) = 0;
    virtual void Delete() = 0;
    // A short text beside the icon, and the widest text it will show (so that the panel keeps
    // room for it and does not jump); empty for none. Only some StatusNotifier hosts show one
    // (GNOME Shell's AppIndicator extension); other trays ignore it.
    virtual void setLabel(const QString& text, const QString& guide) = 0;
    // Called on every tick while the icon is added: where the shell's notification area started
    // again without telling the program (Windows' Explorer says so with "TaskbarCreated", wine
    // does not), the icon is added to it again, with its menu. One look-up of the shell's tray
    // window; nothing where the tray host itself brings the icon back.
    virtual void KeepInShell() = 0;
    // The menu the tray shows for the icon; the caller keeps it alive.
    virtual void setMenu(QMenu* menu) = 0;
    // Whether a tray host is there to show the icon now.
    virtual bool isAvailable() const = 0;
    // A balloon message beside the icon (where the tray shows none, nothing happens).
    virtual void showMessage(const QString& title, const QString& text) = 0;

Q_SIGNALS:
    void triggered(); // left click
    void doubleClicked();
    void contextRequested(); // right button released; the tray shows the menu itself
};
