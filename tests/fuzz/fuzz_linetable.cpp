// Splits arbitrary bytes into lines and checks what every split must hold: no line holds a break
// or a NUL, and the lines with their breaks cover the text up to its first NUL.
#include "support/linetable.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const LineTable table = LineTable::scan(text);
    const std::size_t length = text.substr(0, text.find('\0')).size();
    if (table.textLength() != length)
        std::abort();

    std::size_t covered = 0;
    for (std::size_t i = 0; i < table.count(); ++i) {
        const std::string_view line = table.line(text, i);
        if (line.data() != text.data() + covered)
            std::abort();
        if (line.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos)
            std::abort();
        covered += line.size();
        // Each line but a last one without a break is followed by CR LF, CR or LF.
        if (covered < length && text.substr(covered, 2) == "\r\n")
            covered += 2;
        else if (covered < length)
            ++covered;
    }
    if (covered != length)
        std::abort();
    return 0;
}
