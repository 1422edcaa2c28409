#!/usr/bin/env bash
# Installs what running needs, builds the reader, its help viewer and its books (not the tests),
# and starts the reader.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh run
TARGETS=reader bash scripts/build.sh
exec build/brindlow
