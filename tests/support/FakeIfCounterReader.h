#pragma once

#include "net/IfCounterReader.h"

#include <map>

// One-adapter readings set by the test, by description; an unknown description is absent.
class FakeIfCounterReader : public IfCounterReader {
public:
    std::map<std::string, IfCounters> adapters;
    int reads = 0;

    IfCounters read(const std::string& description) override {
        ++reads;
        const auto it = adapters.find(description);
        return it == adapters.end() ? IfCounters{} : it->second;
    }
};
