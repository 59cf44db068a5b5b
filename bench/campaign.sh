#!/usr/bin/env bash
# How often each campaign level is won by autoplay, by a newcomer and by a player who stands still.
# campaign.sh PLAYTEST [SEEDS [LEVEL...]]
set -euo pipefail
playtest=$1
seeds=${2:-20}
levels=("${@:3}")
((${#levels[@]})) || mapfile -t levels < <(seq 20)

wins() {
  local level=$1 moves=$2 count=0
  for seed in $(seq "$seeds"); do
    "$playtest" --seed "$seed" - >/dev/null 2>&1 <<SCRIPT && count=$((count + 1))
pref game_res_lv_normal int $level
pref cf_open_ad_showat int 0
start
until 20 shown MainScreen
wait 2
tap MainScreen.playCampaignBtn
wait 2
$moves
until 2 shown WinScreen
SCRIPT
  done
  echo $count
}

echo "level autoplay novice standing (of $seeds)"
for level in "${levels[@]}"; do
  echo "$level $(wins "$level" 'autoplay 180') $(wins "$level" 'autoplay 180 novice')" \
    "$(wins "$level" $'tap IngameScreen.joystick\nwait 60')"
done
