#!/usr/bin/env bash
# The message boxes and the help window stand centred on the screen by their
# real frames, under a window manager that gives them title bars and without
# one, and never with their top or left edge off a small screen. The
# borderless main window stands where it always has.
source "$(dirname "$0")/lib.sh"

# Whether a window's frame stands where it should on a SW x SH screen:
# centred within 2 pixels, or at the top or left edge where it does not fit.
# Leaves the frame and its centre's offset from the screen's in FRAME.
frame_centred() {
    local id="$1" sw="$2" sh="$3" x y w h
    read -r x y w h <<<"$(frame_of "$id")" || return 1
    FRAME="${w}x${h} at ${x},${y}, centre off by $(awk -v a="$x" -v b="$w" -v s="$sw" 'BEGIN { print a + b / 2 - s / 2 }'),$(awk -v a="$y" -v b="$h" -v s="$sh" 'BEGIN { print a + b / 2 - s / 2 }')"
    awk -v x="$x" -v y="$y" -v w="$w" -v h="$h" -v sw="$sw" -v sh="$sh" 'BEGIN {
        wx = w <= sw ? (sw - w) / 2 : 0; wy = h <= sh ? (sh - h) / 2 : 0
        exit !(x - wx <= 2 && wx - x <= 2 && y - wy <= 2 && wy - y <= 2)
    }'
}

passed=0
# screen, window manager or none, where the main window's client area stands
for c in "1280x1024 openbox 304,187" "1280x1024 none 304,187" "620x440 openbox 0,0" "620x440 none 0,0"; do
    read -r screen wm want_main <<<"$c"
    sw=${screen%x*} sh=${screen#*x}
    start_xvfb "$screen"
    if [ "$wm" = openbox ]; then start_wm || fail "$c: openbox did not start"; fi
    start_game
    id=$(wait_window Ulvaran) || fail "$c: main window did not appear"
    eventually pos_is "$id" "$want_main" || fail "$c: main window at $POS, not $want_main"
    wait_first_frame "$id"
    # Two deaths: the first box is placed before any frame is known, the
    # second after.
    for n in 1 2; do
        key_to "$id" space
        wait_count Ulvaran 2 || fail "$c: no message box after death $n"
        box=$(box_of "$id")
        eventually frame_centred "$box" "$sw" "$sh" || fail "$c: message box $n: frame $FRAME"
        echo "$c: message box $n: frame $FRAME"
        key_to "$box" Return
        wait_count Ulvaran 1 || fail "$c: message box $n did not go away"
    done
    key_to "$id" BackSpace
    help=$(wait_window Help) || fail "$c: no help window"
    eventually frame_centred "$help" "$sw" "$sh" || fail "$c: help window: frame $FRAME"
    echo "$c: help window: frame $FRAME"
    # Play, then Backspace again: the same window at the same place.
    first=$FRAME
    click_in "$help" 470 61
    wait_window Ulvaran >/dev/null || fail "$c: Play did not bring back the main window"
    wait_count Help 0 || fail "$c: the help window did not hide"
    key_to "$id" BackSpace
    [ "$(wait_window Help)" = "$help" ] || fail "$c: another help window the second time"
    same_place() { frame_centred "$help" "$sw" "$sh"; [ "$FRAME" = "$first" ]; }
    eventually same_place || fail "$c: help window shown again: frame $FRAME, was $first"
    key_to "$help" Escape
    wait_exit || fail "$c: Esc did not end the game"
    stop_xvfb
    passed=$((passed + 1))
done
echo "$passed passed, 0 failed"
