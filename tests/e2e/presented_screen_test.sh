#!/usr/bin/env bash
# After a flight that ends in a death, the screen shows the level picture
# everywhere but under the ship back at the start: no trail of the frames that
# were presented in part, and nothing left of the message box.
source "$(dirname "$0")/lib.sh"
LEVEL1="$(dirname "$0")/../../assets/level1.png"
start_xvfb
start_game
id=$(wait_window Ulvaran) || fail "main window did not appear"
wait_first_frame "$id"
xdotool windowfocus "$id"
sleep 0.1
xdotool key space
# Thrust up and to the right in bursts: the ship climbs, drifts and spins, the
# fuel figure falls, and gravity brings it down onto a wall in the end.
for i in 1 2 3 4 5; do
    xdotool keydown Up; sleep 0.15; xdotool keyup Up
    xdotool keydown Right; sleep 0.04; xdotool keyup Right
    sleep 0.15
done
for _ in $(seq 1 100); do [ "$(count_windows Ulvaran)" -eq 2 ] && break; sleep 0.1; done
[ "$(count_windows Ulvaran)" -eq 2 ] || fail "the ship did not die"
box=$(box_of "$id")
key_to "$box" Return
wait_count Ulvaran 1 || fail "the message box did not go away"
# The playfield, with the ship's rectangle at the start blacked out in both.
# The game repaints where the box was in its own time; a trail would stay.
ship="rectangle 10,30 46,48"
convert "$LEVEL1" -crop 671x538+0+0 +repage -type TrueColor -fill black -draw "$ship" "$WORK/level.png"
playfield_is_level() {
    local pos
    pos=$(window_pos "$id")
    import -window root "$WORK/root.png"
    convert "$WORK/root.png" -crop "671x538+${pos%,*}+${pos#*,}" +repage -fill black -draw "$ship" "$WORK/screen.png"
    DIFFER=$(compare -metric AE "$WORK/screen.png" "$WORK/level.png" "$WORK/diff.png" 2>&1 || true)
    [ "$DIFFER" = "0" ]
}
eventually playfield_is_level || { cp "$WORK/screen.png" /tmp/presented_screen_fail.png; fail "$DIFFER pixels of the playfield differ from the level picture (screen kept in /tmp/presented_screen_fail.png)"; }
eventually pixel_is "$id" 28 32 FFFFFF || fail "no ship's dome at the start: pixel $PIXEL"
key_to "$id" Escape
wait_exit || fail "Esc did not end the game"
echo "1 passed, 0 failed"
