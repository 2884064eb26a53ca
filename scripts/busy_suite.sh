#!/usr/bin/env bash
# The suite on a busy machine: one busy loop per core beside it, every test
# but the soak run round after round until one fails, 4 rounds in build/ and
# 3 in build-asan/ (run ./test.sh first to make both). A test that fails
# here fails on a loaded CI machine sooner or later. CI does not run this.
#   scripts/busy_suite.sh [rounds in build/] [rounds in build-asan/]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$ROOT/scripts/children.sh"
ROUNDS=("${1:-4}" "${2:-3}")
BUILDS=(build build-asan)
for b in "${BUILDS[@]}"; do
    [ -f "$ROOT/$b/CTestTestfile.cmake" ] || { echo "no $b/: run ./test.sh first" >&2; exit 2; }
done

BUSY=()
stop_busy() {
    local p
    for p in "${BUSY[@]}"; do stop_child "$p"; done
    BUSY=()
}
trap stop_busy EXIT
trap 'exit 130' INT TERM
for _ in $(seq 1 "$(nproc)"); do
    (while :; do :; done) &
    BUSY+=("$!")
done
echo "${#BUSY[@]} busy loops beside the suite (PIDs ${BUSY[*]})"

status=0
for i in "${!BUILDS[@]}"; do
    b=${BUILDS[$i]} rounds=${ROUNDS[$i]}
    start=$SECONDS
    if (cd "$ROOT/$b" && ctest -j"$(nproc)" -E soak --repeat until-fail:"$rounds" --output-on-failure); then
        echo "$b: $rounds rounds passed in $((SECONDS - start)) s"
    else
        echo "$b: FAILED within $rounds rounds, after $((SECONDS - start)) s"
        status=1
    fi
done
exit $status
