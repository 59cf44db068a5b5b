#!/usr/bin/env bash
# Builds the release and prints the game's speed and size beside their limits. Run it on a quiet machine.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh release playtest bench_figures >/dev/null
playtest=build/release/bin/playtest
missed=0

figure() { sed -E "s/.*\"$2\":([0-9.]+).*/\1/" <<<"$1"; }

judge() { # TITLE STATS FIGURE LIMIT...
  local title=$1 stats=$2 verdict
  shift 2
  for (( ; $# > 0; )); do
    verdict=$(awk "BEGIN { print ($(figure "$stats" "$1") <= $2) ? \"\" : \"MISSED\" }")
    printf '%-28s %-15s %9s   at most %-7s %s\n' "$title" "$1" "$(figure "$stats" "$1")" "$2" "$verdict"
    [[ -z $verdict ]] || missed=1
    shift 2
  done
}

atMenu() { printf 'pref survival_play_count int 2\npref cf_open_ad_showat int 0\npref mem_lv_showrate text ,\nstart\nfindmenu 60\nwait 2\n'; }

rounds() {
  atMenu
  for ((round = 0; round < $1; ++round)); do
    echo mark # or playtest's own record of the run would grow
    printf 'tap MainScreen.%s\nwait 2\nautoplay 12\nfindmenu 120\nwait 2\n' playCampaignBtn playSurvivalBtn
    printf 'tap MainScreen.%s\nwait %d\nfindmenu 120\nwait 2\n' 'playTowerHeroBtns[0]' 20 'playPVPBtns[0]' 5
  done
}

judge 'start-up, drawn' "$($playtest --stats --draw - <<<$'start\nwait 0.1')" first_frame_ms 500
judge 'survival' "$($playtest --stats bench/survival.play)" frame_ms_mean 0.3 frame_ms_p99 1 peak_rss_mb 100
judge 'survival, drawn' "$($playtest --stats --draw bench/survival.play)" draw_calls_max 30 frame_ms_p99 16.7
judge '60 against 60' "$($playtest --stats bench/pvp_battle.play)" frame_ms_p99 1
judge '60 against 60, drawn' "$($playtest --stats --draw bench/pvp_battle.play)" draw_calls_max 30 frame_ms_p99 16.7
full=$($playtest --stats bench/pvp_battle_full.play)
judge '100 against 100' "$full" frame_ms_p99 1
# Twice the army on grids twice as wide costs at most two and a half times as much.
judge '200 against 200' "$($playtest --stats --content bench/pvp_battle_large.content bench/pvp_battle_large.play)" \
  frame_ms_p99 "$(awk "BEGIN { print $(figure "$full" frame_ms_p99) * 2.5 }")"

for button in playCampaignBtn playSurvivalBtn 'playTowerHeroBtns[0]' 'playPVPBtns[0]'; do
  judge "${button%[*}, drawn" "$({ atMenu; printf 'mark\ntap MainScreen.%s\nwait 5\n' "$button"; } | $playtest --stats --draw -)" frame_ms_max 50
done

first=$(rounds 1 | $playtest --stats -)
judge 'after 50 rounds' "$(rounds 50 | $playtest --stats -)" nodes "$(figure "$first" nodes)" \
  peak_rss_mb "$(awk "BEGIN { print $(figure "$first" peak_rss_mb) * 1.1 }")"

build/release/bin/bench_figures || missed=1
exit $missed
