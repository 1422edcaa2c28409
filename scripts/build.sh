#!/usr/bin/env bash
# Configures and builds, with warnings as errors, in build/ (or in the directory BUILD_DIR names)
# the targets TARGETS names: all of them by default, tests and benchmarks included. Further
# arguments go to CMake's configure step. The run and test commands configure alike, so they
# share one build directory.
# The program directory is the build directory: the executable with books/ beside it. The Debian
# package is made from it, so it is built with Debian's build flags (a sanitizer build keeps its
# own).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${BUILD_DIR:-build}"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DBRINDLOW_DEBIAN_BUILD_FLAGS=ON "$@" >/dev/null
read -ra targets <<<"${TARGETS:-all}"
cmake --build "$build_dir" --target "${targets[@]}"
