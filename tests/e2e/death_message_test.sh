#!/usr/bin/env bash
# Unpaused on level 1 the ship falls to its death: a message box captioned
# "Ulvaran" says so, Enter dismisses it, and the game waits paused at the start.
source "$(dirname "$0")/lib.sh"
start_xvfb
start_game
id=$(wait_window Ulvaran) || fail "main window did not appear"
wait_first_frame "$id"
key_to "$id" space
wait_count Ulvaran 2 || fail "no message box appeared"
box=$(box_of "$id")
key_to "$box" Return
wait_count Ulvaran 1 || fail "the message box did not go away"
eventually pixel_is "$id" 28 32 FFFFFF || fail "ship not back at the start: pixel $PIXEL"
# Paused, the ship stays there; running, it would have fallen some 50 pixels
# within this. (A slow machine can only make the game move less.)
sleep 0.5
pixel_is "$id" 28 32 FFFFFF || fail "the game did not wait paused after the death: pixel $PIXEL"
[ "$(count_windows Ulvaran)" -eq 1 ] || fail "another message box after the death"
key_to "$id" Escape
wait_exit || fail "Esc did not end the game"
status=$EXIT_STATUS
[ "$status" = "0" ] || fail "exit status $status"
echo "1 passed, 0 failed"
