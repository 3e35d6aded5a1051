#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

// A child process of the benchmark: this same program started again with other arguments,
// optionally with its standard output on a pipe.
class BenchProcess {
public:
    BenchProcess(const std::vector<std::string>& args, bool pipeOutput);
    ~BenchProcess();
    BenchProcess(const BenchProcess&) = delete;
    BenchProcess& operator=(const BenchProcess&) = delete;

    pid_t pid() const { return m_pid; }
    int outputFd() const { return m_out; }
    // Ends the process and returns its CPU seconds (user + system).
    double stop();

private:
    pid_t m_pid = -1;
    int m_out = -1;
};
