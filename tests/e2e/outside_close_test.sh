#!/usr/bin/env bash
# A window destroyed by another program counts as closed: the main window's
# or the help window's, the game ends with status 0 and says nothing.
source "$(dirname "$0")/lib.sh"
start_xvfb
for which in Ulvaran Help; do
    start_game
    id=$(wait_window Ulvaran) || fail "main window did not appear"
    wait_first_frame "$id"
    if [ "$which" = Help ]; then
        key_to "$id" BackSpace
        id=$(wait_window Help) || fail "no help window"
        sleep 0.2
    fi
    xdotool windowclose "$id"
    wait_exit || fail "the game went on after its $which window was destroyed"
    [ "$EXIT_STATUS" = "0" ] || fail "$which window destroyed: exit status $EXIT_STATUS"
    if grep -qv "XDG_RUNTIME_DIR" "$WORK/game.log"; then fail "$which: the game wrote: $(cat "$WORK/game.log")"; fi
done
echo "2 passed, 0 failed"
