/*
 * Serves a QMenu to a D-Bus host as numbered items. An action gets its number when a layout first
 * lists it, and the host uses that number later to ask for properties or to report a click. In the
 * other direction, an event filter on the menu and its listed submenus turns added or removed
 * actions into a delayed LayoutUpdated, and changed ones into ItemsPropertiesUpdated. The two
 * hashes, action to id and id to action, are the state that both directions share.
 */
#include "platform/DBusMenuExporter.h"

#include <QAction>
#include <QActionEvent>
#include <QActionGroup>
#include <QGuiApplication>
#include <QMenu>

namespace {
// Every property this exporter may give an item: what an update leaves out is removed.
const QStringList& allNames() {
    static const QStringList names = {QStringLiteral("type"),
                                      QStringLiteral("label"),
                                      QStringLiteral("enabled"),
                                      QStringLiteral("visible"),
                                      QStringLiteral("toggle-type"),
                                      QStringLiteral("toggle-state"),
                                      QStringLiteral("children-display")};
    return names;
}
} // namespace

DBusMenuExporter::DBusMenuExporter(const QDBusConnection& bus, const QString& path, QObject* parent)
    : QObject(parent), m_bus(bus), m_path(path) {
    // The types must be known before registerObject puts their slots and signals on the bus.
    registerDBusMenuTypes();
    m_layoutChanged.setSingleShot(true);
    m_layoutChanged.setInterval(0);
    // The revision grows just before the signal, so a GetLayout that answers it returns the
    // announced number. Parent 0 tells the host to read the whole tree again.
    connect(&m_layoutChanged, &QTimer::timeout, this,
            [this] { Q_EMIT LayoutUpdated(++m_revision, 0); });
    m_exported = m_bus.registerObject(m_path, this,
                                      QDBusConnection::ExportScriptableSlots |
                                          QDBusConnection::ExportScriptableSignals |
                                          QDBusConnection::ExportAllProperties);
}

DBusMenuExporter::~DBusMenuExporter() {
    // A failed registration may mean that another object holds the path, which must then stay
    // registered.
    if (m_exported)
        m_bus.unregisterObject(m_path);
}

// Forgets the old ids but does not reset m_nextId, so a late click meant for the previous menu
// finds no action instead of a wrong one.
void DBusMenuExporter::setMenu(QMenu* menu) {
    m_menu = menu;
    m_ids.clear();
    m_actions.clear();
    if (menu)
        watch(menu);
    m_layoutChanged.start();
}

// Copies character by character, looking one ahead at each ampersand: "Save &As" becomes "Save
// _As", "A && B" becomes "A & B" and "a_b" becomes "a__b". A single ampersand at the very end is
// dropped, as there is no letter for it to mark.
QString DBusMenuExporter::label(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('&')) {
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&')) {
                out += c;
                ++i;
            } else if (i + 1 < text.size()) {
                out += QLatin1Char('_');
            }
        } else if (c == QLatin1Char('_')) {
            out += QStringLiteral("__");
        } else {
            out += c;
        }
    }
    return out;
}

QString DBusMenuExporter::textDirection() const {
    return QGuiApplication::layoutDirection() == Qt::RightToLeft ? QStringLiteral("rtl")
                                                                 : QStringLiteral("ltr");
}

// Listing an action also starts watching its submenu, so changes inside that submenu are noticed
// from then on.
int DBusMenuExporter::idOf(QAction* action) {
    const auto known = m_ids.constFind(action);
    if (known != m_ids.constEnd())
        return *known;
    const int id = m_nextId++;
    m_ids.insert(action, id);
    m_actions.insert(id, action);
    // An action deleted elsewhere must not keep its id pointing at a freed object's address.
    connect(action, &QObject::destroyed, this, [this, action, id] {
        // The pointer is only a hash key here: when destroyed is emitted the QAction part is
        // already gone.
        m_ids.remove(action);
        m_actions.remove(id);
    });
    if (action->menu())
        watch(action->menu());
    return id;
}

QMenu* DBusMenuExporter::menuOf(int id) const {
    if (id == 0)
        return m_menu;
    const QAction* action = m_actions.value(id);
    return action ? action->menu() : nullptr;
}

// Builds the full set first and then filters it; an empty names list asks for everything. An
// unknown id, or one whose action was deleted, gives an empty map.
QVariantMap DBusMenuExporter::properties(int id, const QStringList& names) const {
    QVariantMap p;
    if (id == 0) {
        p.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
    } else if (const QAction* a = m_actions.value(id)) {
        if (a->isSeparator()) {
            p.insert(QStringLiteral("type"), QStringLiteral("separator"));
        } else {
            p.insert(QStringLiteral("label"), label(a->text()));
            p.insert(QStringLiteral("enabled"), a->isEnabled());
            if (a->isCheckable()) {
                // Only an exclusive group makes a radio item; a checkable action in a
                // non-exclusive group is a checkmark.
                const bool radio = a->actionGroup() && a->actionGroup()->isExclusive();
                p.insert(QStringLiteral("toggle-type"),
                         radio ? QStringLiteral("radio") : QStringLiteral("checkmark"));
                p.insert(QStringLiteral("toggle-state"), a->isChecked() ? 1 : 0);
            }
            if (a->menu())
                p.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
        }
        p.insert(QStringLiteral("visible"), a->isVisible());
    }
    if (names.isEmpty())
        return p;
    QVariantMap asked;
    for (const QString& name : names)
        if (p.contains(name))
            asked.insert(name, p.value(name));
    return asked;
}

// Depth counts the levels below the item: 0 gives the item alone, 1 adds its children, and a
// negative value has no limit. With 2, the children are built with 1 and the grandchildren with 0.
// Not const, because idOf numbers the actions it meets.
DBusMenuLayoutItem DBusMenuExporter::layout(int id, int depth, const QStringList& names) {
    DBusMenuLayoutItem item{id, properties(id, names), {}};
    QMenu* menu = menuOf(id);
    if (!menu || depth == 0)
        return item;
    for (QAction* action : menu->actions())
        item.children.append(layout(idOf(action), depth < 0 ? -1 : depth - 1, names));
    return item;
}

uint DBusMenuExporter::GetLayout(int parentId, int recursionDepth, const QStringList& propertyNames,
                                 DBusMenuLayoutItem& out) {
    out = layout(parentId, recursionDepth, propertyNames);
    return m_revision;
}

// Ids without a living action are left out, so the reply can be shorter than the request.
DBusMenuItemList DBusMenuExporter::GetGroupProperties(const QList<int>& ids,
                                                      const QStringList& propertyNames) {
    DBusMenuItemList items;
    for (int id : ids)
        if (id == 0 || m_actions.value(id))
            items.append({id, properties(id, propertyNames)});
    return items;
}

QDBusVariant DBusMenuExporter::GetProperty(int id, const QString& name) {
    return QDBusVariant(properties(id, {}).value(name));
}

// Queued: a command that opens a dialog must not keep the host waiting for the reply.
void DBusMenuExporter::Event(int id, const QString& eventId, const QDBusVariant&, uint) {
    if (eventId != QLatin1String("clicked"))
        return;
    // The action is also the timer's context: if it is deleted before the event loop gets there,
    // the trigger is dropped.
    if (QAction* action = m_actions.value(id))
        QTimer::singleShot(0, action, [action] { action->trigger(); });
}

// Known events are carried out even when others in the group are not, and the unknown ids are
// returned. Id 0 is no error but triggers nothing, since action ids start at 1.
QList<int> DBusMenuExporter::EventGroup(const DBusMenuEventList& events) {
    QList<int> unknown;
    for (const DBusMenuEvent& e : events) {
        if (e.id != 0 && !m_actions.value(e.id))
            unknown.append(e.id);
        else
            Event(e.id, e.eventId, e.data, e.timestamp);
    }
    return unknown;
}

// The layout is always current: nothing to do before the menu shows.
bool DBusMenuExporter::AboutToShow(int) {
    return false;
}

QList<int> DBusMenuExporter::AboutToShowGroup(const QList<int>& ids, QList<int>& idErrors) {
    for (int id : ids)
        if (id != 0 && !m_actions.value(id))
            idErrors.append(id);
    return {};
}

// Runs each time a submenu's action is first numbered and on setMenu; the same menu still carries
// the filter only once.
void DBusMenuExporter::watch(QMenu* menu) {
    menu->removeEventFilter(this);
    menu->installEventFilter(this);
}

bool DBusMenuExporter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ActionAdded:
    case QEvent::ActionRemoved:
        m_layoutChanged.start();
        break;
    case QEvent::ActionChanged:
        actionChanged(static_cast<QActionEvent*>(event)->action());
        break;
    default:
        break;
    }
    // The base filter returns false, so the menu still handles the event itself.
    return QObject::eventFilter(watched, event);
}

// Sends the present properties and the absent names together, so that the host drops stale ones.
// An action turned into a separator keeps "type" and "visible", and the other five names are sent
// as removed.
void DBusMenuExporter::actionChanged(QAction* action) {
    const auto known = m_ids.constFind(action);
    if (known == m_ids.constEnd())
        return; // the host has not seen it: the next layout has it as it is now
    const QVariantMap now = properties(*known, {});
    QStringList gone;
    for (const QString& name : allNames())
        if (!now.contains(name))
            gone.append(name);
    Q_EMIT ItemsPropertiesUpdated({{*known, now}}, {{*known, gone}});
}
