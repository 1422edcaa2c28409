// The settings file's texts from arbitrary bytes: the INI text, colour texts and font texts. None
// may crash; a rewritten INI text reads back the same; a value set reads back, other keys keep
// theirs; an accepted colour or font text reads back the same once written.
#include "prefs/colortext.h"
#include "prefs/fonttext.h"
#include "prefs/inidocument.h"
#include "support/ansi.h"

#include <cstdint>
#include <cstdlib>

namespace {

// What a value set reads back as: line breaks become blanks, blanks at either end go, and the
// value ends at its first NUL.
QString readBack(QString text) {
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    while (!text.isEmpty() && (text.front() == u' ' || text.front() == u'\t'))
        text.remove(0, 1);
    while (!text.isEmpty() && (text.back() == u' ' || text.back() == u'\t'))
        text.chop(1);
    if (const qsizetype nul = text.indexOf(QChar(0)); nul >= 0)
        text.truncate(nul);
    return text;
}

void checkDocument(QByteArrayView bytes, const QString& value) {
    IniDocument document = IniDocument::parse(bytes);
    const QByteArray written = document.toBytes();
    if (IniDocument::parse(written).toBytes() != written)
        std::abort();

    const auto otherBefore = document.value(u"options", u"defcol");
    document.setValue(u"options", u"font", value);
    const IniDocument reread = IniDocument::parse(document.toBytes());
    if (reread.value(u"options", u"font") != readBack(value))
        std::abort();
    if (reread.value(u"options", u"defcol") != otherBefore)
        std::abort();
}

void checkColor(const QString& text) {
    if (const auto color = parseColorText(text)) {
        if (parseColorText(colorText(*color)) != color)
            std::abort();
    }
}

void checkFont(const QString& text) {
    TextFont font;
    if (applyFontText(text, font, 96))
        return;
    TextFont again;
    if (applyFontText(fontText(font, 96), again, 96) || !(again == font))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A few lines are enough, and keep the runs fast.
    if (size > 1024)
        return 0;
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    const QString text = ansi::decode(std::string_view(reinterpret_cast<const char*>(data), size));
    checkDocument(bytes, text.left(64));
    checkColor(text);
    checkFont(text);
    return 0;
}
