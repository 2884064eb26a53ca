# Shared by the end-to-end tests: a private Xvfb server, the game started in
# it, and small helpers over xdotool.
set -euo pipefail

GAME="${1:?path to the ulvaran binary}"
GAME_PID=""
XVFB_PID=""
WM_PID=""
WORK="$(mktemp -d)"

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/xvfb.sh"

stop_xvfb() {
    stop_child "$WM_PID"
    WM_PID=""
    stop_child "$XVFB_PID"
    XVFB_PID=""
}

cleanup() {
    stop_child "$GAME_PID"
    stop_xvfb
    rm -rf "$WORK"
}
trap cleanup EXIT

# A window manager (openbox) on the display: it frames the windows with
# title bars, as on a desktop. Ready once it has claimed the screen.
start_wm() {
    openbox --sm-disable >"$WORK/wm.log" 2>&1 &
    WM_PID=$!
    for _ in $(seq 1 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && return 0
        child_running "$WM_PID" || break
        sleep 0.1
    done
    cat "$WORK/wm.log" >&2
    return 1
}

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
# A window's place on the screen and size, "x y width height". (xdotool's
# own answer is wrong under a reparenting window manager.)
geometry_of() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
                             /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}'
}
# Where the window's client area stands on the screen, "x,y".
window_pos() { geometry_of "$1" | awk '{print $1 "," $2}'; }

# The window's outer frame, "x y width height": its topmost ancestor below the
# root, the window manager's frame if it has one, else the window itself.
frame_of() {
    local w="$1" info
    while :; do
        info=$(xwininfo -tree -id "$w") || return 1
        [ "$(awk '/Parent window id:/ {print $4}' <<<"$info")" = "$(awk '/Root window id:/ {print $4}' <<<"$info")" ] && break
        w=$(awk '/Parent window id:/ {print $4}' <<<"$info")
    done
    geometry_of "$w"
}

# Runs a check until it passes, for about 10 s; fails if it never does. For
# whatever the game does in its own time: a check made once, after a fixed
# sleep, fails whenever the machine is slower than the sleep.
eventually() {
    for _ in $(seq 1 100); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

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
        if ! child_running "$GAME_PID"; then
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

# The message box: a window titled like the main window MAIN, but not it.
box_of() { xdotool search --onlyvisible --name '^Ulvaran$' | grep -v "^$1\$" | head -n 1; }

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

# Waits until the game has drawn its first frame: the ship's dome at the start.
wait_first_frame() {
    eventually pixel_is "$1" 28 32 FFFFFF || fail "the game drew no first frame: pixel $PIXEL at the ship's dome"
}

# Whether a window's pixel has a colour (RRGGBB); leaves what it read in PIXEL.
pixel_is() { PIXEL=$(pixel_in "$1" "$2" "$3"); [ "$PIXEL" = "$4" ]; }
# Whether a window stands at a place; leaves where it stands in POS.
pos_is() { POS=$(window_pos "$1"); [ "$POS" = "$2" ]; }

# Colour of one screen pixel of a window, as RRGGBB.
pixel_in() {
    local id="$1" x="$2" y="$3" pos
    pos=$(window_pos "$id")
    import -window root -crop "1x1+$(( ${pos%,*} + x ))+$(( ${pos#*,} + y ))" -depth 8 txt:- 2>/dev/null |
        awk 'NR==2 {print $3}' | tr -d '#' | cut -c1-6
}
