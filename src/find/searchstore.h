#pragma once

#include "search/searchoptions.h"

#include <QStringList>

// The user's own store of the search options and the search history: an INI file in the user's
// configuration directory (Brindlow/search.ini in $XDG_CONFIG_HOME), apart from the reader's
// brindlow.ini. A store that cannot be read as a side file (see readWholeFile) is neither read
// nor written: the initial values apply, and the file stays as it is.
namespace searchstore {

// The stored options; a field never stored keeps its initial value. Only what the find dialog
// sets is stored: the flag of a run (firstSearch) starts clear.
SearchOptions loadOptions();
void saveOptions(const SearchOptions& options);

QStringList loadHistory();
void saveHistory(const QStringList& history);

} // namespace searchstore
