#!/usr/bin/env bash
# The installed game in a real window, played with a real mouse and keyboard. Needs an X server.
source "$(dirname "$0")/installed_game.sh"
switches=$HOME/.local/share/zandor/Settings.txt

# The desktop's graphics and D-Bus libraries keep a few bytes to the end; other tests look for leaks.
ASAN_OPTIONS=detect_leaks=0 "$zandor" --window 520x480 &
game=$!
eventually xdotool search --onlyvisible --name '^Zandor$' >"$scratch/window"
window=$(<"$scratch/window")
xdotool windowmove "$window" 0 0 windowfocus "$window"

# click X Y, in content points, which start $margin pixels from the left and are $scale pixels wide.
click() {
    xdotool mousemove --window "$window" $((margin + $1 * scale)) $(($2 * scale)) click 1
    sleep 0.5
}

# switches_off LINE X Y
switches_off() {
    click "$2" "$3"
    [[ -f $switches && $(sed -n "$1p" "$switches") == 0 ]]
}

quits() {
    kill -0 $game 2>/dev/null || return 0
    xdotool key Escape
    click 100 290
    return 1
}

margin=100 scale=1
eventually switches_off 2 110 317

xdotool windowsize "$window" 1000 960
margin=180 scale=2
eventually switches_off 1 150 317

eventually quits
wait $game || fail "quitting gave $?"
