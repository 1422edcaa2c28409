#pragma once

#include "support/filereplace.h"
#include "support/readererror.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// The largest side file read (files list, contents file, bookmark file, settings file): room for
// 100,000 bookmarks of 255 characters. A larger one, or one that is no regular file (a directory,
// a device such as /dev/zero, a pipe), counts as one that cannot be read: reading it would freeze
// the window or take all the memory.
inline constexpr qsizetype kLargestSideFile = qsizetype{64} << 20;

// The whole content of a side file, or nothing when it cannot be opened or read, is larger than
// kLargestSideFile, or is no regular file. Opening never waits, not even for a pipe.
std::optional<QByteArray> readWholeFile(const QString& path);

// Whether a side file exists that readWholeFile would refuse.
bool isUnreadableSideFile(const QString& path);

// The lines of an ANSI text, split by the reader's line rules (see LineTable).
QStringList splitTextLines(const QByteArray& bytes);

// Loads a whole text file as lines; a file that cannot be read raises "Cannot open file %s".
QStringList loadTextLines(const QString& path);

// Lines as an ANSI text with CR LF after every line, the last one included.
QByteArray joinTextLines(const QStringList& lines);

// "Cannot create file %s" for a file whose new contents took its place before a later step failed
// (see ReplaceOutcome::Unconfirmed): unlike every other failure to write, the file holds the new
// lines.
class UnconfirmedSaveError : public ReaderError {
public:
    explicit UnconfirmedSaveError(const QString& path)
        : ReaderError(cannotCreateFile(path)) {}
};

// Writes lines as a whole text file, replacing it atomically; a file that cannot be written, or
// one in a read-only directory, raises "Cannot create file %s" and stays as it was, except that
// UnconfirmedSaveError tells when it already holds the new lines. A missing directory is made
// or refused as missing says.
void saveTextLines(const QString& path, const QStringList& lines,
                   MissingDirectory missing = MissingDirectory::Refuse);
