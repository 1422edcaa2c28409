#!/usr/bin/env bash
# Makes the Debian package of the reader from a built build directory (build/, or the one
# BUILD_DIR names) with CPack, and has lintian check it: any error or warning fails.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="$(realpath "${BUILD_DIR:-build}")"
package_dir="$build_dir/package"
rm -rf "$package_dir"
(cd "$build_dir" && cpack -G DEB -B "$package_dir" >/dev/null)
deb=("$package_dir"/brindlow_*.deb)
echo "Checking ${deb[0]##*/} with lintian"
lintian --fail-on error,warning "${deb[0]}"
