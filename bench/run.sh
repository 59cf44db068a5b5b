#!/usr/bin/env bash
# Builds the release and prints the game's speed and size beside their limits. Run it on a quiet machine.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh release playtest bench_figures >/dev/null
playtest=build/release/bin/playtest
missed=0

figure() { sed -E "s/.*\"$2\":([0-9.]+).*/\1/" <<<"$1"; }

# The figures of a run, or with runs=N before the call those of the run of N with the lowest frame_ms_p99: a ratio of
# two runs is otherwise at the mercy of whatever else the machine is doing.
quietest() { # 'PLAYTEST ARGUMENT...'
  local best="" stats run
  for ((run = 0; run < ${runs:-1}; ++run)); do
    # shellcheck disable=SC2086 # the arguments are words
    stats=$($playtest --stats $1) || return 1
    if [[ -z $best ]] || awk "BEGIN { exit !($(figure "$stats" frame_ms_p99) < $(figure "$best" frame_ms_p99)) }"; then
      best=$stats
    fi
  done
  echo "$best"
}

# Plays a script, from standard input for -, and judges its figures, which it leaves in $judged. A run that fails
# ends the benchmark, for its figures would be those of another game.
judge() { # TITLE 'PLAYTEST ARGUMENT...' FIGURE LIMIT...
  local title=$1 stats verdict
  stats=$(quietest "$2") || { echo "$title: playtest $2 failed" >&2; exit 1; }
  judged=$stats
  shift 2
  for (( ; $# > 0; )); do
    verdict=$(awk "BEGIN { print ($(figure "$stats" "$1") <= $2) ? \"\" : \"MISSED\" }")
    printf '%-28s %-15s %9s   at most %-7s %s\n' "$title" "$1" "$(figure "$stats" "$1")" "$2" "$verdict"
    [[ -z $verdict ]] || missed=1
    shift 2
  done
}

# Prints a figure of a run that has no limit, beside those that have one.
show() { # TITLE 'PLAYTEST ARGUMENT...' FIGURE
  local stats
  stats=$(quietest "$2") || { echo "$1: playtest $2 failed" >&2; exit 1; }
  printf '%-28s %-15s %9s   not judged\n' "$1" "$3" "$(figure "$stats" "$3")"
}

atMenu() { printf 'pref survival_play_count int 2\npref cf_open_ad_showat int 0\npref mem_lv_showrate text ,\nstart\nfindmenu 60\nwait 2\n'; }

# Back to the menu from a mode. Leaving may show an interstitial and, some 1.5 s after it closes, a second one that
# would take the next tap: so the way back is sought again once that one has had its time.
home() { printf 'findmenu 120\nwait 3\nfindmenu 120\nwait 1\n'; }

rounds() {
  atMenu
  for ((round = 0; round < $1; ++round)); do
    echo mark # or playtest's own record of the run would grow
    for button in playCampaignBtn playSurvivalBtn; do
      printf 'tap MainScreen.%s\nwait 2\nautoplay 12\n' "$button"
      home
    done
    printf 'tap MainScreen.playTowerHeroBtns[0]\nwait 20\n'
    home
    printf 'tap MainScreen.playPVPBtns[0]\nwait 5\n'
    home
  done
}

judge 'start-up, drawn' '--draw -' first_frame_ms 500 <<<$'start\nwait 0.1'
judge 'survival' bench/survival.play frame_ms_mean 0.3 frame_ms_p99 1 peak_rss_mb 100
judge 'survival, drawn' '--draw bench/survival.play' draw_calls_max 30 frame_ms_p99 16.7
judge '60 against 60' bench/pvp_battle.play frame_ms_p99 1
judge '60 against 60, drawn' '--draw bench/pvp_battle.play' draw_calls_max 30 frame_ms_p99 16.7
judge '100 against 100' bench/pvp_battle_full.play frame_ms_p99 1
# A Medusa's attack sends an orb at every living enemy, so by rule a battle with Medusas grows with the square of its
# armies. The doubling is judged on copies of the same armies with a Wizard, of the same camp, in each Medusa's place.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
medusa='{"id":9,"index"'
for play in pvp_battle_full pvp_battle_large; do
  sed "s/$medusa/{\"id\":7,\"index\"/g" "bench/$play.play" >"$scratch/$play.play"
  # Otherwise a change in the way the armies are written would leave the copies as they were, judged all the same.
  grep -qF "$medusa" "bench/$play.play" || { echo "bench/$play.play: the armies show no Medusa to replace" >&2; exit 1; }
done
runs=5 judge '100 against 100, no Medusa' "$scratch/pvp_battle_full.play" frame_ms_p99 1
full=$judged
# Twice the army on grids twice as wide costs at most two and a half times as much.
runs=5 judge '200 against 200, no Medusa' "--content bench/pvp_battle_large.content $scratch/pvp_battle_large.play" \
  frame_ms_p99 "$(awk "BEGIN { print $(figure "$full" frame_ms_p99) * 2.5 }")"
runs=5 show '200 against 200' '--content bench/pvp_battle_large.content bench/pvp_battle_large.play' frame_ms_p99

for button in playCampaignBtn playSurvivalBtn 'playTowerHeroBtns[0]' 'playPVPBtns[0]'; do
  judge "${button%[*}, drawn" '--draw -' frame_ms_max 50 < <(atMenu; printf 'mark\ntap MainScreen.%s\nwait 5\n' "$button")
done

# A wide window frames the same upright picture as a phone of its height, and costs little more than its backdrop.
judge 'menu, drawn, 810x1080' '--size 810x1080 --draw -' draw_calls_max 30 < <(atMenu; printf 'mark\nwait 10\n')
upright=$judged
judge 'menu, drawn, 1920x1080' '--size 1920x1080 --draw -' draw_calls_max 30 \
  peak_rss_mb "$(awk "BEGIN { print $(figure "$upright" peak_rss_mb) * 1.2 }")" < <(atMenu; printf 'mark\nwait 10\n')

first=$(rounds 1 | $playtest --stats -) || { echo "1 round: playtest failed" >&2; exit 1; }
judge 'after 50 rounds' - nodes "$(figure "$first" nodes)" \
  peak_rss_mb "$(awk "BEGIN { print $(figure "$first" peak_rss_mb) * 1.1 }")" < <(rounds 50)

build/release/bin/bench_figures || missed=1
exit $missed
