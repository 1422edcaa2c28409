#include "casefold.h"

namespace {

FoldTable identity() {
    FoldTable table{};
    for (int byte = 0; byte < 256; ++byte)
        table[byte] = static_cast<unsigned char>(byte);
    return table;
}

FoldTable asciiLetters() {
    FoldTable table = identity();
    for (int byte = 'a'; byte <= 'z'; ++byte)
        table[byte] = static_cast<unsigned char>(byte - 0x20);
    return table;
}

// The capitals of Windows-1252: a to z and the accented small letters 0xE0 to 0xFE (not the
// division sign 0xF7) lie 0x20 above theirs; s, oe and z with caron and y with diaeresis lie
// elsewhere. The micro sign and the sharp s have no capital in the code page.
FoldTable ansiLetters() {
    FoldTable table = asciiLetters();
    for (int byte = 0xE0; byte <= 0xFE; ++byte)
        if (byte != 0xF7)
            table[byte] = static_cast<unsigned char>(byte - 0x20);
    table[0x9A] = 0x8A;
    table[0x9C] = 0x8C;
    table[0x9E] = 0x8E;
    table[0xFF] = 0x9F;
    return table;
}

} // namespace

const FoldTable& foldTable(CaseFolding folding) {
    static const FoldTable exact = identity();
    static const FoldTable ascii = asciiLetters();
    static const FoldTable ansi = ansiLetters();
    switch (folding) {
    case CaseFolding::AsciiLetters:
        return ascii;
    case CaseFolding::AnsiLetters:
        return ansi;
    case CaseFolding::Exact:
        break;
    }
    return exact;
}
