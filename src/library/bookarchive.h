#pragma once

#include "support/textbuffer.h"

#include <QString>

// What reading the first member of a book archive came to.
enum class ArchiveStatus {
    Extracted,     // the member's bytes are in `text`
    CannotOpen,    // the file is missing or unreadable
    Incomplete,    // no end of central directory: not a ZIP file, or cut short
    Invalid,       // the central directory is damaged
    NoMembers,     // the archive lists no member
    UnknownMethod, // the member uses a compression method this reader does not know
    NotExtracted,  // a folder entry, an encrypted member, or data that fail their checks
    TooLarge,      // the member is larger than a book can be
};

struct FirstMember {
    ArchiveStatus status = ArchiveStatus::CannotOpen;
    TextBuffer text;
};

// No book is larger; a member that says it is, is refused before any memory is taken for it.
inline constexpr std::size_t kLargestBook = std::size_t{2} << 30;

// Reads the member listed first in the archive's central directory, whole, into one buffer.
// The data count only after their size and checksum have been checked.
FirstMember readFirstMember(const QString& archivePath);
