#!/usr/bin/env bash
# How often a survival match's first minute is lived through by autoplay and by a newcomer.
# first-minute.sh PLAYTEST [SEEDS]
set -euo pipefail
playtest=$1
seeds=${2:-20}

lives() {
  local moves=$1 count=0
  for seed in $(seq "$seeds"); do
    # A fall just before the break shows its offer a second after it.
    "$playtest" --seed "$seed" - >/dev/null 2>&1 <<SCRIPT && count=$((count + 1))
pref cf_open_ad_showat int 0
start
until 20 shown MainScreen
wait 2
tap MainScreen.playSurvivalBtn
wait 2
$moves
wait 1.2
expect shown BreakTimeUI
expect not shown SecondChanceUI
SCRIPT
  done
  echo $count
}

echo "autoplay novice (of $seeds)"
echo "$(lives 'autoplay 62') $(lives 'autoplay 62 novice')"
