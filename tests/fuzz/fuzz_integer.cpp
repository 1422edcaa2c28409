// The integer conversion on arbitrary text: a number it accepts must read back the same when
// written in decimal, and it must never crash.
#include "support/integer.h"

#include <QString>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text =
        QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (const auto value = parseInteger(text)) {
        if (parseInteger(QString::number(*value)) != value)
            std::abort();
    }
    return 0;
}
