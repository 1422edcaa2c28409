#!/usr/bin/env bash
# Runs the text view's benchmarks side by side with what they are measured against and prints,
# for each performance goal, our figure, the reference figure, their ratio and PASS or MISS.
# Usage: bench/compare.sh [BUILD_DIR]   (default build/; builds nothing itself)
# RUNS (default 5) sets how many runs each median is taken over; QPlainTextEdit, which takes
# seconds per opening, runs PTE_RUNS times (default 3); start-up, quick but noisy, runs
# STARTUP_RUNS times (default 21). Open is timed against the floor program (inflate, CRC and line
# count alone, as a whole process). Searches are timed against grep and ripgrep on the unpacked
# texts of the prose book and the book of long letter runs, with LC_ALL=C and their output going
# to a pipe (to /dev/null grep stops at the first match).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:-$here/../build}" && pwd)"
runs="${RUNS:-5}"
pte_runs="${PTE_RUNS:-3}"
startup_runs="${STARTUP_RUNS:-21}"
data="$here/data"
export QT_QPA_PLATFORM=offscreen
export BENCH_BIG_BOOK="$data/book-100m.zip"
export BENCH_SMALL_BOOK="$data/book-100k.zip"
export BENCH_RUNS_BOOK="$data/runs-100m.zip"
gigabyte_book="$data/book-1g.zip"
big_text="$data/book-100m.txt"
runs_text="$data/runs-100m.txt"
absent_word=zymurgyquixot
absent_pattern=zym.rgy

for tool in bench_textview bench_openmemory bench_openstall bench_startup bench_search openfloor; do
    [ -x "$build/bench/$tool" ] || { echo "missing $build/bench/$tool: build it first" >&2; exit 1; }
done
[ -f "$BENCH_BIG_BOOK" ] && [ -f "$big_text" ] ||
    python3 "$here/make-book.py" book-100m --size 100000000
[ -f "$BENCH_SMALL_BOOK" ] || python3 "$here/make-book.py" book-100k --size 100000
[ -f "$BENCH_RUNS_BOOK" ] && [ -f "$runs_text" ] ||
    python3 "$here/make-book.py" runs-100m --kind runs --size 100000000
[ -f "$gigabyte_book" ] || python3 "$here/make-book.py" book-1g --size 1000000000

results="$(mktemp)"
trap 'rm -f "$results" "$results".*.json' EXIT
now_ns() { date +%s%N; }
record() { echo "$1 $2" >>"$results"; }

echo "Timing the open floor and unzip -p ($runs runs each, alternating)..." >&2
for _ in $(seq "$runs"); do
    start=$(now_ns)
    "$build/bench/openfloor" "$BENCH_BIG_BOOK" >/dev/null
    record floor_ms "$(( ($(now_ns) - start) / 1000 ))e-3"
    start=$(now_ns)
    unzip -p "$BENCH_BIG_BOOK" >/dev/null
    record unzip_ms "$(( ($(now_ns) - start) / 1000 ))e-3"
done

echo "Running bench_textview..." >&2
"$build/bench/bench_textview" --benchmark_filter='openBook/|repaintPage' \
    --benchmark_repetitions="$runs" --benchmark_format=json 2>/dev/null >"$results.open.json"
"$build/bench/bench_textview" --benchmark_filter='openBookInPlainTextEdit' \
    --benchmark_repetitions="$pte_runs" --benchmark_format=json 2>/dev/null >"$results.pte.json"

echo "Measuring memory..." >&2
for _ in $(seq "$runs"); do
    "$build/bench/bench_openmemory" reader "$BENCH_BIG_BOOK" 2>/dev/null | sed 's/^/reader_/' >>"$results"
done
"$build/bench/bench_openmemory" plaintextedit "$BENCH_BIG_BOOK" 2>/dev/null | sed 's/^/pte_/' >>"$results"

echo "Measuring the event loop's longest stall while the reader opens a book..." >&2
for _ in $(seq "$runs"); do
    for book in "$BENCH_BIG_BOOK" "$gigabyte_book"; do
        size=100m
        [ "$book" = "$gigabyte_book" ] && size=1g
        "$build/bench/bench_openstall" "$book" 2>/dev/null | sed "s/^/${size}_/" >>"$results"
    done
done

echo "Timing start-up ($startup_runs runs each, alternating)..." >&2
for _ in $(seq "$startup_runs"); do
    for kind in bare reader; do
        BENCH_LAUNCH_NS=$(now_ns) "$build/bench/bench_startup" "$kind" "$build" 2>/dev/null \
            | sed "s/^/${kind}_/" >>"$results"
    done
done

echo "Timing searches: the reader, grep and rg ($runs runs each)..." >&2
"$build/bench/bench_search" --benchmark_repetitions="$runs" --benchmark_format=json \
    2>/dev/null >"$results.search.json"
time_tool() { # key, command...
    local key=$1
    shift
    for _ in $(seq "$runs"); do
        start=$(now_ns)
        LC_ALL=C "$@" | cat >/dev/null || true # a count of 0 is exit status 1
        record "$key" "$(( ($(now_ns) - start) / 1000 ))e-3"
    done
}
time_tool grep_word_ms grep -c -F "$absent_word" "$big_text"
time_tool grep_caseblind_ms grep -c -F -i "$absent_word" "$big_text"
time_tool grep_pattern_ms grep -c "$absent_pattern" "$big_text"
# The patterns of bench_search in ripgrep's syntax, on both books; whole words with -w.
for book in "$big_text" "$runs_text"; do
    prefix=""
    [ "$book" = "$runs_text" ] && prefix=runs_
    time_tool "rg_${prefix}pattern_ms" rg -c "$absent_pattern" "$book"
    time_tool "rg_${prefix}starsThenSet_ms" rg -c 'a*a*a*a*[xz]' "$book"
    time_tool "rg_${prefix}groupsThenSet_ms" rg -c '(a*)*(a*)*[xz]' "$book"
    time_tool "rg_${prefix}dotsThenSet_ms" rg -c '.*.*.*.*[xz]' "$book"
    time_tool "rg_${prefix}setsOnly_ms" rg -c '[xz][xz][xz]' "$book"
    time_tool "rg_${prefix}wholeWordPattern_ms" rg -c -w 'a*a*a*a*b' "$book"
done
time_tool grep_wholeWord_ms grep -c -w -F ould "$big_text"
time_tool grep_runs_wholeWord_ms grep -c -w -F "$(printf 'a%.0s' $(seq 4096))" "$runs_text"

python3 - "$results" "$results.open.json" "$results.pte.json" "$results.search.json" <<'PY'
import json, statistics, sys

values = {}
for line in open(sys.argv[1]):
    key, value = line.split()
    values.setdefault(key, []).append(float(value))

def median(key):
    return statistics.median(values[key])

def bench_median(path, name, unit_ms):
    runs = [b for b in json.load(open(path))["benchmarks"]
            if (b.get("run_name", "") == name or b.get("run_name", "").startswith(name + "/"))
            and b.get("run_type") == "iteration"]
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
    times = [b["real_time"] * scale[b["time_unit"]] for b in runs]
    return statistics.median(times) if unit_ms else statistics.median(times) * 1e3

open_ms = bench_median(sys.argv[2], "openBook/big", True)
pte_ms = bench_median(sys.argv[3], "openBookInPlainTextEdit/big", True)
repaint_small_us = bench_median(sys.argv[2], "repaintPage/small", False)
repaint_big_us = bench_median(sys.argv[2], "repaintPage/big", False)
floor_ms = median("floor_ms")
unzip_ms = median("unzip_ms")
text_mb = median("reader_text_bytes") / 1e6
peak_mb = median("reader_peak_growth_bytes") / 1e6
kept_mb = median("reader_kept_growth_bytes") / 1e6
pte_peak_mb = median("pte_peak_growth_bytes") / 1e6
search_word_ms = bench_median(sys.argv[4], "searchAbsent/word", True)
search_caseblind_ms = bench_median(sys.argv[4], "searchAbsent/caseBlindWord", True)
search_pattern_ms = bench_median(sys.argv[4], "searchAbsent/pattern", True)
grep_word_ms = median("grep_word_ms")
grep_caseblind_ms = median("grep_caseblind_ms")
grep_pattern_ms = median("grep_pattern_ms")

def search_ms(name):
    return bench_median(sys.argv[4], "searchAbsent/" + name, True)

# The worst cases: each pattern against rg -c, each whole word against grep -c -w, on both books.
patterns = [("pattern", "zym.rgy"), ("starsThenSet", "a*a*a*a*[xz]"),
            ("groupsThenSet", "{a*}*{a*}*[xz]"), ("dotsThenSet", ".*.*.*.*[xz]"),
            ("setsOnly", "[xz][xz][xz]"), ("wholeWordPattern", "a*a*a*a*b -w")]
worst_rows = []
all_search_ms = {}
for prefix, book in (("", "prose"), ("runs_", "runs")):
    for name, shown in patterns:
        ours = all_search_ms[f"{shown} ({book})"] = search_ms(prefix + name)
        worst_rows.append((f"{shown} ({book}) vs rg -c", ours, median(f"rg_{prefix}{name}_ms"), 1.0))
    ours = all_search_ms[f"whole word ({book})"] = search_ms(prefix + "wholeWord")
    worst_rows.append((f"whole word ({book}) vs grep -c -w", ours,
                       median(f"grep_{prefix}wholeWord_ms"), 1.0))
all_search_ms["word"] = search_word_ms
all_search_ms["case-blind word"] = search_caseblind_ms
slowest = max(all_search_ms, key=all_search_ms.get)
bare_ms = median("bare_startup_ms")
reader_ms = median("reader_startup_ms")

# goal, ours, reference, their ratio, limit: a lower ratio passes
def row(goal, ours, reference, limit, unit="ms", digits=1):
    def shown(value):
        return f"{value:.{digits}f} {unit}"
    return goal, shown(ours), shown(reference), ours / reference, limit

rows = [
    row("open vs floor", open_ms, floor_ms, 1.2),
    row("open vs QPlainTextEdit", open_ms, pte_ms, 1 / 20),
    row("memory growth (kept) vs text", kept_mb, text_mb, 1.1, "MB"),
    row("memory growth (peak) vs text", peak_mb, text_mb, 1.4, "MB"),
    row("repaint 100 MB vs 100 KB", repaint_big_us, repaint_small_us, 1.2, "us", 0),
    row("start-up vs bare QMainWindow", reader_ms, bare_ms, 1.3),
    row("search vs grep -c -F", search_word_ms, grep_word_ms, 0.5),
    row("case-blind vs grep -c -F -i", search_caseblind_ms, grep_caseblind_ms, 0.5),
    row("pattern vs grep -c", search_pattern_ms, grep_pattern_ms, 1.0),
    *(row(*worst) for worst in worst_rows),
    row(f"slowest search: {slowest}", all_search_ms[slowest], 1000.0, 1.0),
    row("longest event loop stall, opening 100 MB", median("100m_stall_seconds"), 0.1, 1.0, "s", 3),
    row("longest event loop stall, opening 1 GB", median("1g_stall_seconds"), 0.1, 1.0, "s", 3),
]
print(f"{'goal':44} {'ours':>12} {'reference':>12} {'ratio':>8} {'goal':>8}  result")
for goal, ours, reference, ratio, limit in rows:
    verdict = "PASS" if ratio <= limit else "MISS"
    print(f"{goal:44} {ours:>12} {reference:>12} {ratio:8.3f} {'<= ' + format(limit, '.3g'):>8}  {verdict}")
print()
print(f"the open floor is {floor_ms / unzip_ms:.2f} x unzip -p on this machine "
      f"(0.23-0.3 x on the machines seen so far)")
print("the window repaints during any search longer than 0.2 s: checked by tst_findcommands "
      "and tst_openingbooks, not timed")
print(f"open is {pte_ms / open_ms:.1f} x faster than QPlainTextEdit (goal: at least 20 x)")
print(f"memory growth: peak {peak_mb / text_mb:.2f} x the text, kept {kept_mb / text_mb:.2f} x; "
      f"QPlainTextEdit peak {pte_peak_mb / text_mb:.2f} x")
PY

# Many bookmarks: each figure against the limit the design sets for it. Showing a menu of
# 100,000 entries is Qt's own cost (it scans a menu's whole list at every insertion): reported,
# with no limit, from a single run.
[ -x "$build/bench/bench_bookmarks" ] || { echo "missing $build/bench/bench_bookmarks" >&2; exit 1; }
echo "Timing many bookmarks ($runs runs each)..." >&2
"$build/bench/bench_bookmarks" --benchmark_filter='shown:0$|bookmarks:10000$' \
    --benchmark_repetitions="$runs" --benchmark_format=json 2>/dev/null >"$results.bookmarks.json"
# Each of these fills a menu of 100,000 entries first: one run.
"$build/bench/bench_bookmarks" --benchmark_filter='shown:1$|bookmarks:100000$' \
    --benchmark_format=json 2>/dev/null >"$results.shown.json"
python3 - "$results.bookmarks.json" "$results.shown.json" <<'PY'
import json, statistics, sys

def median_ms(name):
    path = sys.argv[2] if name.endswith(("shown:1", "bookmarks:100000")) else sys.argv[1]
    runs = [b for b in json.load(open(path))["benchmarks"]
            if b.get("run_name") == name and b.get("run_type") == "iteration"]
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
    return statistics.median(b["real_time"] * scale[b["time_unit"]] for b in runs)

rows = [
    ("open book, 100,000 bookmarks", "openBookWithBookmarks/bookmarks:100000/shown:0", 1000),
    ("Add, 100,000 bookmarks", "addBookmarkAmongMany/bookmarks:100000/shown:0", 1000),
    ("Add, 100,000, BOOKMARKS shown", "addBookmarkAmongMany/bookmarks:100000/shown:1", 1000),
    ("Delete, 100,000 bookmarks", "deleteBookmarkAmongMany/bookmarks:100000/shown:0", 1000),
    ("Delete, 100,000, BOOKMARKS shown", "deleteBookmarkAmongMany/bookmarks:100000/shown:1", 1000),
    ("show BOOKMARKS, 10,000", "firstShowOfBookmarksMenu/bookmarks:10000", 500),
]
print()
print(f"{'goal':32} {'ours':>12} {'limit':>12} {'ratio':>8} {'goal':>8}  result")
for goal, name, limit_ms in rows:
    ours = median_ms(name)
    ratio = ours / limit_ms
    verdict = "PASS" if ratio <= 1 else "MISS"
    print(f"{goal:32} {ours:>9.1f} ms {limit_ms:>9.1f} ms {ratio:8.3f} {'<= 1':>8}  {verdict}")
qt_ms = median_ms("firstShowOfBookmarksMenu/bookmarks:100000")
print(f"show BOOKMARKS, 100,000: {qt_ms / 1000:.1f} s, Qt's own cost of filling a menu (no limit)")
PY
