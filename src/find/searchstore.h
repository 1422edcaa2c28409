#pragma once

#include "search/searchoptions.h"

#include <QStringList>

// The user's own store of the search options and the search history: an INI file in the user's
// configuration directory, apart from the reader's brindlow.ini.
namespace searchstore {

// The stored options; a field never stored keeps its initial value. Only what the find dialog
// sets is stored: the flag of a run (firstSearch) starts clear.
SearchOptions loadOptions();
void saveOptions(const SearchOptions& options);

QStringList loadHistory();
void saveHistory(const QStringList& history);

} // namespace searchstore
