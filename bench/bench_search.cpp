// Searching a whole book for what it does not hold, so every search reads it all: a plain word,
// the same word case-blind, patterns with and without a plain run of letters, with whole words,
// and a whole word whose text lies inside many words. The books come from make-book.py: the
// prose book (BENCH_BIG_BOOK) and the book of long letter runs (BENCH_RUNS_BOOK). compare.sh
// times grep and ripgrep on the unpacked texts beside these figures.
#include "benchopen.h"
#include "search/textsearch.h"
#include "textview/textview.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <map>
#include <memory>

namespace {

enum class Book { Prose, Runs };
enum Flags { Plain = 0, CaseBlind = 1, Pattern = 2, WholeWords = 4 };

// Each book is opened once for all its searches.
TextView* bookView(Book book) {
    static std::map<Book, std::unique_ptr<TextView>> views;
    std::unique_ptr<TextView>& view = views[book];
    if (!view) {
        view = std::make_unique<TextView>();
        const char* path = std::getenv(book == Book::Prose ? "BENCH_BIG_BOOK" : "BENCH_RUNS_BOOK");
        if (!path || openInReader(*view, QString::fromLocal8Bit(path)) < 0)
            view.reset();
    }
    return view.get();
}

void searchAbsent(benchmark::State& state, Book book, const QString& text, int flags) {
    TextView* view = bookView(book);
    if (!view) {
        state.SkipWithError("the book cannot be read");
        return;
    }
    SearchOptions options;
    options.text = text;
    options.caseSensitive = !(flags & CaseBlind);
    options.regularExpressions = flags & Pattern;
    options.wholeWordsOnly = flags & WholeWords;
    for (auto _ : state) {
        const SearchResult result = searchText(view->lineStore(), options, std::nullopt, {0, 0});
        if (result.match || !result.error.isEmpty())
            state.SkipWithError("found what the book does not hold");
        benchmark::DoNotOptimize(result);
    }
}

void searchBoth(const char* name, const QString& text, int flags) {
    for (const auto& [book, prefix] : {std::pair{Book::Prose, ""}, std::pair{Book::Runs, "runs_"}})
        benchmark::RegisterBenchmark((std::string("searchAbsent/") + prefix + name).c_str(),
                                     searchAbsent, book, text, flags)
            ->Unit(benchmark::kMillisecond);
}

void searchProse(const char* name, const QString& text, int flags) {
    benchmark::RegisterBenchmark((std::string("searchAbsent/") + name).c_str(), searchAbsent,
                                 Book::Prose, text, flags)
        ->Unit(benchmark::kMillisecond);
}

// The patterns without a plain run of letters look for x and z, which neither book holds.
const bool registered = [] {
    // A 13-letter word, as grep's Boyer-Moore skips favour long words.
    searchProse("word", QStringLiteral("zymurgyquixot"), Plain);
    searchProse("caseBlindWord", QStringLiteral("zymurgyquixot"), CaseBlind);
    searchBoth("pattern", QStringLiteral("zym.rgy"), Pattern);
    searchBoth("starsThenSet", QStringLiteral("a*a*a*a*[xz]"), Pattern);
    searchBoth("groupsThenSet", QStringLiteral("{a*}*{a*}*[xz]"), Pattern);
    searchBoth("dotsThenSet", QStringLiteral(".*.*.*.*[xz]"), Pattern);
    searchBoth("setsOnly", QStringLiteral("[xz][xz][xz]"), Pattern);
    searchBoth("wholeWordPattern", QStringLiteral("a*a*a*a*b"), Pattern | WholeWords);
    // Inside would, could and should, never alone; in the runs, inside every longer run (no run
    // is 4,096 letters long).
    searchProse("wholeWord", QStringLiteral("ould"), WholeWords);
    benchmark::RegisterBenchmark("searchAbsent/runs_wholeWord", searchAbsent, Book::Runs,
                                 QString(4096, u'a'), WholeWords)
        ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
