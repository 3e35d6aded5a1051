/*
 * Answers questions about processes from a proc tree whose root is given at construction. Numeric
 * directory names are the pids, the owner of such a directory is the process's user, and the
 * entries inside it give the sockets and the names. Nothing is kept between calls: each one goes
 * to the file system anew, so a process that ended in the meantime shows as an empty or false
 * answer.
 */
#include "apps/ProcProcesses.h"

#include <QFile>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct DirCloser {
    void operator()(DIR* d) const { closedir(d); }
};
using Dir = std::unique_ptr<DIR, DirCloser>;

// A whole positive number, else 0.
int number(const char* text) {
    int n = 0;
    for (const char* c = text; *c; ++c) {
        // The limit is tested before the multiplication: n is at most 100000000 there, so the next
        // value is at most 1000000009 and fits an int.
        if (*c < '0' || *c > '9' || n > 100000000)
            return 0;
        n = n * 10 + (*c - '0');
    }
    return n;
}

// A small file read whole; empty when it is gone or unreadable.
QByteArray slurp(const QByteArray& path, qint64 most) {
    QFile f(QString::fromLocal8Bit(path));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {};
    return f.read(most);
}

QString fileName(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    return QString::fromLocal8Bit(slash < 0 ? path : path.mid(slash + 1));
}

} // namespace

ProcProcesses::ProcProcesses(QString root) : m_root(root.toLocal8Bit()) {}

QByteArray ProcProcesses::path(int pid, const char* leaf) const {
    return m_root + '/' + QByteArray::number(pid) + '/' + leaf;
}

std::uint32_t ProcProcesses::ownUid() const {
    return getuid();
}

std::vector<int> ProcProcesses::pids() {
    std::vector<int> out;
    Dir dir(opendir(m_root.constData()));
    if (!dir)
        return out;
    while (const dirent* e = readdir(dir.get()))
        if (const int pid = number(e->d_name))
            out.push_back(pid);
    return out;
}

std::optional<std::uint32_t> ProcProcesses::uid(int pid) {
    struct stat st;
    // The empty leaf leaves "/proc/12/" for pid 12, the process's own directory.
    if (stat(path(pid, "").constData(), &st) != 0)
        return std::nullopt;
    return st.st_uid;
}

std::uint32_t ProcProcesses::socketInode(const char* link, std::size_t size) {
    static constexpr char prefix[] = "socket:[";
    constexpr std::size_t prefixSize = sizeof prefix - 1;
    // The shortest match is prefix, one digit and bracket: "socket:[7]" has 10 characters, the
    // prefix 8 of them.
    if (size < prefixSize + 2 || std::memcmp(link, prefix, prefixSize) != 0 ||
        link[size - 1] != ']')
        return 0;
    std::uint64_t n = 0;
    for (std::size_t i = prefixSize; i + 1 < size; ++i) {
        // Testing n before it grows keeps the 64-bit sum from overflowing; the return below
        // catches a last digit that passes 32 bits, so 4294967296 gives 0.
        if (link[i] < '0' || link[i] > '9' || n > 0xffffffffu)
            return 0;
        n = n * 10 + std::uint64_t(link[i] - '0');
    }
    return n <= 0xffffffffu ? std::uint32_t(n) : 0;
}

bool ProcProcesses::socketInodes(int pid, std::vector<std::uint32_t>& inodes) {
    inodes.clear();
    // Another user's process refuses the listing: a clean "no", never an error.
    Dir dir(opendir(path(pid, "fd").constData()));
    if (!dir)
        return false;
    const int fd = dirfd(dir.get());
    char link[64];
    while (const dirent* e = readdir(dir.get())) {
        if (e->d_name[0] == '.')
            continue;
        const ssize_t n = readlinkat(fd, e->d_name, link, sizeof link);
        // readlinkat() neither ends the text with a null nor reports a cut, so a link that fills
        // the buffer is skipped as possibly incomplete.
        if (n > 0 && std::size_t(n) < sizeof link)
            if (const std::uint32_t inode = socketInode(link, std::size_t(n)))
                inodes.push_back(inode);
    }
    return true;
}

bool ProcProcesses::describe(int pid, ProcessInfo& info) {
    QByteArray cmdline = slurp(path(pid, "cmdline"), 4096);
    while (cmdline.endsWith('\0'))
        cmdline.chop(1);
    const QByteArray argv0 = cmdline.left(cmdline.indexOf('\0'));
    cmdline.replace('\0', ' ');
    info.commandLine = QString::fromLocal8Bit(cmdline);
    // The executable itself, so that a renamed argv[0] does not rename the program.
    char link[4096];
    const ssize_t n = readlink(path(pid, "exe").constData(), link, sizeof link);
    QByteArray exe = n > 0 && std::size_t(n) < sizeof link ? QByteArray(link, n) : QByteArray();
    // A program replaced on disk while it runs (an upgrade) keeps its name.
    if (exe.endsWith(" (deleted)"))
        exe.chop(10);
    if (!exe.isEmpty())
        info.name = fileName(exe);
    else if (!argv0.isEmpty())
        info.name = fileName(argv0);
    else
        info.name = QString::fromLocal8Bit(slurp(path(pid, "comm"), 64).trimmed());
    return !info.name.isEmpty();
}
