#pragma once

#include "app/InstanceActivation.h"

// Records whether the program listens and how often it asked a running copy to show itself.
class FakeInstanceActivation : public InstanceActivation {
public:
    bool listening = false;
    int requestsSent = 0;

    void listen() override { listening = true; }
    bool activateRunningCopy() override {
        ++requestsSent;
        return true;
    }
};
