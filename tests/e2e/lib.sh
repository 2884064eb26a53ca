# Shared by the end-to-end tests: a private Xvfb server, the game started in
# it, and small helpers over xdotool.
set -euo pipefail

GAME="${1:?path to the ulvaran binary}"
GAME_PID=""
XVFB_PID=""
WORK="$(mktemp -d)"

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/xvfb.sh"

stop_xvfb() {
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=""
}

cleanup() {
    [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null || true
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

start_game() {
    unset QT_QPA_PLATFORM
    "$GAME" >"$WORK/game.log" 2>&1 &
    GAME_PID=$!
}

# Waits until a visible window with this exact title exists; prints its id.
wait_window() {
    local title="$1" id
    for _ in $(seq 1 300); do
        id=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1 || true)
        if [ -n "$id" ]; then echo "$id"; return 0; fi
        sleep 0.1
    done
    echo "no window titled '$title'" >&2
    return 1
}

window_size() { xdotool getwindowgeometry "$1" | awk '/Geometry/ {print $2}'; }
window_pos() { xdotool getwindowgeometry "$1" | awk '/Position/ {print $2}'; }

# Keys go to the focused window, as a player's would.
key_to() {
    local id="$1"; shift
    xdotool windowfocus "$id" 2>/dev/null || true
    sleep 0.05
    xdotool key --delay 30 "$@"
}

# Waits for the game to end (in this shell: only it can wait for its child);
# leaves the exit status in EXIT_STATUS.
EXIT_STATUS=""
wait_exit() {
    for _ in $(seq 1 150); do
        if ! kill -0 "$GAME_PID" 2>/dev/null; then
            wait "$GAME_PID" && EXIT_STATUS=0 || EXIT_STATUS=$?
            GAME_PID=""
            return 0
        fi
        sleep 0.1
    done
    return 1
}

fail() {
    echo "FAIL: $*" >&2
    echo "--- display $DISPLAY, windows:" >&2
    for w in $(xdotool search --name '.' 2>/dev/null); do
        echo "  $w '$(xdotool getwindowname "$w" 2>/dev/null)' $(xdotool getwindowgeometry "$w" 2>/dev/null | tr '\n' ' ')" >&2
    done
    echo "--- Xvfb output:" >&2
    cat "$WORK/xvfb.log" >&2 || true
    echo "--- game output:" >&2
    cat "$WORK/game.log" >&2 || true
    exit 1
}

screenshot() { import -window root "$1" 2>/dev/null || xwd -root -silent | convert xwd:- "$1"; }

# Visible windows with this exact title.
count_windows() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l; }

# Waits until count_windows gives the number wanted.
wait_count() {
    local title="$1" want="$2"
    for _ in $(seq 1 150); do
        [ "$(count_windows "$title")" -eq "$want" ] && return 0
        sleep 0.1
    done
    return 1
}

# Clicks at a point given in the window's own coordinates.
click_in() {
    local id="$1" x="$2" y="$3" pos
    pos=$(window_pos "$id")
    xdotool mousemove $(( ${pos%,*} + x )) $(( ${pos#*,} + y )) click 1
}

# Colour of one screen pixel of a window, as RRGGBB.
pixel_in() {
    local id="$1" x="$2" y="$3" pos
    pos=$(window_pos "$id")
    import -window root -crop "1x1+$(( ${pos%,*} + x ))+$(( ${pos#*,} + y ))" -depth 8 txt:- 2>/dev/null |
        awk 'NR==2 {print $3}' | tr -d '#' | cut -c1-6
}
