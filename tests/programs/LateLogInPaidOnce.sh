#!/usr/bin/env bash
# The defences that a log-in answered while the PvP mode is open pays for are the player's once the reply is in: the
# server counts them as delivered. However soon after the reply the app is killed, in the mode or after leaving it,
# the next start holds them exactly once, beside what that start's own log-in pays, and so does the start after it.
# LateLogInPaidOnce.sh PROGRAMS
set -euo pipefail
playtest=$1/playtest
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

boot='pref cf_open_ad_showat int 0
start
until 10 shown MainScreen
wait 2'
# The start-up log-in fails, and match making logs in with three won defences: 1500 gold.
lead="pref zav_user_data text '{\"userName\":\"Ada\",\"battle\":{\"power\":0,\"troopInfos\":[{\"id\":1,\"index\":0},{\"id\":1,\"index\":1}],\"buildingInfos\":[{\"id\":1,\"level\":1,\"isBroken\":0},{\"id\":2,\"level\":1,\"isBroken\":0}]}}'
pref game_res_gold int 1000
pref survival_play_count int 2
pref buy_soldier_count int 8
pref pvp_first_match int 1
reply /login 500 ''
$boot
tap MainScreen.playPVPBtns[0]
until 15 shown PVPHomeScreen
wait 2
reply /login 200 '{\"status\":1,\"count_win\":3}'
tap PVPHomeScreen.findMatchBtn
until 5 seen log 'afterLogin waits for the mode to close'"
leave='tap PVPUIMatchMaking.closeButton
wait 0.5
tap PVPHomeScreen.backToMenuButton'

moments=(0 0.02 0.5 3 leave leave+0.02 leave+1)
# A sanitized build, which is many times slower, kills once in the mode and once after it.
[[ ${SANITIZED:-} ]] && moments=(0 leave+0.02)
for moment in "${moments[@]}"; do
  data=$work/$moment
  case $moment in
    leave) steps=$leave ;;
    leave+*) steps="$leave"$'\n'"wait ${moment#leave+}" ;;
    *) steps="wait $moment" ;;
  esac
  printf '%s\n' "$lead" "$steps" kill | "$playtest" --data "$data" - || { echo "the run up to a kill after $moment"; exit 1; }
  # The next log-in pays one defence more, and the one after it none.
  printf '%s\n' "reply /login 200 '{\"status\":1,\"count_win\":1}'" "$boot" 'expect pref game_res_gold 3000' |
    "$playtest" --data "$data" - || { echo "the first start after a kill after $moment"; exit 1; }
  printf '%s\n' "reply /login 200 '{\"status\":1}'" "$boot" 'expect pref game_res_gold 3000' |
    "$playtest" --data "$data" - || { echo "the second start after a kill after $moment"; exit 1; }
done
