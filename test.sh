#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (end-to-end ones
# included), then the whole suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer with leak checking.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"
install_missing

build build -DULVARAN_TESTS=ON -DULVARAN_BENCH=ON -DULVARAN_SANITIZE=OFF
(cd "$ROOT/build" && ctest --output-on-failure -j"$(nproc)")

build build-asan -DULVARAN_TESTS=ON -DULVARAN_SANITIZE=ON -DULVARAN_BENCH=OFF
(cd "$ROOT/build-asan" && ctest --output-on-failure -j"$(nproc)")
