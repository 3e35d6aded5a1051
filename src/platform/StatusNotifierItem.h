#pragma once

#include "platform/StatusNotifierTypes.h"

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QObject>
#include <QString>

// The tray icon's face on the bus, org.kde.StatusNotifierItem at /StatusNotifierItem: what a
// StatusNotifier host reads (the pictures, the tooltip, the menu's path, the label beside the
// icon) and what it calls (clicks, scrolling). Every change is announced with the interface's own
// signal, and the label also with PropertiesChanged, as hosts listen to one or the other.
class StatusNotifierItem : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierItem")
    Q_PROPERTY(QString Category READ category)
    Q_PROPERTY(QString Id READ id)
    Q_PROPERTY(QString Title READ title)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(int WindowId READ windowId)
    Q_PROPERTY(QString IconThemePath READ noName)
    Q_PROPERTY(QString IconName READ noName)
    Q_PROPERTY(SniPixmaps IconPixmap READ iconPixmap)
    Q_PROPERTY(QString OverlayIconName READ noName)
    Q_PROPERTY(SniPixmaps OverlayIconPixmap READ noPixmaps)
    Q_PROPERTY(QString AttentionIconName READ noName)
    Q_PROPERTY(SniPixmaps AttentionIconPixmap READ noPixmaps)
    Q_PROPERTY(QString AttentionMovieName READ noName)
    Q_PROPERTY(SniToolTip ToolTip READ toolTip)
    Q_PROPERTY(bool ItemIsMenu READ itemIsMenu)
    Q_PROPERTY(QDBusObjectPath Menu READ menu)
    Q_PROPERTY(QString XAyatanaLabel READ label)
    Q_PROPERTY(QString XAyatanaLabelGuide READ labelGuide)
    Q_PROPERTY(uint XAyatanaOrderingIndex READ orderingIndex)

public:
    static constexpr const char* Path = "/StatusNotifierItem";
    static constexpr const char* Interface = "org.kde.StatusNotifierItem";

    StatusNotifierItem(const QDBusConnection& bus, const QString& id, const QString& title,
                       const QDBusObjectPath& menu, QObject* parent = nullptr);
    ~StatusNotifierItem() override;

    bool isExported() const { return m_exported; }

    // Each sends its signal only when what it sets changed.
    void setIcon(const QIcon& icon);
    void setToolTip(const QString& tip);
    void setLabel(const QString& text, const QString& guide);

    QString category() const { return QStringLiteral("ApplicationStatus"); }
    QString id() const { return m_id; }
    QString title() const { return m_title; }
    QString status() const { return QStringLiteral("Active"); }
    int windowId() const { return 0; }
    QString noName() const { return {}; }
    SniPixmaps iconPixmap() const { return m_pixmaps; }
    SniPixmaps noPixmaps() const { return {}; }
    SniToolTip toolTip() const { return {{}, {}, m_tip, {}}; }
    // Clicks activate; the host shows the menu on the other button.
    bool itemIsMenu() const { return false; }
    QDBusObjectPath menu() const { return m_menu; }
    QString label() const { return m_label; }
    QString labelGuide() const { return m_guide; }
    uint orderingIndex() const { return 0; }

public Q_SLOTS:
    Q_SCRIPTABLE void ContextMenu(int x, int y);
    Q_SCRIPTABLE void Activate(int x, int y);
    Q_SCRIPTABLE void SecondaryActivate(int x, int y);
    Q_SCRIPTABLE void Scroll(int delta, const QString& orientation);

Q_SIGNALS:
    Q_SCRIPTABLE void NewTitle();
    Q_SCRIPTABLE void NewIcon();
    Q_SCRIPTABLE void NewAttentionIcon();
    Q_SCRIPTABLE void NewOverlayIcon();
    Q_SCRIPTABLE void NewToolTip();
    Q_SCRIPTABLE void NewStatus(const QString& status);
    Q_SCRIPTABLE void XAyatanaNewLabel(const QString& label, const QString& guide);

    // To the program.
    void activated();
    void contextMenuRequested();

private:
    QDBusConnection m_bus;
    bool m_exported = false;
    QString m_id;
    QString m_title;
    QDBusObjectPath m_menu;
    qint64 m_iconKey = 0;
    SniPixmaps m_pixmaps;
    QString m_tip;
    QString m_label;
    QString m_guide;
};
