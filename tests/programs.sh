#!/usr/bin/env bash
# The programs as a user meets them: their usage errors, and the application in a real window.
# Usage: xvfb-run tests/programs.sh BIN-FOLDER
set -u
bin=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
unset WAYLAND_DISPLAY
export SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null XDG_DATA_HOME=$work

fail() {
    echo "FAILED: $*"
    cat "$work/output"
    exit 1
}

# expect EXIT-CODE TEXT PROGRAM ARGUMENT...
expect() {
    "$bin/$3" "${@:4}" >"$work/output" 2>&1
    [ $? = "$1" ] && grep -q -- "$2" "$work/output" || fail "${*:3} should exit with $1 and say '$2'"
}

printf '{\n"a": }' >"$work/bad.json"
echo "wait-for NoSuchNode" >"$work/lost.walk"

expect 2 --data-dir cardbinder --no-such-option
expect 2 --data-dir cardbinder --seed many
expect 2 SceneResourceCheckTool cardbinder --scene NoSuchScene
expect 1 bad.json:2 cardbinder --settings "$work/bad.json"
expect 2 --root cardbinder-serve --port 70000
expect 2 --out cardbinder-walk "$work/lost.walk"
expect 1 lost.walk:1 cardbinder-walk "$work/lost.walk" --out "$work/walk" --no-draw

# After one download, the binder opens without a network.
steps=$(dirname "$0")/walks/steps
printf 'tap TapStart\nwait-scene SceneCardBinder\n' >"$work/again.walk"
walk() { "$bin/cardbinder-walk" "$@" --out "$work/walk" --data-dir "$work/data" --no-draw >"$work/output" 2>&1; }
walk "$steps/to-binder.walk" || fail "the first download"
walk "$work/again.walk" --offline || fail "the start with --offline"

for signal in INT TERM; do
    "$bin/cardbinder" --offline >"$work/output" 2>&1 &
    timeout 60 xdotool search --sync --all --pid $! --name "Card Binder" >/dev/null || fail "no window opened"
    kill -$signal $!
    wait $! || fail "SIG$signal should end the application with 0, not $?"
done

# A new user in a real window: from the title through the terms and the download into the binder, then the window's
# close button. Points are the buttons' centres in a 1280 x 720 window, from its top left.
"$bin/cardbinder-serve" --port 0 --write-settings "$work/server.json" >"$work/server" 2>&1 &
for _ in $(seq 50); do [ -s "$work/server.json" ] && break; sleep 0.1; done
rm -rf "$work/cardbinder"
"$bin/cardbinder" --settings "$work/server.json" --camera deck --log >"$work/output" 2>&1 &
app=$!
window=$(timeout 60 xdotool search --sync --all --pid $app --name "Card Binder" | head -n 1)
[ -n "$window" ] || fail "no window opened"

# click_until PATTERN SECONDS X Y [X Y]...: clicks the points in turn, two seconds apart, until the log has PATTERN.
click_until() {
    local pattern=$1 end=$((SECONDS + $2))
    shift 2
    until grep -q -- "$pattern" "$work/output"; do
        [ $SECONDS -lt $end ] || fail "no '$pattern' after clicking at $*"
        kill -0 $app 2>/dev/null || fail "the application ended while waiting for '$pattern'"
        set -- "$@" "$1" "$2"
        xdotool mousemove --window "$window" "$1" "$2" click 1
        shift 2
        sleep 2
    done
}
click_until "=> \[SceneDownload" 90 640 613 783 634       # Tap to start, then I agree
click_until "=> \[.*SceneCardBinder" 180 640 474         # Download
sleep 3
xdotool mousemove --window "$window" 640 634 click 1       # Close the information
sleep 1
"$bin/close-window" "$window"
timeout 30 tail --pid=$app -f /dev/null || fail "closing the window should end the application"
wait $app || fail "closing the window should end the application with 0, not $?"
