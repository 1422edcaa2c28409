#pragma once

#include "library/bookarchive.h"

#include <QString>

// Opening a book's archive turns the reader's archive failures into its messages in two stages.

// First the archive and its directory: a file that cannot be read, a broken archive or one
// without members raises its message.
void raiseArchiveError(const FirstMember& member, const QString& archivePath);

// Then the first member: one too large for a book raises its message. Any other member that was
// not extracted leaves the view's text as it is; an unknown compression method is for the caller
// to report.
void raiseMemberError(const FirstMember& member, const QString& archivePath);
