#!/usr/bin/env bash
# Unpaused on level 1 the ship falls to its death: a message box captioned
# "Ulvaran" says so, Enter dismisses it, and the game waits paused at the start.
source "$(dirname "$0")/lib.sh"
start_xvfb
start_game
id=$(wait_window Ulvaran) || fail "main window did not appear"
sleep 0.3
dome_before=$(pixel_in "$id" 28 32)
[ "$dome_before" = "FFFFFF" ] || fail "no ship's dome at the start: pixel $dome_before"
key_to "$id" space
wait_count Ulvaran 2 || fail "no message box appeared"
box=$(xdotool search --onlyvisible --name '^Ulvaran$' | grep -v "^$id\$" | head -n 1)
key_to "$box" Return
wait_count Ulvaran 1 || fail "the message box did not go away"
sleep 0.3
[ "$(count_windows Ulvaran)" -eq 1 ] || fail "the game did not wait paused after the death"
dome_after=$(pixel_in "$id" 28 32)
[ "$dome_after" = "$dome_before" ] || fail "ship not back at the start: pixel $dome_after, was $dome_before"
key_to "$id" Escape
wait_exit || fail "Esc did not end the game"
status=$EXIT_STATUS
[ "$status" = "0" ] || fail "exit status $status"
echo "1 passed, 0 failed"
