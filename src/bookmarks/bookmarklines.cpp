/*
 * Takes the text lines of a bookmark file apart at their first ";" and builds new ones. The
 * functions share no state and hand back new values, so a caller's own lines change only when it
 * stores the result. An entered name has to pass through storedBookmarkText before
 * bookmarkTextProblem, because a name of blanks counts as empty only once it is trimmed.
 */
#include "bookmarklines.h"

#include "support/ansi.h"

#include <algorithm>

namespace {

constexpr QChar kSeparator = u';';

bool isTrimmed(QChar c) {
    return c.unicode() <= 32;
}

bool breaksLine(QChar c) {
    return c == u'\0' || c == u'\r' || c == u'\n';
}

} // namespace

bool isPositionLine(const QString& line) {
    return line.startsWith(kSeparator);
}

QString positionLine(int topLine) {
    return kSeparator + QString::number(topLine);
}

QStringList withPosition(QStringList lines, int topLine) {
    const QString position = positionLine(topLine);
    for (QString& line : lines) {
        if (isPositionLine(line))
            line = position;
    }
    return lines;
}

QStringList carriedPositionLine(const QStringList& lines) {
    // first() below needs at least one line.
    if (lines.isEmpty())
        return {};
    return {isPositionLine(lines.first()) ? lines.first() : positionLine(0)};
}

QStringList positionNumberTexts(const QStringList& lines) {
    QStringList numbers;
    for (const QString& line : lines) {
        if (isPositionLine(line) && line.size() > 1)
            numbers.append(line.mid(1));
    }
    return numbers;
}

QString bookmarkCaption(const QString& line) {
    // Without a separator indexOf gives -1, so mid(0) returns the whole line; "12;Start" gives
    // mid(3), "Start".
    return line.mid(line.indexOf(kSeparator) + 1);
}

QString bookmarkNumberText(const QString& line) {
    const qsizetype separator = line.indexOf(kSeparator);
    return separator < 0 ? QString() : line.left(separator);
}

QString bookmarkLine(int topLine, const QString& text) {
    return QString::number(topLine) + kSeparator + text;
}

QString storedBookmarkText(const QString& entered) {
    const QByteArray bytes = ansi::encode(entered);
    QString text = ansi::decode(std::string_view(bytes.constData(), bytes.size()));
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isTrimmed(text[begin]))
        ++begin;
    while (end > begin && isTrimmed(text[end - 1]))
        --end;
    // When every character was trimmed, begin equals end and the result is empty.
    text = text.sliced(begin, end - begin);
    std::replace_if(text.begin(), text.end(), breaksLine, QChar(u' '));
    return text;
}

std::optional<QString> bookmarkTextProblem(const QString& text) {
    if (text.isEmpty())
        return QStringLiteral("No text!");
    if (text.contains(kSeparator))
        return QStringLiteral("; is not allowed!");
    return std::nullopt;
}
