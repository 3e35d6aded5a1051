#pragma once

#include <QString>

// Which boot of the system this is: counters of the same boot only grow (or start over when an
// interface is made again); after a reboot every counter counts from 0.
class BootIdentity {
public:
    virtual ~BootIdentity() = default;
    // Empty when the system cannot tell.
    virtual QString current() const = 0;
    // Whether two identities name one boot.
    virtual bool same(const QString& a, const QString& b) const { return a == b; }
};
