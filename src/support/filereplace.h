#pragma once

#include <QByteArrayView>
#include <QString>

// What a directory that does not allow new files means for a file in it.
enum class LockedDirectory {
    WriteInPlace, // an existing writable file is written in place instead
    Refuse,       // the directory counts as read-only: nothing is written
};

// Gives a file new contents without ever leaving it half written: the bytes go to a temporary file
// beside it, which then takes its place (keeping the old file's permissions).
//
// A file or directory without write bits counts as read-only even for a user (such as root) whom
// the system would let write it: taking the place of a file would get round its mode. Returns
// false, having changed nothing, when the file is read-only or cannot be created or written.
bool replaceFileContents(const QString& path, QByteArrayView bytes, LockedDirectory rule);
