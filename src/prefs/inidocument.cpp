/*
 * Keeps the file as a list of decoded lines and interprets them afresh at each lookup, so there is
 * no second model to hold in step with the text. find() walks the lines and tracks the current
 * section; value() reads from the line it finds, and setValue() rewrites that line or picks a
 * place for a new one. parse() notes the byte-order mark and toBytes() puts it back.
 */
#include "inidocument.h"

#include "support/ansi.h"
#include "support/textfile.h"

#include <algorithm>

namespace {

// Editors that save in UTF-8 may start the file with this mark; it is no part of the first line.
constexpr QByteArrayView kUtf8ByteOrderMark("\xEF\xBB\xBF");

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

// Only spaces and tabs are cut. The result is a view into the same text, so it lives no longer
// than that text.
QStringView trimmed(QStringView text) {
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

bool sameName(QStringView a, QStringView b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The name of a header line "[name]".
std::optional<QStringView> sectionName(QStringView line) {
    // Text after the first "]" is ignored: "[ Fonts ] x" names the section "Fonts".
    const QStringView text = trimmed(line);
    const qsizetype close = text.indexOf(u']');
    if (!text.startsWith(u'[') || close < 0)
        return std::nullopt;
    return trimmed(text.sliced(1, close - 1));
}

// Both members are views into the line they were read from and must not outlive it.
struct KeyLine {
    QStringView key;
    QStringView value;
};

std::optional<KeyLine> keyLine(QStringView line) {
    const QStringView text = trimmed(line);
    // The first "=" divides the line, so "a=b=c" has the key "a" and the value "b=c".
    const qsizetype equals = text.indexOf(u'=');
    if (text.startsWith(u';') || text.startsWith(u'[') || equals < 0)
        return std::nullopt;
    return KeyLine{trimmed(text.first(equals)), trimmed(text.sliced(equals + 1))};
}

// Lines end at CR LF, a lone CR or a lone LF; a break after the last line starts no further line.
QStringList splitLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n')
            continue;
        lines.append(text.sliced(start, i - start));
        // The LF of a CR LF pair is skipped, or each such break would add an empty line.
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.append(text.sliced(start));
    return lines;
}

QString withoutBreaks(QStringView value) {
    QString text = value.toString();
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

} // namespace

IniDocument IniDocument::parse(QByteArrayView bytes) {
    IniDocument document;
    document.m_byteOrderMark = bytes.startsWith(kUtf8ByteOrderMark);
    if (document.m_byteOrderMark)
        bytes = bytes.sliced(kUtf8ByteOrderMark.size());
    document.m_lines =
        splitLines(ansi::decode(std::string_view(bytes.data(), std::size_t(bytes.size()))));
    return document;
}

// Sections that share a name are searched as one, in file order, and keys before the first header
// are never found. The key in the result is a view into m_lines, valid only until that line
// changes.
std::optional<IniDocument::Entry> IniDocument::find(QStringView section, QStringView key) const {
    bool inSection = false;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (const auto name = sectionName(m_lines[i]))
            inSection = sameName(*name, section);
        else if (const auto entry = keyLine(m_lines[i]);
                 inSection && entry && sameName(entry->key, key))
            return Entry{i, entry->key};
    }
    return std::nullopt;
}

std::optional<QString> IniDocument::value(QStringView section, QStringView key) const {
    const auto entry = find(section, key);
    if (!entry)
        return std::nullopt;
    const QStringView value = keyLine(m_lines[entry->line])->value;
    // The line itself keeps whatever follows the NUL; only the returned value is cut.
    const qsizetype nul = value.indexOf(QChar(0));
    return (nul < 0 ? value : value.first(nul)).toString();
}

std::optional<qsizetype> IniDocument::insertionPoint(QStringView section) const {
    const auto isHeader = [section](const QString& line) {
        const auto name = sectionName(line);
        return name && sameName(*name, section);
    };
    // When no header matches, the distance equals the number of lines, which the next test
    // catches.
    const qsizetype header =
        std::find_if(m_lines.begin(), m_lines.end(), isHeader) - m_lines.begin();
    if (header == m_lines.size())
        return std::nullopt;
    // Starting at the header covers an empty section. For the lines "[a]", "x=1", "", "[b]" the
    // last filled line is 1, so the key goes in at 2, before the blank line.
    qsizetype lastFilled = header;
    for (qsizetype i = header + 1; i < m_lines.size() && !sectionName(m_lines[i]); ++i) {
        if (!trimmed(m_lines[i]).isEmpty())
            lastFilled = i;
    }
    return lastFilled + 1;
}

void IniDocument::setValue(QStringView section, QStringView key, QStringView value) {
    if (const auto entry = find(section, key)) {
        // The key keeps its spelling from the file.
        QString line = entry->key.toString() + u'=' + withoutBreaks(value);
        // The new line is complete before it replaces the old one, because entry->key points into
        // the old text.
        m_lines[entry->line] = std::move(line);
        return;
    }
    const QString line = key.toString() + u'=' + withoutBreaks(value);
    if (const auto point = insertionPoint(section)) {
        m_lines.insert(*point, line);
        return;
    }
    // A new section stands apart from the text before it by one blank line.
    if (!m_lines.isEmpty() && !trimmed(m_lines.back()).isEmpty())
        m_lines.append(QString());
    m_lines.append(u'[' + section.toString() + u']');
    m_lines.append(line);
}

QByteArray IniDocument::toBytes() const {
    const QByteArray text = joinTextLines(m_lines);
    return m_byteOrderMark ? kUtf8ByteOrderMark.toByteArray() + text : text;
}
