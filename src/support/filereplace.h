#pragma once

#include <QByteArrayView>
#include <QString>

// Gives a file new contents without ever leaving it half written: the bytes go to a temporary file
// beside it, which then takes its place (keeping the old file's permissions). Where the directory
// does not allow new files, an existing writable file is written in place instead.
//
// A file whose owner may not write it counts as read-only, even for a user (such as root) whom the
// system would let write it: it is never replaced. Returns false, having changed nothing, when the
// file is read-only or cannot be created or written.
bool replaceFileContents(const QString& path, QByteArrayView bytes);
