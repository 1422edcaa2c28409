#include "integer.h"

#include "readererror.h"

namespace {

int digitValue(QChar c, int base) {
    const char16_t u = c.unicode();
    int value = 99;
    if (u >= u'0' && u <= u'9')
        value = u - u'0';
    else if (u >= u'a' && u <= u'f')
        value = u - u'a' + 10;
    else if (u >= u'A' && u <= u'F')
        value = u - u'A' + 10;
    return value < base ? value : -1;
}

// Returns the number of characters that announce a hexadecimal number at the start of text.
qsizetype hexPrefixLength(QStringView text) {
    if (text.startsWith(u'$') || text.startsWith(u'x') || text.startsWith(u'X'))
        return 1;
    if (text.startsWith(u"0x", Qt::CaseInsensitive))
        return 2;
    return 0;
}

} // namespace

std::optional<std::int32_t> parseInteger(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';

    const qsizetype prefix = hexPrefixLength(text.mid(i));
    const int base = prefix ? 16 : 10;
    i += prefix;
    if (i == text.size())
        return std::nullopt;

    // Decimal numbers must fit the signed 32-bit range; hexadecimal ones may use all 32 bits and
    // are read as their two's complement, so colour texts such as $80000005 keep working.
    const std::int64_t limit = base == 16 ? 0xFFFFFFFFLL : (negative ? 0x80000000LL : 0x7FFFFFFFLL);
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        const int digit = digitValue(text[i], base);
        if (digit < 0)
            return std::nullopt;
        value = value * base + digit;
        if (value > limit)
            return std::nullopt;
    }
    if (base == 16)
        value = static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    return static_cast<std::int32_t>(negative ? -value : value);
}

std::int32_t toInteger(const QString& text) {
    if (const auto value = parseInteger(text))
        return *value;
    throw ReaderError::notAnInteger(text);
}
