// Searching a whole book for what it does not hold: a plain word, the same word case-blind, and a
// pattern. compare.sh times grep and ripgrep on the unpacked text beside these figures. The book
// comes from make-book.py; its path is given in the environment as BENCH_BIG_BOOK.
#include "benchopen.h"
#include "commands/find/textsearch.h"
#include "textview/textview.h"

#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

enum class Kind { Word, CaseBlindWord, Pattern };

void searchAbsent(benchmark::State& state, const char* text, Kind kind) {
    TextView view;
    if (openInReader(view, QString::fromLocal8Bit(std::getenv("BENCH_BIG_BOOK"))) < 0) {
        state.SkipWithError("the book cannot be read");
        return;
    }
    SearchOptions options;
    options.text = QString::fromLatin1(text);
    options.caseSensitive = kind != Kind::CaseBlindWord;
    options.regularExpressions = kind == Kind::Pattern;
    for (auto _ : state) {
        const SearchResult result = searchText(view.lineStore(), options, std::nullopt, {0, 0});
        if (result.match || !result.error.isEmpty())
            state.SkipWithError("found what the book does not hold");
        benchmark::DoNotOptimize(result);
    }
}

} // namespace

// A 13-letter word, as grep's Boyer-Moore skips favour long words.
BENCHMARK_CAPTURE(searchAbsent, word, "zymurgyquixot", Kind::Word)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(searchAbsent, caseBlindWord, "zymurgyquixot", Kind::CaseBlindWord)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(searchAbsent, pattern, "zym.rgy", Kind::Pattern)->Unit(benchmark::kMillisecond);
