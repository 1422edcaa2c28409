#pragma once

#include <QByteArrayView>
#include <QString>

// What a directory that does not allow new files means for a file in it.
enum class LockedDirectory {
    WriteInPlace, // an existing writable file is written in place instead
    Refuse,       // the directory counts as read-only: nothing is written
};

// What a missing directory of the file means.
enum class MissingDirectory {
    Refuse, // nothing is written
    Make,   // it is made, with its missing parents, for this user only
};

// What giving a file new contents came to.
enum class ReplaceOutcome {
    Replaced, // every byte is in the file and on the disk
    Failed,   // nothing changed: the old file stays byte for byte
    // The new contents took the old ones' place, but a step after that failed (syncing the
    // directory; closing a file written in place): a failure to report, though the file holds the
    // new contents. A crash of the system may still bring the old ones back.
    Unconfirmed,
};

// Gives a file new contents and reports whether every byte reached the disk. A symbolic link is
// followed: the file it names gets the contents. Anything but a regular file (a directory, a
// device, a pipe) is left alone.
//
// Normally the bytes go to a new temporary file beside the file (".name.XXXXXX", a name no other
// writer uses), are synced, and the temporary file takes the file's place with the old file's
// permissions; then the directory is synced. The rename is the commit point: a failure after it
// is Unconfirmed. On any failure before it (a full disk, a file-size limit, an I/O error) the
// temporary file is removed and the old file stays byte for byte. A process killed on the way
// leaves the old file or the new one, and at worst its own temporary file beside it. Such a file
// of this user's, older than a minute, is removed at the next successful replacement of the file;
// a younger one may belong to a running copy in the middle of its write, and is left alone.
//
// A file or directory without write bits counts as read-only even for a user (such as root) whom
// the system would let write it: taking the place of a file would get round its mode. With
// LockedDirectory::WriteInPlace, an existing writable file in such a directory is overwritten
// instead: the new bytes go over the old ones from the start, are synced, and only then is the
// file cut to the new length. A failed write puts the old bytes back; once the file is cut and
// synced, only its closing can still fail, and that is Unconfirmed. A process killed on the way
// leaves a file no shorter than the old one until the new contents are whole: the old file, the
// new contents followed by the end of the old file when the old one was longer, or the new
// contents; the system stores a write a page (4 KiB) at a time, so a file of more than a page
// killed in the middle of the write may also hold the first pages of the new contents over the
// old file.
ReplaceOutcome replaceFileContents(const QString& path, QByteArrayView bytes, LockedDirectory rule,
                                   MissingDirectory missing = MissingDirectory::Refuse);
