#pragma once

#include "textmodel/linestore.h"

#include <memory>

// A loaded text is never changed. Whoever shows or searches it holds a reference, so work in
// progress keeps reading it after the reader has moved on to another book.
using SharedText = std::shared_ptr<const LineStore>;
