/*
 * Converts text to and from the code page through one table, indexed by byte when decoding and
 * searched by character when encoding, so the two directions cannot disagree.
 */
#include "ansi.h"

#include <algorithm>
#include <array>

namespace {

// Bytes 0x80 to 0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

namespace ansi {

QChar toUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0)
        return QChar(kHighControls[byte - 0x80]);
    return QChar(byte);
}

QString decode(std::string_view bytes) {
    // Each byte gives one character, so the loop overwrites every uninitialized position.
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes)
        *out++ = toUnicode(static_cast<unsigned char>(c));
    return text;
}

std::optional<unsigned char> fromUnicode(QChar character) {
    const char16_t u = character.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<unsigned char>(u);
    // The index found gives the byte: U+2122 stands at index 25 and returns 0x99, while U+0080 is
    // not in the table and returns nothing.
    const auto* hit = std::find(kHighControls.begin(), kHighControls.end(), u);
    if (hit == kHighControls.end())
        return std::nullopt;
    return static_cast<unsigned char>(0x80 + (hit - kHighControls.begin()));
}

QByteArray encode(QStringView text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Moves on to the low half, which the table lacks, so the pair adds a single "?"; a lone
        // surrogate adds one too.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        bytes.append(static_cast<char>(fromUnicode(text[i]).value_or('?')));
    }
    return bytes;
}

} // namespace ansi
