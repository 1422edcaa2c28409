#pragma once

#include "support/posixfile.h"

#include <QFileInfo>
#include <QString>
#include <optional>

// The temporary files that a replacement writes beside its target: ".name.XXXXXX", where name is
// the target's file name and XXXXXX six random letters or digits.

struct TemporaryFile {
    QString path;
    PosixFile file;
};

// Creates a file beside the target under a name that no file had: two writers, in this process
// or another, never share one. New files get the mode the user's umask gives them.
std::optional<TemporaryFile> createTemporaryBeside(const QFileInfo& target);

// Removes the temporary files of the target that a writer killed before its rename left behind:
// regular files of this user under the pattern, last written over a minute ago. A younger one
// may belong to a running copy in the middle of its write; other users' files and other names are
// none of ours.
void removeStaleTemporaries(const QFileInfo& target);
