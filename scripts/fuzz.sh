#!/usr/bin/env bash
# Fuzzes every target of tests/fuzz for MINUTES minutes each: installs clang and its libFuzzer
# runtime when they are missing, builds the targets with AddressSanitizer and
# UndefinedBehaviorSanitizer in a build directory of their own (build-fuzz/, or BUILD_DIR), then
# runs them one after another on one core, each from its seeds and what earlier runs found, and
# prints for each the executions per second, the executions in all and the findings (crashes,
# failed checks, leaks, time-outs, memory exhaustion). Further arguments go to CMake's configure
# step. Where builds must take turns, BUILD_LOCK names a lock file that the build holds.
#
# Under build-fuzz/fuzz/: NAME/ the inputs of new coverage, kept for the next run; NAME.log the
# fuzzer's output; findings/NAME-* the inputs of this run's findings, which replay with
# build-fuzz/tests/fuzz/NAME FILE. The exit status is 1 when anything was found.
set -euo pipefail
cd "$(dirname "$0")/.."
minutes="${1:?usage: scripts/fuzz.sh MINUTES [CMake options...]}"
shift
build_dir="${BUILD_DIR:-build-fuzz}"

bash scripts/install-deps.sh fuzz
${BUILD_LOCK:+flock "$BUILD_LOCK"} env BUILD_DIR="$build_dir" TARGETS=fuzzers \
    bash scripts/build.sh -DCMAKE_CXX_COMPILER=clang++ -DBRINDLOW_FUZZ=ON "$@"

work="$build_dir/fuzz"
mkdir -p "$work/findings"
total_findings=0
printf '%-20s %8s %12s %9s\n' target exec/s executions findings
for list in "$build_dir"/tests/fuzz/targets/*; do
    name="$(basename "$list")"
    mapfile -t seeds <"$list"
    mkdir -p "$work/$name"
    rm -f "$work/findings/$name-"*
    status=0
    "$build_dir/tests/fuzz/$name" -max_total_time=$((minutes * 60)) -timeout=10 \
        -print_final_stats=1 -artifact_prefix="$work/findings/$name-" \
        "$work/$name" "${seeds[@]}" >"$work/$name.log" 2>&1 || status=$?
    rate="$(sed -n 's/^stat::average_exec_per_sec: *//p' "$work/$name.log")"
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$name.log")"
    findings="$(find "$work/findings" -name "$name-*" | wc -l)"
    # A fuzzer that stopped early without leaving an input behind failed all the same.
    if [ "$status" -ne 0 ] && [ "$findings" -eq 0 ]; then
        findings=1
    fi
    printf '%-20s %8s %12s %9s\n' "$name" "${rate:--}" "${runs:--}" "$findings"
    if [ "$findings" -ne 0 ]; then
        echo "    see $work/$name.log" >&2
    fi
    total_findings=$((total_findings + findings))
done
[ "$total_findings" -eq 0 ]
