#!/usr/bin/env bash
# Installs the Debian packages that building, running, testing and benchmarking need,
# but only those that are missing, so a prepared machine is not touched.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev libzip-dev libdeflate-dev libbenchmark-dev
    fonts-liberation fonts-dejavu-core
    zip unzip poppler-utils ripgrep
    cups cups-client printer-driver-cups-pdf
)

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
