#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Ground truth: a thread that samples an interface's 64-bit sent-bytes counter in
// /proc/net/dev (of the caller's network namespace) on its own, every 100 us, with a monotonic
// time stamp, and interpolates the counter at any moment in between.
class TruthSampler {
public:
    explicit TruthSampler(const std::string& interfaceName);
    ~TruthSampler();
    bool ok() const { return m_fd >= 0; }

    // The counter at time t (steady clock ns), interpolated between the samples around it,
    // which lie gapNs apart; false outside the samples.
    bool at(std::int64_t t, double& value, std::int64_t& gapNs) const;

private:
    struct Sample {
        std::int64_t t;
        std::uint64_t value;
    };
    void run();
    bool read(std::uint64_t& value) const;

    std::string m_key;
    int m_fd = -1;
    bool m_stop = false;
    mutable std::mutex m_lock;
    std::vector<Sample> m_samples;
    std::thread m_thread;
};
