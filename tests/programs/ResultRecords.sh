#!/usr/bin/env bash
# Each result of the four modes, and each grant that follows one, sends the event log the records that its screens'
# order gives: the common level once the result has raised it, with the amount, the gold before and after, and the
# source of what it pays, and the placement of each ad. The players of these cases start with 5000 gold.
# ResultRecords.sh PROGRAMS [CASE...]
set -euo pipefail
playtest=$1/playtest
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

. "$(dirname "$0")/Results.bash"

# NAME, SEED, LEAD, and the records in the order sent, one a line: of gold, the level, "source", the amount, the gold
# before and after, and the source; of an ad, the level, its kind and its placement.
cases=(
  campaignWon 1 "$campaignWon" '2 source 1000 5000 6000 Win'
  campaignDoubled 1 "$campaignDoubled" '2 source 1000 5000 6000 Win
2 Reward gift_double_reward
2 source 1000 6000 7000 Win'
  campaignLost 1 "$campaignLost" '1 source 500 5000 5500 Win'
  survivalWonDeclined 1 "$survivalWon
wait 9
expect shown WinScreen" '1 Interstitial full_continue
2 source 1000 5000 6000 Win'
  survivalWonMoreTime 1 "$moreTime
autoplay 60
until 3 shown WinScreen" '1 Interstitial full_continue
2 source 1000 5000 6000 Win
2 Reward gift_getmoretime'
  survivalLost 1 "$survivalLost" '1 source 500 5000 5500 Win'
  towerWon 1 "$tower" '2 source 415 5000 5415 win_tower'
  towerNeedle 1 "$towerNeedle" '2 source 415 5000 5415 win_tower
2 Reward gift_rewardcoin
2 source 1660 5415 7075 win_tower'
  towerSkippedLoss 1 "$towerSkippedLoss" '1 Reward gift_skip_lose'
  pvpWon 1 "$pvp" '2 source 480 5000 5480 chest_open
2 source 400 5480 5880 chest_open
2 source 720 5880 6600 chest_open'
  pvpChestsByAds 1 "$pvpChestsByAds" '2 source 800 5000 5800 chest_open
2 Reward gift_double_reward
2 source 240 5800 6040 chest_open
2 Reward gift_double_reward
2 source 560 6040 6600 chest_open'
  pvpClaimed 1 "$pvpClaimed" '2 source 480 5000 5480 chest_open
2 source 400 5480 5880 chest_open
2 source 720 5880 6600 chest_open
2 Reward gift_double_reward
2 source 1600 6600 8200 chest_open'
)

# The fields of each record of gold or of an ad that the trace shows sent, one record a line.
records() { # TRACE
  local body
  grep -oE ' http POST [^ ]*/(logResource|logAd)\?[^ ]* .*' "$1" | sed 's/.* //' | while read -r body; do
    printf '%b\n' "${body//%/\\x}" | sed -E \
      -e 's/^\{"level":(-?[0-9]+),"flowType":"([^"]*)",.*"amount":(-?[0-9]+),"valueBefore":(-?[0-9]+),"valueAfter":(-?[0-9]+),"dictionaryDetail":"([^"]*)"\}$/\1 \2 \3 \4 \5 \6/' \
      -e 's/^\{"level":(-?[0-9]+),"typeAd":"([^"]*)","where":"([^"]*)",.*/\1 \2 \3/'
  done
}

sent() { # NAME SEED LEAD RECORDS
  local trace=$work/$1.txt
  if ! printf 'pref game_res_gold int 5000\n%s\nwait 3\n' "$3" | "$playtest" --seed "$2" --data "$work/$1" --trace "$trace" -; then
    echo "$1: the run failed"
    return 1
  fi
  local found
  found=$(records "$trace")
  [[ $found == "$4" ]] && return
  printf '%s: sent the records\n%s\nrather than\n%s\n' "$1" "${found:-(none)}" "${4:-(none)}"
  return 1
}

eachCase sent 4 "${@:2}"
exit $failed
