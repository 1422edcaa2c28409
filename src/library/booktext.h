#pragma once

#include "support/textbuffer.h"

#include <QString>
#include <optional>

class QWidget;

// Extracts the text of a book from the first member of its archive. Failures of the archive raise
// the reader's messages; an unknown compression method is shown in a "Zip Error" box. Returns
// nothing when no member was extracted, in which case the view keeps its text.
std::optional<TextBuffer> extractBookText(const QString& archivePath, QWidget* dialogParent);
