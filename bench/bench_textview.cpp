// Opening a book and repainting a page, the reader's view against QPlainTextEdit and against
// itself on a small book. The books come from make-book.py; their paths are given in the
// environment as BENCH_BIG_BOOK and BENCH_SMALL_BOOK.
#include "benchopen.h"
#include "textview/textview.h"

#include <QPlainTextEdit>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

QString bookPath(const char* variable) {
    return QString::fromLocal8Bit(std::getenv(variable));
}

void openBook(benchmark::State& state, const char* variable) {
    TextView view;
    showForPainting(view);
    for (auto _ : state) {
        if (openInReader(view, bookPath(variable)) < 0)
            state.SkipWithError("the book cannot be read");
        state.PauseTiming();
        view.clear();
        state.ResumeTiming();
    }
}

void openBookInPlainTextEdit(benchmark::State& state, const char* variable) {
    for (auto _ : state) {
        QPlainTextEdit edit;
        showForPainting(edit);
        if (openInPlainTextEdit(edit, bookPath(variable)) < 0)
            state.SkipWithError("the book cannot be read");
        state.PauseTiming();
        edit.clear();
        state.ResumeTiming();
    }
}

// One page painted anew, half-way into the book, alternating between two neighbouring pages.
void repaintPage(benchmark::State& state, const char* variable) {
    TextView view;
    showForPainting(view);
    if (openInReader(view, bookPath(variable)) < 0) {
        state.SkipWithError("the book cannot be read");
        return;
    }
    const int middle = view.lineCount() / 2;
    int page = 0;
    for (auto _ : state) {
        view.setTopLine(middle + page * view.visibleLineCount());
        view.viewport()->repaint();
        page = 1 - page;
    }
}

} // namespace

BENCHMARK_CAPTURE(openBook, big, "BENCH_BIG_BOOK")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openBookInPlainTextEdit, big, "BENCH_BIG_BOOK")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(repaintPage, small, "BENCH_SMALL_BOOK")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(repaintPage, big, "BENCH_BIG_BOOK")->Unit(benchmark::kMicrosecond);
