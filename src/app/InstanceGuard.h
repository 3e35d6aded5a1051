#pragma once

// Tells whether another copy of the program is running; the first copy holds the claim.
class InstanceGuard {
public:
    virtual ~InstanceGuard() = default;
    // True when this copy is the only one (and now holds the claim for its lifetime).
    virtual bool claim() = 0;
};
