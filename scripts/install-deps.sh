#!/usr/bin/env bash
# Installs the Debian packages that building and running the reader need ("run"), or those and
# what testing and benchmarking need as well ("test", the default), or those and what fuzzing
# needs ("fuzz": clang and its libFuzzer runtime); only those that are missing, so a prepared
# machine is not touched.
set -euo pipefail

run_packages=(
    cmake ninja-build g++ pkg-config dpkg-dev
    qt6-base-dev libqt6svg6 libzip-dev libdeflate-dev libcups2-dev libxcb1-dev
    fonts-liberation fonts-dejavu-core
)
test_packages=(
    libbenchmark-dev
    zip unzip poppler-utils ripgrep
    cups cups-client printer-driver-cups-pdf
    xvfb openbox
    dbus at-spi2-core
    desktop-file-utils appstream lintian file
)
fuzz_packages=(clang libclang-rt-14-dev)

packages=("${run_packages[@]}")
case "${1:-test}" in
run) ;;
test) packages+=("${test_packages[@]}") ;;
fuzz) packages+=("${fuzz_packages[@]}") ;;
*)
    echo "usage: $0 [run|test|fuzz]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
