#!/usr/bin/env bash
# The real game opens its 671 x 650 window titled "Ulvaran" and Esc ends it cleanly.
source "$(dirname "$0")/lib.sh"
start_xvfb
start_game
id=$(wait_window Ulvaran) || fail "main window did not appear"
size=$(window_size "$id")
[ "$size" = "671x650" ] || fail "main window is $size, not 671x650"
eventually pos_is "$id" 176,59 || fail "main window at $POS, not centred (176,59) on the 1024x768 screen"
key_to "$id" Escape
wait_exit || fail "Esc did not end the game"
status=$EXIT_STATUS
[ "$status" = "0" ] || fail "exit status $status"
echo "1 passed, 0 failed"
