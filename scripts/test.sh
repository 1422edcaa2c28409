#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors, runs every test through
# CTest, then makes the Debian package and has lintian check it. Further arguments go to CMake's
# configure step; BUILD_DIR chooses the build directory.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test
bash scripts/build.sh "$@"
(cd "${BUILD_DIR:-build}" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 300)
bash scripts/check-package.sh
