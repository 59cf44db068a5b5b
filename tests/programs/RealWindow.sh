#!/usr/bin/env bash
# The game in a real window: a mouse click presses a button, a second copy is turned away, and closing saves.
set -euo pipefail
[[ ${2:-} == on-screen ]] || exec xvfb-run -a -s '-screen 0 800x1200x24' "$0" "$1" on-screen
work=$(mktemp -d)
game=
trap '[[ $game ]] && kill -9 $game 2>/dev/null; rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11

await() { # TEXT [COMMAND...]: repeats the command until the game has said the text
  for _ in {1..120}; do
    grep -q "$1" "$work/said" && return
    "${@:2}"
    sleep 0.5
  done
  echo "The game never said: $1"
  tail -n 20 "$work/said"
  exit 1
}

echo 'pref cf_open_ad_showat int 0' | "$1/playtest" --data "$work/data" -
"$1/brixo" --data "$work/data" --verbose 2>"$work/said" &
game=$!
await 'LoadData:'
window=$(xdotool search --sync --name '^Brixo$' | head -n 1)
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
