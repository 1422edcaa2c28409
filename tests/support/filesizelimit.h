#pragma once

#include <sys/resource.h>

// A file-size limit (ulimit -f) for as long as it lives; then the old limit comes back. Any user
// may set it, so the tests see writes fail without root. A write past it sends SIGXFSZ, which
// ends a process that has not set itself up to ignore it, as the reader does at start-up.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &m_oldLimit);
        apply(bytes);
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &m_oldLimit); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // Sets the limit for good: for a child process before it starts its program.
    static void apply(rlim_t bytes) {
        struct rlimit limit {};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }

private:
    struct rlimit m_oldLimit {};
};
