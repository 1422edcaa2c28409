// Replaces a file's contents in a process of its own: lets the tests see what happens to a user
// whom the directory refuses new files, which root never is, to a process under a file-size limit,
// and to a writer killed at any moment.
//
// Like the reader, it sets itself up at start so that a write past a file-size limit fails
// instead of ending it.
//
//   replacefile_tool PATH TEXT
//       Replaces once; exits 0 on success, 1 on failure.
//   replacefile_tool PATH TEXT OTHER_TEXT
//       For each line read, starts a writer process that replaces the file with each text in turn
//       until it is killed. The writer prints its process id once its first replacement is done;
//       when it has ended, the tool prints "killed" (by SIGKILL) or "stopped" (any other end).
//       A fork costs far less than starting a program, so a test can kill hundreds of writers.
#include "support/filereplace.h"
#include "support/filesizesignal.h"

#include <QByteArray>
#include <QString>
#include <csignal>
#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool replace(const char* path, const char* text) {
    return replaceFileContents(QString::fromLocal8Bit(path), QByteArray(text),
                               LockedDirectory::WriteInPlace) == ReplaceOutcome::Replaced;
}

// Unbuffered, so that a forked writer and the tool never share half a line.
void say(const std::string& line) {
    const std::string text = line + '\n';
    if (::write(STDOUT_FILENO, text.data(), text.size()) != ssize_t(text.size()))
        ::_exit(3);
}

[[noreturn]] void writeUntilKilled(const char* path, const char* text, const char* otherText) {
    if (!replace(path, text))
        ::_exit(1);
    say(std::to_string(::getpid()));
    for (int turn = 1;; ++turn) {
        if (!replace(path, turn % 2 ? otherText : text))
            ::_exit(1);
    }
}

} // namespace

int main(int argc, char** argv) {
    ignoreFileSizeSignal();
    if (argc == 3)
        return replace(argv[1], argv[2]) ? 0 : 1;
    if (argc != 4)
        return 2;
    for (int request; (request = std::getchar()) != EOF;) {
        if (request != '\n')
            continue;
        const pid_t writer = ::fork();
        if (writer < 0)
            return 1;
        if (writer == 0)
            writeUntilKilled(argv[1], argv[2], argv[3]);
        int status = 0;
        if (::waitpid(writer, &status, 0) != writer)
            return 1;
        say(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL ? "killed" : "stopped");
    }
    return 0;
}
