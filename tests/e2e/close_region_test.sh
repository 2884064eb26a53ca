#!/usr/bin/env bash
# A click on the HUD's close region ends the game at once with status 0.
source "$(dirname "$0")/lib.sh"
start_xvfb
start_game
id=$(wait_window Ulvaran) || fail "main window did not appear"
wait_first_frame "$id"
click_in "$id" 24 574
wait_exit || fail "the close region did not end the game"
status=$EXIT_STATUS
[ "$status" = "0" ] || fail "exit status $status"
echo "1 passed, 0 failed"
