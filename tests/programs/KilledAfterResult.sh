#!/usr/bin/env bash
# However soon after a result the app is killed, the next start holds the result with all that it paid, exactly once:
# each result of the four modes through its panel and offers, and each rewarded ad's grant. A case leads up to the
# moment at which the result, or the ad's reward, is in; it is then killed after each of its waits, and restarted.
# A sanitized build, which looks for memory faults on these paths, kills after the first wait only. With KILL_EVERY=N
# every Nth frame from the moment to the last wait is a kill (bench/kills.sh sweeps so).
# KilledAfterResult.sh PROGRAMS [CASE...]
set -euo pipefail
playtest=$1/playtest
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

. "$(dirname "$0")/Results.bash"
campaignWonKept='pref game_res_lv_normal 2
pref win_count 1
pref game_res_lv_cm 2'
lostKept='not stored game_res_lv_normal
not stored game_res_lv_survival
not stored win_count
pref game_res_gold 500'
survivalWonKept='pref game_res_lv_survival 2
pref win_count 1
pref game_res_lv_cm 2
pref game_res_gold 1000'
towerWonKept='pref KS 3
pref game_res_lv_normal 2
pref game_res_lv_cm 2'
pvpWonKept='pref count_win_pvp 1
pref game_res_lv_normal 2
pref game_res_lv_cm 2'

# NAME, SEED, LEAD, the waits after it, and what must hold after the restart. A wait is a line of its own, or two
# joined by "+".
cases=(
  campaignWon 1 "$campaignWon" '0 0.02 0.3 0.9 1.2 1.5 1.9 2.5'
  "$campaignWonKept"$'\npref game_res_gold 1000'

  campaignDoubled 1 "$campaignDoubled" '0 0.02 0.2 0.5 1' "$campaignWonKept"$'\npref game_res_gold 2000'

  campaignLost 1 "$campaignLost" '0 0.02 0.3 0.9 1.5' "$lostKept"

  survivalWonDeclined 1 "$survivalWon" '0 0.02 1 4 6.4 6.6 7 7.4 7.8 9' "$survivalWonKept"

  survivalWonMoreTime 1 "$moreTime" 'autoplay+0.5 autoplay+20 autoplay+44 autoplay+60 autoplay+60;wait+0.5
    autoplay+60;wait+1.2 autoplay+60;wait+2' "$survivalWonKept"

  # Standing still through the extra time. The match was won when its clock first ran out, so the win screen that
  # follows pays nothing more. A fall in the extra time is tried by the test Match.AFallInTheExtraTime….
  survivalMoreTimeStill 1 "$moreTime" '0 10 30 47 53' "$survivalWonKept"

  survivalLost 1 "$survivalLost" '0 0.02 0.3 0.9 1.5' "$lostKept"

  towerWon 1 "$tower" '0 0.02 0.5 1.5 1.95 2.05 2.5 3.2 4' "$towerWonKept"$'\npref game_res_gold 415'

  towerNeedle 1 "$towerNeedle" '0 0.02 0.5 0.95 1.1 2.5' "$towerWonKept"$'\npref game_res_gold 2075'

  towerSkippedLoss 1 "$towerSkippedLoss" '0 0.02 0.5' $'pref KS 4\npref game_res_lv_normal 2\npref game_res_lv_cm 2'

  # The free chests are paid with the battle, and their taps only show the gold: on the first victory all three, the
  # whole prize; on a later one the first chest, its share of it.
  pvpWon 1 "$pvp" '0 0.02 1 2.9 3.1 4.5' "$pvpWonKept"$'\npref first_open_chest 1\npref game_res_gold 1600'

  pvpWonLater 1 "pref first_open_chest int 1
$pvp" '0 1 3.1' "$pvpWonKept"$'\npref game_res_gold 800'

  pvpFirstChest 1 "$chests" '0 0.02 0.5' "$pvpWonKept"$'\npref first_open_chest 1\npref game_res_gold 1600'

  pvpChestsByAds 1 "$pvpChestsByAds" '0 0.02 0.5' "$pvpWonKept"$'\npref game_res_gold 1600'

  pvpClaimed 1 "$pvpClaimed" '0 0.02 0.5' "$pvpWonKept"$'\npref first_open_chest 1\npref game_res_gold 3200'
)

# Kills a case after each of its waits, and looks at what the restart finds.
killed() { # NAME SEED LEAD WAITS KEPT
  local waits=($4)
  if [[ ${KILL_EVERY:-} ]]; then
    local last
    # A case whose waits all follow play has no last wait: it is killed at its moment and after each of them.
    last=$(printf '%s\n' "${waits[@]}" | { grep -E '^[0-9.]+$' || true; } | tail -1)
    waits=($(printf '%s\n' "${waits[@]}" | grep -vE '^[0-9.]+$' || true)
      $(awk -v last="${last:-0}" -v step="$KILL_EVERY" 'BEGIN { for (f = 0; f <= last * 60 + 0.5; f += step) print f / 60 }'))
  elif [[ ${SANITIZED:-} ]]; then
    waits=("${waits[0]}")
  fi
  local failed=0
  for moment in "${waits[@]}"; do
    local data=$work/$1-${moment//[^0-9a-z.]/_} steps
    steps=$(sed 's/+/ /g; s/;/\n/g; s/^\([0-9.]*\)$/wait \1/' <<<"$moment")
    if ! printf '%s\n' "$3" "$steps" kill | "$playtest" --seed "$2" --data "$data" --trace "$data.txt" -; then
      echo "$1: the run up to the kill after \"$moment\" failed"
      failed=1
    elif ! { echo "$boot"; sed 's/^/expect /' <<<"$5"; } | "$playtest" --data "$data" -; then
      echo "$1: after a kill after \"$moment\""
      failed=1
    fi
  done
  echo "${#waits[@]}" >>"$work/kills"
  return $failed
}

eachCase killed 5 "${@:2}"
((failed)) || awk '{ kills += $1 } END { print kills " kills in " NR " cases: each restart held the result with what it paid, once" }' "$work/kills"
exit $failed
