#!/usr/bin/env bash
# However early a first start is killed, the next one reaches the game and counts one session and one day.
set -euo pipefail
playtest=$1/playtest
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for moment in 0 0.02 0.1 0.35 1.44 1.47 2.1; do
  printf '%s\n' start "wait $moment" kill | "$playtest" --data "$work/$moment" -
  "$playtest" --data "$work/$moment" - <<SCRIPT
pref cf_open_ad_showat int 0
start
until 2 seen engine-event game_2_finishloading
until 2 not shown SplashLoadingCtr
expect shown MainScreen
expect pref mem_gl_count_play 1
expect pref mem_gl_count_acdy 1
SCRIPT
done
