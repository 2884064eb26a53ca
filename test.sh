#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (end-to-end ones included).
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"
install_missing
build build
cd "$ROOT/build"
ctest --output-on-failure -j"$(nproc)"
