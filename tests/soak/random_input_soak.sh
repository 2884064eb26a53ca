#!/usr/bin/env bash
# Random input against the real game for a bounded time: keys held and tapped,
# in bursts and all at once, clicks all over both windows, message boxes
# answered at random moments, the help window and Play back and forth.
# Nothing may crash, hang or leak, and the game must still answer at the end.
#   random_input_soak.sh <ulvaran> [seconds] [seed]
source "$(dirname "$0")/../e2e/lib.sh"
SECONDS_TO_RUN="${2:-${ULVARAN_SOAK_SECONDS:-60}}"
SEED="${3:-${ULVARAN_SOAK_SEED:-$(date +%s)}}"
echo "soak: ${SECONDS_TO_RUN}s, seed $SEED (replay: $0 <ulvaran> $SECONDS_TO_RUN $SEED)"
RANDOM=$SEED
set +e  # random actions may fail harmlessly; failures are checked explicitly

start_xvfb
start_game
main=$(wait_window Ulvaran) || fail "main window did not appear"
wait_first_frame "$main"

KEYS=(Left Up Right space p BackSpace)
ARROWS=(Left Up Right)
held=()

alive() { child_running "$GAME_PID" || fail "the game died (seed $SEED)"; }

# The window keys and clicks go to: a message box first, then whichever of the
# game's windows is shown.
target() {
    local w
    for w in $(xdotool search --onlyvisible --name '^Ulvaran$' 2>/dev/null); do
        [ "$w" != "$main" ] && { echo "$w"; return; }
    done
    w=$(xdotool search --onlyvisible --name '^Help$' 2>/dev/null | head -n 1)
    [ -n "$w" ] && { echo "$w"; return; }
    echo "$main"
}

release_all() {
    local k
    for k in "${held[@]}"; do xdotool keyup "$k" 2>/dev/null || true; done
    held=()
}

random_click() {
    local w="$1" x y
    if [ "$w" = "$main" ]; then
        while :; do
            x=$((RANDOM % 671)); y=$((RANDOM % 650))
            # Not the close region (it ends the game) nor the logo (it opens a browser).
            (( x >= 13 && x <= 35 && y >= 562 && y <= 585 )) && continue
            (( x >= 575 && y >= 544 && y <= 636 )) && continue
            break
        done
    else
        x=$((RANDOM % 631)); y=$((RANDOM % 439))
        (( x <= 274 && y <= 122 )) && { x=$((x + 300)); }  # not the help window's logo
    fi
    click_in "$w" "$x" "$y" 2>/dev/null || true
}

end=$((SECONDS + SECONDS_TO_RUN))
actions=0
while [ $SECONDS -lt $end ]; do
    alive
    w=$(target)
    xdotool windowfocus "$w" 2>/dev/null || true
    case $((RANDOM % 12)) in
        0|1|2) # tap a key
            xdotool key "${KEYS[RANDOM % ${#KEYS[@]}]}" 2>/dev/null || true ;;
        3|4) # hold a key for a while
            k=${KEYS[RANDOM % ${#KEYS[@]}]}
            xdotool keydown "$k" 2>/dev/null || true; held+=("$k")
            sleep "0.$((RANDOM % 5))" ;;
        5) # a burst: all arrows and space at once
            for k in "${ARROWS[@]}" space; do xdotool keydown "$k" 2>/dev/null || true; held+=("$k"); done
            sleep "0.$((RANDOM % 8))"
            release_all ;;
        6) release_all ;;
        7|8) random_click "$w" ;;
        9) # answer whatever box is open
            xdotool key Return 2>/dev/null || true ;;
        10) # the help window's Play shaft, if it is up
            h=$(xdotool search --onlyvisible --name '^Help$' 2>/dev/null | head -n 1)
            [ -n "$h" ] && click_in "$h" $((440 + RANDOM % 80)) $((45 + RANDOM % 34)) 2>/dev/null || true ;;
        11) # drag the speed bar's thumb when it is shown
            pos=$(window_pos "$main")
            xdotool mousemove $(( ${pos%,*} + 460 + RANDOM % 90 )) $(( ${pos#*,} + 624 )) mousedown 1 \
                mousemove_relative -- $(( RANDOM % 81 - 40 )) 0 mouseup 1 2>/dev/null || true ;;
    esac
    actions=$((actions + 1))
    sleep "0.0$((RANDOM % 10))"
done
release_all
alive

# Still answering: dismiss any boxes, bring the main window back, open help.
for _ in $(seq 1 10); do
    w=$(target)
    [ "$w" = "$main" ] && break
    if [ "$(xdotool getwindowname "$w")" = "Help" ]; then click_in "$w" 470 61; else key_to "$w" Return; fi
    sleep 0.3
done
wait_window Ulvaran >/dev/null || fail "the main window did not come back (seed $SEED)"
key_to "$main" BackSpace
help=$(wait_window Help) || fail "the game stopped answering keys (seed $SEED)"
key_to "$help" Escape
wait_exit || fail "Esc did not end the game after the soak (seed $SEED)"
[ "$EXIT_STATUS" = "0" ] || fail "exit status $EXIT_STATUS after $actions actions (seed $SEED)"
echo "soak: $actions actions"
echo "1 passed, 0 failed"
