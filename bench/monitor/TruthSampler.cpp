/*
 * Polls the sent-bytes counter on a thread of its own and answers later questions about its value
 * at a given moment. The constructor probes the counter once and starts the thread only if that
 * works; at() then searches the collected samples and interpolates. One mutex guards the samples
 * and the stop flag, and the destructor joins the thread before closing the descriptor it reads
 * from.
 */
#include "TruthSampler.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#include <time.h>
#include <unistd.h>

namespace {
std::int64_t nowNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::int64_t(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}
} // namespace

TruthSampler::TruthSampler(const std::string& interfaceName) : m_key(interfaceName + ":") {
    m_fd = open("/proc/self/net/dev", O_RDONLY | O_CLOEXEC);
    std::uint64_t probe = 0;
    if (m_fd >= 0 && !read(probe)) {
        close(m_fd);
        m_fd = -1;
    }
    // Room for 400 s at one sample per 100 us, so that push_back does not stop to move the whole
    // vector while holding the lock.
    m_samples.reserve(4'000'000);
    if (m_fd >= 0) {
        m_thread = std::thread([this] { run(); });
        // The truth must not starve when the cores are busy: real-time priority (root).
        sched_param prio{};
        prio.sched_priority = 50;
        pthread_setschedparam(m_thread.native_handle(), SCHED_FIFO, &prio);
    }
}

TruthSampler::~TruthSampler() {
    {
        std::lock_guard<std::mutex> g(m_lock);
        m_stop = true;
    }
    if (m_thread.joinable())
        m_thread.join();
    if (m_fd >= 0)
        close(m_fd);
}

bool TruthSampler::read(std::uint64_t& value) const {
    char buf[8192];
    // Reading at offset 0 makes the kernel produce fresh text each time without reopening the
    // file.
    const ssize_t n = pread(m_fd, buf, sizeof buf - 1, 0);
    if (n <= 0)
        return false;
    buf[n] = '\0';
    const char* at = std::strstr(buf, m_key.c_str());
    if (!at)
        return false;
    // Received: bytes packets errs drop fifo frame compressed multicast; then sent bytes.
    char* p = const_cast<char*>(at + m_key.size());
    for (int field = 0; field < 8; ++field)
        std::strtoull(p, &p, 10);
    value = std::strtoull(p, nullptr, 10);
    return true;
}

void TruthSampler::run() {
    timespec next{};
    clock_gettime(CLOCK_MONOTONIC, &next);
    for (;;) {
        const std::int64_t before = nowNs();
        std::uint64_t v = 0;
        const bool good = read(v);
        const std::int64_t after = nowNs();
        {
            std::lock_guard<std::mutex> g(m_lock);
            if (m_stop)
                return;
            // A read that was preempted has no clear moment: leave it out.
            if (good && after - before < 50'000)
                m_samples.push_back({before + (after - before) / 2, v});
        }
        // The deadline advances from the previous deadline, not from now, so the time a read takes
        // does not add up as drift.
        next.tv_nsec += 100'000;
        if (next.tv_nsec >= 1'000'000'000) {
            next.tv_nsec -= 1'000'000'000;
            ++next.tv_sec;
        }
        clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, nullptr);
    }
}

bool TruthSampler::at(std::int64_t t, double& value, std::int64_t& gapNs) const {
    std::lock_guard<std::mutex> g(m_lock);
    // Relies on the samples being in time order. A t at or before the first sample has no left
    // neighbour and fails.
    const auto after = std::lower_bound(m_samples.begin(), m_samples.end(), t,
                                        [](const Sample& s, std::int64_t x) { return s.t < x; });
    if (after == m_samples.begin() || after == m_samples.end())
        return false;
    const Sample& a = *(after - 1);
    const Sample& b = *after;
    gapNs = b.t - a.t;
    // With samples of 1000 at 0 ns and 2000 at 100,000 ns, t = 25,000 gives f = 0.25 and a value
    // of 1250.
    const double f = double(t - a.t) / double(b.t - a.t);
    value = double(a.value) + f * (double(b.value) - double(a.value));
    return true;
}
