# Sourced by the end-to-end tests and the benchmarks: starts a private Xvfb.
# Needs WORK (a folder for its log); sets XVFB_PID and exports DISPLAY.

source "$(dirname "${BASH_SOURCE[0]}")/children.sh"

# start_xvfb [WIDTHxHEIGHT]. The display number is our own, picked at random
# and retried if taken: Xvfb's own choice (-displayfd) races when several
# start at once, and a loser can remove the winner's socket file.
# -noreset: by default the server resets when its last client leaves, and a
# reset drops every connection still in its handshake. Our own probes
# (xdpyinfo, xdotool) come and go while the game connects, so on a busy
# machine the game's connection could fall into such a reset.
start_xvfb() {
    local size="${1:-1024x768}" n
    for _ in $(seq 1 20); do
        n=$((200 + RANDOM % 700))
        [ -e "/tmp/.X$n-lock" ] && continue
        Xvfb ":$n" -screen 0 "${size}x24" -nolisten tcp -noreset >"$WORK/xvfb.log" 2>&1 &
        XVFB_PID=$!
        export DISPLAY=":$n"
        for _ in $(seq 1 100); do
            child_running "$XVFB_PID" || break
            xdpyinfo >/dev/null 2>&1 && return 0
            sleep 0.1
        done
        stop_child "$XVFB_PID"
        XVFB_PID=""
    done
    echo "could not start Xvfb" >&2
    return 1
}
