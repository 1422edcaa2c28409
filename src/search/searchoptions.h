#pragma once

#include <QString>

enum class SearchDirection { Forward, Backward };
enum class SearchScope { Global, SelectedText };
enum class SearchOrigin { FromCursor, EntireScope };

// The search options: one record for the whole process, filled by the find dialog and kept in
// the user's search store between runs.
struct SearchOptions {
    QString text;
    bool caseSensitive = false;
    bool wholeWordsOnly = false;
    bool regularExpressions = false;
    SearchDirection direction = SearchDirection::Forward;
    SearchScope scope = SearchScope::Global;
    SearchOrigin origin = SearchOrigin::EntireScope;

    // Set when the find dialog is confirmed, cleared by the first search that scans the text;
    // while it is set, Search again does nothing.
    bool firstSearch = false;
};
