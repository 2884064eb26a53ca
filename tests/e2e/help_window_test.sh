#!/usr/bin/env bash
# Backspace opens the help window (631 x 439, titled "Help"); a click on the
# Play arrow's shaft brings back the main window with a new game.
source "$(dirname "$0")/lib.sh"
start_xvfb
start_game
id=$(wait_window Ulvaran) || fail "main window did not appear"
wait_first_frame "$id"
key_to "$id" BackSpace
help=$(wait_window Help) || fail "no help window"
size=$(window_size "$help")
[ "$size" = "631x439" ] || fail "help window is $size, not 631x439"
wait_count Ulvaran 0 || fail "the main window is still shown"
sleep 0.3
click_in "$help" 470 61
wait_window Ulvaran >/dev/null || fail "Play did not bring back the main window"
wait_count Help 0 || fail "the help window did not hide"
key_to "$id" Escape
wait_exit || fail "Esc did not end the game"
status=$EXIT_STATUS
[ "$status" = "0" ] || fail "exit status $status"
echo "1 passed, 0 failed"
