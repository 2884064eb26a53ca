#!/usr/bin/env bash
# Installs what is missing, builds and starts Ulvaran.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"
install_missing
build build -DULVARAN_TESTS=OFF -DULVARAN_BENCH=OFF -DULVARAN_SANITIZE=OFF
exec "$ROOT/build/ulvaran"
