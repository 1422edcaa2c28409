#!/usr/bin/env bash
# Configures and builds the reader, its tests and benchmarks in build/.
# The program directory is build/: the executable with books/ beside it.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" >/dev/null
cmake --build build
