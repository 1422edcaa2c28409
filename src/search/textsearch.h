#pragma once

#include "search/searchoptions.h"
#include "textmodel/textposition.h"

#include <QString>
#include <optional>

class LineStore;

struct SearchResult {
    // The characters found; empty when nothing was found.
    std::optional<FoundMark> match;
    // The message of an invalid pattern; empty otherwise.
    QString error;
};

// Searches a text for the search text of the options, with their case, whole-word, pattern and
// direction settings, within a selection or the whole text. Forward, a match starts at or after
// the origin; backward, before it, and trailing blanks of each line are ignored. A match lies on
// one line, and the search stops at the end (or the start) of its scope without wrapping round.
SearchResult searchText(const LineStore& store, const SearchOptions& options,
                        const std::optional<TextSelection>& within, TextPosition origin);
