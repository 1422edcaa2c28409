// Replaces a file's contents as the user running it: lets the tests see what happens to a user
// whom the directory refuses new files, which root never is.
#include "support/filereplace.h"

#include <QByteArray>
#include <QString>

int main(int argc, char** argv) {
    if (argc != 3)
        return 2;
    return replaceFileContents(QString::fromLocal8Bit(argv[1]), QByteArray(argv[2]),
                               LockedDirectory::WriteInPlace)
               ? 0
               : 1;
}
