#pragma once

#include "library/bookarchive.h"

#include <QString>
#include <optional>

class QWidget;

// Opening a book's archive turns the reader's archive failures into its messages in two stages.

// First the archive and its directory: a file that cannot be read, a broken archive or one
// without members raises its message.
void raiseArchiveError(const FirstMember& member, const QString& archivePath);

// Then the text of the first member. An unknown compression method is shown in a "Zip Error"
// box; a member too large for a book raises its message. Returns nothing when no member was
// extracted, in which case the view keeps its text.
std::optional<TextBuffer> takeBookText(FirstMember& member, const QString& archivePath,
                                       QWidget* dialogParent);
