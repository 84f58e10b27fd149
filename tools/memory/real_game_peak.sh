#!/usr/bin/env bash
# Plays the real game in a virtual X display at 1280×720, from the menu into survival and back,
# then into a story stage and back, and prints its resident memory after each and its
# peak. The clicks are where those buttons stand at that size.
# Usage: tools/memory/real_game_peak.sh [BUILD_FOLDER]   (needs Xvfb and xdotool)
set -eu
game_binary=${1:-build}/bin/brumax-fray
display=:${DISPLAY_NUMBER:-77}
data=$(mktemp -d)
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$data"' EXIT
sleep 2
export DISPLAY=$display XDG_DATA_HOME=$data
"$game_binary" >"$data/log.txt" 2>&1 &
game=$!

resident() { echo "$1: $(awk '/VmRSS/ { print $2 / 1024 " MB" }' /proc/$game/status)"; }
click() { xdotool mousemove "$1" "$2" click 1; sleep "${3:-1.5}"; }
hold() { xdotool keydown "$1"; sleep "$2"; xdotool keyup "$1"; }
# The daily rewards greet every return to the menu.
quit_to_menu() { xdotool key Escape; sleep 1.5; click 952 529 6; click 1115 133; }

sleep 8
resident menu
click 1115 133    # the daily rewards' close
click 1028 194 12 # survival, after its advertisement
for _ in 1 2 3 4 5 6 7 8; do hold d 1; hold q 0.5; hold e 0.2; hold a 1; done
resident survival
quit_to_menu
resident menu
click 911 364     # story
click 114 366     # a stage on its map
click 640 552 12  # start, after the advertisement
for _ in 1 2 3 4 5 6 7 8; do hold d 1.5; hold q 0.5; done
resident story
quit_to_menu
resident menu
awk '/VmHWM/ { print "peak: " $2 / 1024 " MB" }' /proc/$game/status
kill $game
wait $game 2>/dev/null || true
