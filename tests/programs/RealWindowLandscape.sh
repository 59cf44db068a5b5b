#!/usr/bin/env bash
# The game in a wide real window, as a maximised one is: a click beside the upright picture touches nothing, and a
# click on it lands where the picture shows it, after the window has changed its shape twice.
set -euo pipefail
screen=1920x1080
# shellcheck source-path=SCRIPTDIR source=RealWindow.bash
. "$(dirname "$0")/RealWindow.bash"
xdotool windowmove --sync "$window" 0 0 windowsize --sync "$window" 1280 720
# The picture is 540 x 720 from x 370; CAMPAIGN, SURVIVAL and TOWER lie at two thirds of its height.
for _ in {1..6}; do
  xdotool mousemove --window "$window" 100 470 click 1 mousemove --window "$window" 1180 560 click 1
  sleep 0.5
done
xdotool windowsize --sync "$window" 1920 1080
await 'event play_campaign' xdotool mousemove --window "$window" 960 702 click 1

kill -TERM "$game"
wait "$game"
game=
if grep -E '^event play_(io|tower|pvp)|^error' "$work/said"; then exit 1; fi
