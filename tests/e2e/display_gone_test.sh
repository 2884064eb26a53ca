#!/usr/bin/env bash
# No display, or a display that goes away while playing: one line, a non-zero
# status, never a core dump.
source "$(dirname "$0")/lib.sh"

out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$GAME" 2>&1) && fail "ran without a display"
[ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || fail "without a display it said: $out"
out=$(env -u QT_QPA_PLATFORM DISPLAY=:199 "$GAME" 2>&1) && status=0 || status=$?
[ "$status" -eq 1 ] || fail "a display that cannot be opened gave status $status"
[ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || fail "with a display that cannot be opened it said: $out"

start_xvfb
start_game
id=$(wait_window Ulvaran) || fail "main window did not appear"
wait_first_frame "$id"
stop_xvfb
wait_exit || fail "the game did not end when its display went away"
status=$EXIT_STATUS
[ "$status" -ne 0 ] || fail "status 0 after losing the display"
[ "$status" -lt 128 ] || fail "ended by a signal ($status) after losing the display"
[ "$(wc -l < "$WORK/game.log")" -le 1 ] || fail "more than one line after losing the display"
echo "1 passed, 0 failed"
