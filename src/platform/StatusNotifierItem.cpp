#include "platform/StatusNotifierItem.h"

#include <QDBusMessage>

StatusNotifierItem::StatusNotifierItem(const QDBusConnection& bus, const QString& id,
                                       const QString& title, const QDBusObjectPath& menu,
                                       QObject* parent)
    : QObject(parent), m_bus(bus), m_id(id), m_title(title), m_menu(menu) {
    registerStatusNotifierTypes();
    m_exported = m_bus.registerObject(QLatin1String(Path), this,
                                      QDBusConnection::ExportScriptableSlots |
                                          QDBusConnection::ExportScriptableSignals |
                                          QDBusConnection::ExportAllProperties);
}

StatusNotifierItem::~StatusNotifierItem() {
    if (m_exported)
        m_bus.unregisterObject(QLatin1String(Path));
}

// The pictures are made only for a new icon: a tick that keeps its picture costs a compare.
void StatusNotifierItem::setIcon(const QIcon& icon) {
    if (icon.cacheKey() == m_iconKey && !m_pixmaps.isEmpty())
        return;
    m_iconKey = icon.cacheKey();
    SniPixmaps pixmaps = sniPixmaps(icon);
    if (pixmaps == m_pixmaps)
        return;
    m_pixmaps = std::move(pixmaps);
    Q_EMIT NewIcon();
}

void StatusNotifierItem::setToolTip(const QString& tip) {
    if (tip == m_tip)
        return;
    m_tip = tip;
    Q_EMIT NewToolTip();
}

void StatusNotifierItem::setLabel(const QString& text, const QString& guide) {
    if (text == m_label && guide == m_guide)
        return;
    m_label = text;
    m_guide = guide;
    Q_EMIT XAyatanaNewLabel(m_label, m_guide);
    QDBusMessage changed = QDBusMessage::createSignal(
        QLatin1String(Path), QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("PropertiesChanged"));
    changed << QString::fromLatin1(Interface)
            << QVariantMap{{QStringLiteral("XAyatanaLabel"), m_label},
                           {QStringLiteral("XAyatanaLabelGuide"), m_guide}}
            << QStringList();
    m_bus.send(changed);
}

void StatusNotifierItem::ContextMenu(int, int) {
    Q_EMIT contextMenuRequested();
}

void StatusNotifierItem::Activate(int, int) {
    Q_EMIT activated();
}

// As with Qt's own tray, a middle click and the wheel do nothing (the menu has every command);
// they are answered, so that the host logs no error.
void StatusNotifierItem::SecondaryActivate(int, int) {}

void StatusNotifierItem::Scroll(int, const QString&) {}
