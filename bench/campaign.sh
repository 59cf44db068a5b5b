#!/usr/bin/env bash
# How often each campaign level is won by autoplay, by a newcomer and by a player who stands still.
# campaign.sh PLAYTEST [SEEDS [LEVEL...]]
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=verdict.bash
. "$(dirname "$0")/verdict.bash"

if [[ $1 == --one ]]; then # PLAYTEST LEVEL MOVES SEED
  verdict "$2" --seed "$5" - <<SCRIPT
pref game_res_lv_normal int $3
pref cf_open_ad_showat int 0
start
until 20 shown MainScreen
wait 2
tap MainScreen.playCampaignBtn
wait 2
$4
until 2 shown WinScreen
SCRIPT
  exit
fi
playtest=$1
seeds=${2:-20}
levels=("${@:3}")
((${#levels[@]})) || mapfile -t levels < <(seq 20)

wins() { # LEVEL MOVES
  seq "$seeds" | xargs -P "${JOBS:-$(nproc)}" -I{} "$0" --one "$playtest" "$1" "$2" {} | awk '{ n += $1 } END { print n }'
}

echo "level autoplay novice standing (of $seeds)"
for level in "${levels[@]}"; do
  autoplay=$(wins "$level" 'autoplay 180')
  novice=$(wins "$level" 'autoplay 180 novice')
  standing=$(wins "$level" $'tap IngameScreen.joystick\nwait 60')
  echo "$level $autoplay $novice $standing"
done
