#!/usr/bin/env bash
# Shared by run.sh and test.sh: installs the Debian packages that are missing
# and builds the game into build/ (or the folder given).
set -euo pipefail

PACKAGES=(cmake g++ make pkg-config qt6-base-dev qt6-qpa-plugins libgtest-dev libbenchmark-dev
          fonts-liberation2 xvfb xauth xdotool x11-utils imagemagick
          locales fonts-dejavu-core libxcb1-dev openbox)

install_missing() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

build() {
    local dir="$1"; shift
    cmake -S "$ROOT" -B "$ROOT/$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$ROOT/$dir" -j"$(nproc)"
}

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
