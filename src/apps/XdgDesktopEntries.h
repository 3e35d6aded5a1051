#pragma once

#include "apps/DesktopEntryIndex.h"

#include <optional>

// The desktop entries in the XDG applications folders, read once at the first lookup.
class XdgDesktopEntries : public DesktopEntrySource {
public:
    std::optional<DesktopEntry> find(const QString& executable) override;

private:
    std::optional<DesktopEntryIndex> m_index;
};
