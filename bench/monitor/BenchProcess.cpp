/*
 * Forks and runs this same executable again, and on stop ends the child, reaps it and takes its
 * CPU time from wait4.
 */
#include "BenchProcess.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

BenchProcess::BenchProcess(const std::vector<std::string>& args, bool pipeOutput) {
    int fds[2] = {-1, -1};
    if (pipeOutput && pipe(fds) != 0)
        return;
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    m_pid = fork();
    if (m_pid == 0) {
        if (pipeOutput) {
            dup2(fds[1], STDOUT_FILENO);
            close(fds[0]);
            close(fds[1]);
        }
        execv("/proc/self/exe", argv.data());
        _exit(127);
    }
    if (pipeOutput) {
        // With the parent's write end shut, a read on the pipe meets end of file once the child is
        // gone.
        close(fds[1]);
        m_out = fds[0];
    }
}

double BenchProcess::stop() {
    if (m_pid <= 0)
        return 0;
    // A child halted by SIGSTOP would leave SIGTERM pending and wait4 blocked, so it is continued
    // first.
    kill(m_pid, SIGCONT);
    kill(m_pid, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(m_pid, &status, 0, &usage);
    // Makes the destructor's later stop() a no-op.
    m_pid = -1;
    if (m_out >= 0)
        close(m_out);
    m_out = -1;
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

BenchProcess::~BenchProcess() {
    stop();
}
