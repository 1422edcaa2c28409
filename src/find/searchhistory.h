#pragma once

#include <QStringList>

// The earlier search texts, most recent first. No two are equal ignoring case, an empty text is
// never added, and the list has no length limit.
class SearchHistory {
public:
    SearchHistory() = default;
    explicit SearchHistory(const QStringList& entries);

    // Moves a text to the top, removing an entry equal to it ignoring case.
    void add(const QString& text);
    const QStringList& entries() const { return m_entries; }

private:
    QStringList m_entries;
};
