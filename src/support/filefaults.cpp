#include "filefaults.h"

#include <atomic>
#include <cerrno>

namespace {

// Opening a book may read its files on another thread than the one that writes.
std::atomic<int> g_counted{0};
std::atomic<int> g_failing{0};
std::atomic<int> g_error{0};

} // namespace

namespace filefaults {

void failCall(int ordinal, int error) {
    g_failing = 0;
    g_error = error;
    g_counted = 0;
    g_failing = ordinal;
}

int countedCalls() {
    return g_counted;
}

bool failsNow() {
    const int failing = g_failing;
    if (failing == 0 || ++g_counted != failing)
        return false;
    errno = g_error;
    return true;
}

} // namespace filefaults
