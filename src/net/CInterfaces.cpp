/*
 * Keeps interface records in the order they were added and translates 1-based positions into
 * vector slots. Item() and Remove() share that translation but differ on a bad position: one
 * returns an empty handle, the other throws.
 */
#include "net/CInterfaces.h"

#include "platform/WtError.h"

CInterfacePtr CInterfaces::Add(CInterfacePtr& objInterface) {
    CInterfacePtr added = std::move(objInterface);
    objInterface.reset();
    m_items.push_back(added);
    return added;
}

qint64 CInterfaces::slotOf(const QVariant& vntIndexKey) const {
    // Positions only: the collection has no keys, so a text is never a valid index.
    if (vntIndexKey.typeId() == QMetaType::QString || !vntIndexKey.canConvert<qint64>())
        return -1;
    bool ok = false;
    const qint64 position = vntIndexKey.toLongLong(&ok);
    if (!ok || position < 1 || position > qint64(m_items.size()))
        return -1;
    // With three records, positions 1 to 3 give slots 0 to 2.
    return position - 1;
}

CInterfacePtr CInterfaces::Item(const QVariant& vntIndexKey) const {
    const qint64 slot = slotOf(vntIndexKey);
    return slot < 0 ? CInterfacePtr() : m_items[std::size_t(slot)];
}

void CInterfaces::Remove(const QVariant& vntIndexKey) {
    const qint64 slot = slotOf(vntIndexKey);
    if (slot < 0)
        throw WtError(WtError::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
    // Later records move down one position; handles already given out stay valid through shared
    // ownership.
    m_items.erase(m_items.begin() + slot);
}
