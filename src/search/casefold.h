#pragma once

#include <array>

// How a case-blind comparison sees the bytes of a Windows-1252 text: both sides go through one
// table before they are compared.
enum class CaseFolding {
    // Every byte stands for itself.
    Exact,
    // The letters a to z become A to Z; every other byte stands for itself. Patterns fold so.
    AsciiLetters,
    // Every small letter of the code page becomes its capital (a to z, the accented letters,
    // and the small s, z, oe and y with their marks). Plain search texts fold so.
    AnsiLetters,
};

using FoldTable = std::array<unsigned char, 256>;

const FoldTable& foldTable(CaseFolding folding);

// The word characters of the reader's texts are all but the codes 0 to 32.
inline bool isDelimiter(unsigned char byte) {
    return byte <= 32;
}
