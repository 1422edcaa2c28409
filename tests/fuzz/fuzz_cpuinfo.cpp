// The processor clock read from arbitrary /proc/cpuinfo text: never a crash, never a negative
// rate.
#include "help/systemdescription.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (cpuMegahertzFromCpuInfo(text) < 0)
        std::abort();
    return 0;
}
