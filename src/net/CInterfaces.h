#pragma once

#include "net/CInterface.h"

#include <QVariant>
#include <vector>

// The ordered, keyless collection of one table read. Positions are 1-based.
class CInterfaces {
public:
    // Appends the record and empties the caller's handle, so its next use starts a fresh record.
    CInterfacePtr Add(CInterfacePtr& objInterface);
    // The record at a position; any failure (0, past the end, a text) yields an empty handle.
    CInterfacePtr Item(const QVariant& vntIndexKey) const;
    qint32 Count() const { return qint32(m_items.size()); }
    // Removes the record at a position; a bad position raises WtError.
    void Remove(const QVariant& vntIndexKey);

    // For-each iteration in Add order.
    auto begin() const { return m_items.cbegin(); }
    auto end() const { return m_items.cend(); }

private:
    // The 0-based slot of a 1-based position, or -1.
    qint64 slotOf(const QVariant& vntIndexKey) const;

    std::vector<CInterfacePtr> m_items;
};

using CInterfacesPtr = std::shared_ptr<CInterfaces>;
