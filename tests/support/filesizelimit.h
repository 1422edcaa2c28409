#pragma once

#include <csignal>
#include <sys/resource.h>

// Writes past a size fail with EFBIG, as on a full disk, instead of killing the process with
// SIGXFSZ, for as long as the limit lives; then the old limit and handling come back. Any user
// may set it, so the tests see failing writes without root.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &m_oldLimit);
        ::sigaction(SIGXFSZ, nullptr, &m_oldAction);
        apply(bytes);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_oldLimit);
        ::sigaction(SIGXFSZ, &m_oldAction, nullptr);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // Sets the limit for good, with SIGXFSZ ignored: for a child process before it starts its
    // program, which keeps both.
    static void apply(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit {};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }

private:
    struct rlimit m_oldLimit {};
    struct sigaction m_oldAction {};
};
