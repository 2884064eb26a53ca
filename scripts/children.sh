# Sourced by the scripts that start programs of their own and stop them.

# True while PID is a child of this shell that is still running. bash reaps
# its children by itself as they end, after which the number is free for
# any other process: a plain `kill -0` or `kill` could reach a stranger.
child_running() {
    [ -n "${1:-}" ] && jobs -rp | grep -qx -- "$1"
}

# Ends a child of this shell, if it still runs, and waits for it.
stop_child() {
    [ -n "${1:-}" ] || return 0
    if child_running "$1"; then kill "$1" 2>/dev/null || true; fi
    wait "$1" 2>/dev/null || true
}
