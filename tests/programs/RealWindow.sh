#!/usr/bin/env bash
# The game in a real window: a mouse click presses a button, a second copy is turned away, and closing saves.
set -euo pipefail
screen=800x1200
# shellcheck source-path=SCRIPTDIR source=RealWindow.bash
. "$(dirname "$0")/RealWindow.bash"
eval "$(xdotool getwindowgeometry --shell "$window")"
await 'event play_campaign' xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT * 65 / 100)) click 1

if "$1/brixo" --data "$work/data" 2>"$work/second"; then echo "A second copy started"; exit 1; fi
grep -qi 'running' "$work/second"

kill -TERM $game
wait $game
game=
grep -q 'pause=True' "$work/said"
if grep '^error' "$work/said"; then exit 1; fi

# A console that cannot be written to does not end the game.
timeout --preserve-status 3 "$1/brixo" --data "$work/data" --verbose 2>/dev/full
