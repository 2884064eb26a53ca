#!/usr/bin/env bash
# The web handler behind the logo starts with the environment as the player
# had it: the game's own setting for its display connection stays its own,
# and a value the player set is passed on as it was.
source "$(dirname "$0")/lib.sh"

# A stand-in for the desktop's handler, first on the PATH: it writes out
# what it was given.
mkdir "$WORK/bin"
cat >"$WORK/bin/xdg-open" <<HANDLER
#!/bin/sh
{ echo "address \$*"; env; } >"$WORK/handler.tmp"
mv "$WORK/handler.tmp" "$WORK/handler.out"
HANDLER
chmod +x "$WORK/bin/xdg-open"
export PATH="$WORK/bin:$PATH"
unset BROWSER DEFAULT_BROWSER

handler_ran() { [ -s "$WORK/handler.out" ]; }

start_xvfb
passed=0
for setting in unset "set by the player"; do
    rm -f "$WORK/handler.out"
    if [ "$setting" = unset ]; then unset QT_XCB_NO_MITSHM; else export QT_XCB_NO_MITSHM="$setting"; fi
    start_game
    id=$(wait_window Ulvaran) || fail "main window did not appear"
    wait_first_frame "$id"
    click_in "$id" 620 590  # the logo on the panel
    eventually handler_ran || fail "$setting: the logo did not start the web handler"
    grep -qx "address https://www.quorbel.com/" "$WORK/handler.out" ||
        fail "$setting: the handler was given $(head -n 1 "$WORK/handler.out")"
    got=$(grep "^QT_XCB_NO_MITSHM=" "$WORK/handler.out" || true)
    if [ "$setting" = unset ]; then
        [ -z "$got" ] || fail "the game's own setting leaked to the web handler: $got"
    else
        [ "$got" = "QT_XCB_NO_MITSHM=$setting" ] || fail "the player's setting reached the handler as '$got'"
    fi
    echo "QT_XCB_NO_MITSHM $setting: the handler got '${got:-nothing}'"
    key_to "$id" Escape
    wait_exit || fail "Esc did not end the game"
    passed=$((passed + 1))
done
echo "$passed passed, 0 failed"
