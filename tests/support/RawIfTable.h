#pragma once

#include "net/IfTableSource.h"

#include <QByteArray>
#include <cstring>

// A table source that hands out given bytes as they are, however malformed.
class RawIfTable : public IfTableSource {
public:
    QByteArray bytes;

    std::uint32_t GetIfTable(std::uint8_t* table, std::uint32_t* size, bool) override {
        if (!table || *size < std::uint32_t(bytes.size())) {
            *size = std::uint32_t(bytes.size());
            return IfTableLayout::InsufficientBuffer;
        }
        std::memcpy(table, bytes.constData(), std::size_t(bytes.size()));
        return IfTableLayout::NoError;
    }
};
