#pragma once

#include "app/InstanceGuard.h"

// Another copy runs or not, as the test says.
class FakeInstanceGuard : public InstanceGuard {
public:
    bool anotherCopy = false;
    bool claim() override { return !anotherCopy; }
};
