/*
 * Splits one contents line at its first "&" on demand; "Intro&120" gives the title "Intro" and the
 * number text "120".
 */
#include "contentsline.h"

QString chapterTitle(const QString& line) {
    const qsizetype separator = line.indexOf(QLatin1Char('&'));
    return separator < 0 ? QString() : line.left(qMin(separator, kLongestChapterTitle));
}

QString chapterNumberText(const QString& line) {
    const qsizetype separator = line.indexOf(QLatin1Char('&'));
    // The qMin keeps an empty line from being chopped by more characters than it has.
    return separator < 0 ? line.chopped(qMin<qsizetype>(1, line.size())) : line.mid(separator + 1);
}
