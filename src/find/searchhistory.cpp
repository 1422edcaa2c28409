#include "searchhistory.h"

// A stored list may come from an older or edited store; it is read by the same rules, so the
// oldest of two equal entries and any empty one drop out.
SearchHistory::SearchHistory(const QStringList& entries) {
    for (auto entry = entries.crbegin(); entry != entries.crend(); ++entry)
        add(*entry);
}

void SearchHistory::add(const QString& text) {
    if (text.isEmpty())
        return;
    m_entries.removeIf(
        [&](const QString& entry) { return entry.compare(text, Qt::CaseInsensitive) == 0; });
    m_entries.prepend(text);
}
