// The resident memory that opening a book adds: run once per process, so nothing of an earlier
// opening is counted. Usage: bench_openmemory reader|plaintextedit BOOK.zip
// Prints the text size, the growth at the peak of the opening and the growth that stays.
#include "benchopen.h"
#include "textview/textview.h"

#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <cstdio>

namespace {

// A value of /proc/self/status in bytes, e.g. VmRSS or VmHWM.
qint64 statusBytes(const QByteArray& key) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key + ':'))
            return line.mid(key.size() + 1).trimmed().split(' ').first().toLongLong() * 1024;
    return -1;
}

// Writing 5 to clear_refs starts the peak (VmHWM) afresh from the present size.
void resetPeak() {
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: bench_openmemory reader|plaintextedit BOOK.zip\n");
        return 2;
    }
    const bool reader = arguments[1] == QLatin1String("reader");
    const QString book = arguments[2];
    TextView view;
    QPlainTextEdit edit;
    QWidget& shown = reader ? static_cast<QWidget&>(view) : static_cast<QWidget&>(edit);
    showForPainting(shown);
    QApplication::processEvents();

    resetPeak();
    const qint64 before = statusBytes("VmRSS");
    const qint64 textBytes = reader ? openInReader(view, book) : openInPlainTextEdit(edit, book);
    const qint64 kept = statusBytes("VmRSS") - before;
    const qint64 peak = statusBytes("VmHWM") - before;
    if (textBytes < 0) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(book));
        return 1;
    }
    std::printf("text_bytes %lld\npeak_growth_bytes %lld\nkept_growth_bytes %lld\n",
                static_cast<long long>(textBytes), static_cast<long long>(peak),
                static_cast<long long>(kept));
    return 0;
}
