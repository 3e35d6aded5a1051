#pragma once

#include "platform/DBusMenuTypes.h"

#include <QDBusConnection>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QAction;
class QMenu;

// A QMenu's actions over com.canonical.dbusmenu, so that a StatusNotifier host shows the menu
// itself: labels (with "_" for the mnemonic, as dbusmenu writes it), separators, greyed and
// checkable items, submenus. A click on an item triggers its action; the host hears of every
// change of the menu's actions. The menu stays the caller's.
class DBusMenuExporter : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.canonical.dbusmenu")
    Q_PROPERTY(uint Version READ version)
    Q_PROPERTY(QString TextDirection READ textDirection)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(QStringList IconThemePath READ iconThemePath)

public:
    DBusMenuExporter(const QDBusConnection& bus, const QString& path, QObject* parent = nullptr);
    ~DBusMenuExporter() override;

    void setMenu(QMenu* menu);
    // Whether the object is on the bus.
    bool isExported() const { return m_exported; }

    // "&Open" as dbusmenu writes it, "_Open"; "&&" is an ampersand, and "_" doubles.
    static QString label(const QString& text);

    uint version() const { return 3; }
    QString textDirection() const;
    QString status() const { return QStringLiteral("normal"); }
    QStringList iconThemePath() const { return {}; }

public Q_SLOTS:
    Q_SCRIPTABLE uint GetLayout(int parentId, int recursionDepth, const QStringList& propertyNames,
                                DBusMenuLayoutItem& layout);
    Q_SCRIPTABLE DBusMenuItemList GetGroupProperties(const QList<int>& ids,
                                                     const QStringList& propertyNames);
    Q_SCRIPTABLE QDBusVariant GetProperty(int id, const QString& name);
    Q_SCRIPTABLE void Event(int id, const QString& eventId, const QDBusVariant& data,
                            uint timestamp);
    Q_SCRIPTABLE QList<int> EventGroup(const DBusMenuEventList& events);
    Q_SCRIPTABLE bool AboutToShow(int id);
    Q_SCRIPTABLE QList<int> AboutToShowGroup(const QList<int>& ids, QList<int>& idErrors);

Q_SIGNALS:
    Q_SCRIPTABLE void ItemsPropertiesUpdated(const DBusMenuItemList& updatedProps,
                                             const DBusMenuItemKeysList& removedProps);
    Q_SCRIPTABLE void LayoutUpdated(uint revision, int parent);
    Q_SCRIPTABLE void ItemActivationRequested(int id, uint timestamp);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The id of an action, given on first sight; 0 is the menu itself.
    int idOf(QAction* action);
    // The menu whose children an id lists: the root menu for 0, else the action's submenu.
    QMenu* menuOf(int id) const;
    QVariantMap properties(int id, const QStringList& names) const;
    DBusMenuLayoutItem layout(int id, int depth, const QStringList& names);
    void watch(QMenu* menu);
    void actionChanged(QAction* action);

    QDBusConnection m_bus;
    QString m_path;
    bool m_exported = false;
    QPointer<QMenu> m_menu;
    QHash<QAction*, int> m_ids;
    QHash<int, QPointer<QAction>> m_actions;
    int m_nextId = 1;
    uint m_revision = 1;
    // Actions added or removed in one go are one layout update.
    QTimer m_layoutChanged;
};
