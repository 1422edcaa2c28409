#include "bookmarklines.h"

#include "support/ansi.h"

namespace {

constexpr QChar kSeparator = u';';

bool isTrimmed(QChar c) {
    return c.unicode() <= 32;
}

} // namespace

bool isPositionLine(const QString& line) {
    return line.startsWith(kSeparator);
}

QStringList withPosition(QStringList lines, int topLine) {
    const QString position = kSeparator + QString::number(topLine);
    for (QString& line : lines) {
        if (isPositionLine(line))
            line = position;
    }
    return lines;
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
    return line.mid(line.indexOf(kSeparator) + 1);
}

QString bookmarkNumberText(const QString& line) {
    const qsizetype separator = line.indexOf(kSeparator);
    return separator < 0 ? QString() : line.left(separator);
}

QString bookmarkLine(int topLine, const QString& text) {
    return QString::number(topLine) + kSeparator + text;
}

QString trimmedBookmarkText(const QString& entered) {
    const QByteArray bytes = ansi::encode(entered);
    QString text = ansi::decode(std::string_view(bytes.constData(), bytes.size()));
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isTrimmed(text[begin]))
        ++begin;
    while (end > begin && isTrimmed(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

std::optional<QString> bookmarkTextProblem(const QString& text) {
    if (text.isEmpty())
        return QStringLiteral("No text!");
    if (text.contains(kSeparator))
        return QStringLiteral("; is not allowed!");
    return std::nullopt;
}
