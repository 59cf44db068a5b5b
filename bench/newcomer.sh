#!/usr/bin/env bash
# How often a newcomer wins the first campaign level, or lives through the first minute of survival, for each way into
# the match. The way in moves every draw of the match, so each is a world of its own.
# newcomer.sh [--across] PLAYTEST level|minute [SEEDS [FIRST_SEED]]: a line for each way with the seeds won, those
# played, and those lost. With --across each seed comes in by one way, the ways taking turns, instead of by all four.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=verdict.bash
. "$(dirname "$0")/verdict.bash"
ways=(menu server-down direct first-ad)

# Up to the menu.
arrive() { # WAY
  case $1 in
    menu) printf '%s\n' 'pref cf_open_ad_showat int 0' start 'until 20 shown MainScreen' 'wait 2' ;;
    # No game server, and a while spent reading the menu.
    server-down) printf '%s\n' "set web.down '[\"game.sandbox.test\"]'" 'pref cf_open_ad_showat int 0' start \
      'until 20 shown MainScreen' 'wait 7' ;;
    # No splash and no pause: a tap the moment the menu takes one.
    direct) printf '%s\n' 'pref cf_open_ad_showat int 0' 'pref time_splash_scr int 0' start 'findmenu 20' ;;
    # The shipped first session: its short splash, then the first-open ad, closed.
    first-ad) printf '%s\n' start 'until 20 shown SandboxAd.closeBtn' 'tap SandboxAd.closeBtn' 'findmenu 20' 'wait 0.5' ;;
  esac
}

# From the menu to what is judged.
play() { # GOAL
  case $1 in
    level) printf '%s\n' 'tap MainScreen.playCampaignBtn' 'until 3 shown IngameScreen.startObj' 'autoplay 180 novice' \
      'until 2 shown WinScreen' ;;
    # A fall just before the break shows its offer a second after it.
    minute) printf '%s\n' 'tap MainScreen.playSurvivalBtn' 'until 3 shown IngameScreen.startObj' 'autoplay 62 novice' \
      'wait 1.2' 'expect shown BreakTimeUI' 'expect not shown SecondChanceUI' ;;
  esac
}

if [[ $1 == --one ]]; then # PLAYTEST GOAL WAY SEED
  held=$({ arrive "$4" && play "$3"; } | verdict "$2" --seed "$5" -)
  echo "$4 $5 $held"
  exit
fi
across=0
if [[ $1 == --across ]]; then across=1 && shift; fi
seeds=${3:-100}
first=${4:-1}
for seed in $(seq "$first" $((first + seeds - 1))); do
  for ((way = 0; way < ${#ways[@]}; way++)); do
    if ((!across || seed % ${#ways[@]} == way)); then echo "${ways[way]} $seed"; fi
  done
done |
  xargs -P "${JOBS:-$(nproc)}" -n 2 "$0" --one "$1" "$2" | sort -k2n |
  awk -v list="${ways[*]}" -v goal="$2" '
    { played[$1]++; won[$1] += $3; if (!$3) lost[$1] = lost[$1] " " $2 }
    END {
      print "way", (goal == "level" ? "won" : "lived"), "of", "lost on seeds"
      n = split(list, way, " ")
      for (i = 1; i <= n; i++) print way[i], won[way[i]] + 0, played[way[i]] + 0 lost[way[i]]
    }'
