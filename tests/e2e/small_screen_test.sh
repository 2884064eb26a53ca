#!/usr/bin/env bash
# On a screen smaller than the window, the main and help windows stand centred
# where they fit and never with their top or left edge off the screen, so the
# start of the playfield and the Play arrow can be seen.
source "$(dirname "$0")/lib.sh"
# screen, main window's place, help window's place (client areas; no window manager)
cases=("800x600 64,0 84,80" "640x480 0,0 4,20")
for c in "${cases[@]}"; do
    read -r screen want_main want_help <<<"$c"
    start_xvfb "$screen"
    start_game
    id=$(wait_window Ulvaran) || fail "$screen: main window did not appear"
    eventually pos_is "$id" "$want_main" || fail "$screen: main window at $POS, not $want_main"
    key_to "$id" BackSpace
    help=$(wait_window Help) || fail "$screen: no help window"
    eventually pos_is "$help" "$want_help" || fail "$screen: help window at $POS, not $want_help"
    key_to "$help" Escape
    wait_exit || fail "$screen: Esc did not end the game"
    stop_xvfb
done
echo "${#cases[@]} passed, 0 failed"
