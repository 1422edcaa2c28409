// The contents and bookmark files' lines on arbitrary bytes: splitting a line into its fields
// never crashes and loses nothing, the lines written back read the same, and an entered text
// never breaks the line it is stored in.
#include "bookmarks/bookmarklines.h"
#include "library/contentsline.h"
#include "support/ansi.h"
#include "support/integer.h"
#include "support/textfile.h"

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

void checkLine(const QString& line) {
    const QString title = chapterTitle(line);
    const QString chapterNumber = chapterNumberText(line);
    if (line.contains(u'&'))
        check(title + u'&' + chapterNumber == line && !title.contains(u'&'));
    else
        check(title.isEmpty() && line.startsWith(chapterNumber) &&
              chapterNumber.size() == qMax<qsizetype>(0, line.size() - 1));

    const QString caption = bookmarkCaption(line);
    const QString number = bookmarkNumberText(line);
    if (line.contains(u';'))
        check(number + u';' + caption == line && !number.contains(u';'));
    else
        check(caption == line && number.isEmpty());
    parseInteger(number);
    parseInteger(chapterNumber);
}

// Whatever is entered, a stored text has no blank at either end and a bookmark line made of it
// reads back from its file as that one line.
void checkEnteredText(const QByteArray& bytes) {
    const QString text =
        storedBookmarkText(ansi::decode(std::string_view(bytes.data(), bytes.size())));
    check(text.isEmpty() || (text.front().unicode() > 32 && text.back().unicode() > 32));
    check(bookmarkTextProblem(text).has_value() == (text.isEmpty() || text.contains(u';')));
    const QStringList lines{bookmarkLine(5, text)};
    check(splitTextLines(joinTextLines(lines)) == lines);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A few lines are enough, and keep the runs fast.
    if (size > 1024)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList lines = splitTextLines(bytes);
    for (const QString& line : lines)
        checkLine(line);
    checkEnteredText(bytes);

    const QStringList saved = withPosition(lines, -7);
    check(saved.size() == lines.size());
    for (const QString& number : positionNumberTexts(saved))
        check(number == QStringLiteral("-7"));
    check(splitTextLines(joinTextLines(lines)) == lines);
    return 0;
}
