#!/usr/bin/env bash
# The game in a wide real window, as a maximised one is: a click beside the upright picture touches nothing, and a
# click on it lands where the picture shows it, after the window has changed its shape twice.
set -euo pipefail
[[ ${2:-} == on-screen ]] || exec xvfb-run -a -s '-screen 0 1920x1080x24' "$0" "$1" on-screen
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
xdotool windowmove --sync "$window" 0 0 windowsize --sync "$window" 1280 720
# The picture is 540 x 720 from x 370; CAMPAIGN, SURVIVAL and TOWER lie at two thirds of its height.
for _ in {1..6}; do
  xdotool mousemove --window "$window" 100 470 click 1 mousemove --window "$window" 1180 560 click 1
  sleep 0.5
done
xdotool windowsize --sync "$window" 1920 1080
await 'event play_campaign' xdotool mousemove --window "$window" 960 702 click 1

kill -TERM $game
wait $game
game=
if grep -E '^event play_(io|tower|pvp)|^error' "$work/said"; then exit 1; fi
