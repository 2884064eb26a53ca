#!/usr/bin/env bash
# CPU per second of the game and of the X server, paused and flying, beside a
# plain Qt program that repaints its whole frame every 15 ms, in an Xvfb of its
# own. Runs are interleaved round by round, so a busy machine weighs on all of
# them alike. A report, not a test: it exits 0 whatever the figures.
#
#   cpu_vs_reference.sh [-r ROUNDS] [-s SECONDS] [-w WARMUP] [-b BINDIR] [-n] [-o] [-v]
#     -r  rounds (3)            -s  measured seconds per run (3)
#     -w  warm-up seconds (1)   -b  folder of bench_play and bench_reference
#     -n  skip bench_loop's pacing rows
#     -o  add the game flying on Qt's offscreen platform (no X server at all)
#     -v  print each run's own summary
set -uo pipefail
export LC_ALL=C

ROUNDS=3
SPAN=3
WARMUP=1
BIN="$(dirname "$(readlink -f "$0")")/../build/bench"
LOOP=1
VERBOSE=0
OFFSCREEN=0
while getopts "r:s:w:b:novh" opt; do
    case "$opt" in
        r) ROUNDS="$OPTARG" ;;
        s) SPAN="$OPTARG" ;;
        w) WARMUP="$OPTARG" ;;
        b) BIN="$OPTARG" ;;
        n) LOOP=0 ;;
        o) OFFSCREEN=1 ;;
        v) VERBOSE=1 ;;
        *) awk 'NR > 1 && !/^#/ { exit } NR > 1 { sub(/^# ?/, ""); print }' "$0"; exit 0 ;;
    esac
done

for prog in bench_play bench_reference; do
    if [ ! -x "$BIN/$prog" ]; then
        echo "no $BIN/$prog: build with -DULVARAN_BENCH=ON, or give its folder with -b" >&2
        exit 1
    fi
done
for tool in Xvfb xdpyinfo awk; do
    command -v "$tool" >/dev/null || { echo "needs $tool" >&2; exit 1; }
done

source "$(dirname "$(readlink -f "$0")")/../scripts/xvfb.sh"

WORK="$(mktemp -d)"
XVFB_PID=""
CHILD_PID=""
cleanup() {
    stop_child "$CHILD_PID"
    stop_child "$XVFB_PID"
    rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# CPU time of a process so far in nanoseconds: the run time the scheduler
# counted for each of its threads.
cpu_ns() {
    local sum=0 f v rest
    for f in /proc/"$1"/task/*/schedstat; do
        read -r v rest <"$f" 2>/dev/null && sum=$((sum + v))
    done
    echo "$sum"
}

# One run: the program (if any) starts, warms up, then the CPU of it and of
# the X server is read over the measured span. Appends "key program xserver"
# in ms of CPU per second to the results.
run() {
    local key="$1" scale="$2"; shift 2
    local p0=0 p1=0 x0 x1 t0 t1 alive=1
    if [ $# -gt 0 ]; then
        QT_SCALE_FACTOR="$scale" "$@" >"$WORK/out" 2>"$WORK/err" &
        CHILD_PID=$!
    fi
    sleep "$WARMUP"
    [ -n "$CHILD_PID" ] && p0=$(cpu_ns "$CHILD_PID")
    x0=$(cpu_ns "$XVFB_PID")
    t0=$EPOCHREALTIME
    sleep "$SPAN"
    if [ -n "$CHILD_PID" ]; then
        p1=$(cpu_ns "$CHILD_PID")
        child_running "$CHILD_PID" || alive=0
    fi
    x1=$(cpu_ns "$XVFB_PID")
    t1=$EPOCHREALTIME
    if [ -n "$CHILD_PID" ]; then
        wait "$CHILD_PID" || alive=0
        CHILD_PID=""
        if [ "$alive" = 0 ]; then
            echo "$key: the program ended before the measured span did:" >&2
            cat "$WORK/err" >&2
        fi
        [ "$VERBOSE" = 1 ] && sed "s/^/    ($key) /" "$WORK/out"
        cp "$WORK/out" "$WORK/last-$key"
    fi
    awk -v k="$key" -v p=$((p1 - p0)) -v x=$((x1 - x0)) -v t0="$t0" -v t1="$t1" -v ok="$alive" \
        'BEGIN { s = t1 - t0; printf "%s %.2f %.2f %d\n", k, p / 1e6 / s, x / 1e6 / s, ok }' >>"$WORK/results"
}

start_xvfb 2048x1536 || exit 0  # room for the window at scale 2

# Each program outlives the measured span by a little, then ends by itself.
LIFE=$(awk -v w="$WARMUP" -v s="$SPAN" 'BEGIN { print w + s + 0.2 }')
KEYS=(xidle ref1 paused1 flying1 ref2 paused2 flying2)
[ "$OFFSCREEN" = 1 ] && KEYS+=(flyingoff)
declare -A LABEL=(
    [xidle]="X server, no client"
    [ref1]="reference, full repaint"
    [paused1]="game, paused"
    [flying1]="game, flying"
    [ref2]="reference, scale 2"
    [paused2]="game, paused, scale 2"
    [flying2]="game, flying, scale 2"
    [flyingoff]="game, flying, offscreen"
)

echo "CPU per second of play, in ms: $ROUNDS rounds of $SPAN s after $WARMUP s of warm-up," \
     "Xvfb 2048x1536x24 on $DISPLAY, $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-26s %9s %9s %9s\n' "" program "X server" sum
for round in $(seq 1 "$ROUNDS"); do
    echo "round $round"
    [ "$round" = 1 ] && run xidle 1  # nothing to show: the server's own cost, once
    run ref1 1 "$BIN/bench_reference" "$LIFE"
    run paused1 1 "$BIN/bench_play" paused "$LIFE"
    run flying1 1 "$BIN/bench_play" flying "$LIFE"
    run ref2 2 "$BIN/bench_reference" "$LIFE"
    run paused2 2 "$BIN/bench_play" paused "$LIFE"
    run flying2 2 "$BIN/bench_play" flying "$LIFE"
    [ "$OFFSCREEN" = 1 ] && run flyingoff 1 env QT_QPA_PLATFORM=offscreen "$BIN/bench_play" flying "$LIFE"
    tail -n $(( ${#KEYS[@]} - (round > 1) )) "$WORK/results" | while read -r key p x ok; do
        if [ "$key" = xidle ]; then
            printf '  %-24s %9s %9.1f %9.1f\n' "${LABEL[$key]}" - "$x" "$x"
        else
            printf '  %-24s %9.1f %9.1f %9.1f%s\n' "${LABEL[$key]}" "$p" "$x" "$(awk -v a="$p" -v b="$x" 'BEGIN{print a+b}')" \
                "$([ "$ok" = 1 ] || echo '  (ended early)')"
        fi
    done
done

# Medians over the rounds, each column on its own.
median() { # key column (4: program and X server together)
    awk -v k="$1" -v c="$2" '$1 == k { print (c == 4 ? $2 + $3 : $c) }' "$WORK/results" | sort -g |
        awk '{ v[NR] = $1 } END { if (!NR) print 0; else print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'
}
declare -A MP MX MS
echo "median of $ROUNDS rounds"
for key in "${KEYS[@]}"; do
    MP[$key]=$(median "$key" 2)
    MX[$key]=$(median "$key" 3)
    MS[$key]=$(median "$key" 4)
    if [ "$key" = xidle ]; then
        printf '  %-24s %9s %9.1f %9.1f\n' "${LABEL[$key]}" - "${MX[$key]}" "${MX[$key]}"
    else
        printf '  %-24s %9.1f %9.1f %9.1f\n' "${LABEL[$key]}" "${MP[$key]}" "${MX[$key]}" "${MS[$key]}"
    fi
done

# ratio LABEL NUMERATOR DENOMINATOR LIMIT
verdict() {
    awk -v l="$1" -v a="$2" -v b="$3" -v lim="$4" 'BEGIN {
        r = b > 0 ? a / b : 0
        printf "  %-32s %5.2f  (%5.1f / %5.1f ms/s; target at most %.1f)  %s\n", l, r, a, b, lim,
            (b > 0 && r <= lim) ? "PASS" : "FAIL" }'
}
echo "targets (game and X server together, medians)"
verdict "paused / reference" "${MS[paused1]}" "${MS[ref1]}" 0.5
verdict "flying / reference" "${MS[flying1]}" "${MS[ref1]}" 0.5
verdict "paused at scale 2 / at scale 1" "${MS[paused2]}" "${MS[paused1]}" 1.3
verdict "flying at scale 2 / at scale 1" "${MS[flying2]}" "${MS[flying1]}" 1.3

echo "last runs at scale 1 (their own count, over their whole life):"
for key in ref1 flying1; do
    [ -f "$WORK/last-$key" ] && sed 's/^/  /' "$WORK/last-$key"
done

if [ "$LOOP" = 1 ] && [ -x "$BIN/bench_loop" ]; then
    echo "step pacing (bench_loop $SPAN, same display)"
    "$BIN/bench_loop" "$SPAN" 2>/dev/null | sed 's/^/  /'
fi
exit 0
