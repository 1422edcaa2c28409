#!/usr/bin/env bash
# Configures and builds the reader, its tests and benchmarks in build/ (or in the directory
# BUILD_DIR names); further arguments go to CMake's configure step.
# The program directory is the build directory: the executable with books/ beside it.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${BUILD_DIR:-build}"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "$@" >/dev/null
cmake --build "$build_dir"
