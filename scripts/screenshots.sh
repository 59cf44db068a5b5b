#!/usr/bin/env bash
# Takes the README's screenshots again: the menu, a survival match, a tower level and a PvP base, on a 540x960 screen.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh release playtest
out=docs/screenshots
mkdir -p "$out"

shoot() { # NAME: plays the script on stdin in a fresh install and keeps its one screenshot
  local work
  work=$(mktemp -d)
  (cd "$work" && "$OLDPWD/build/release/bin/playtest" --size 540x960 --seed 1 -) || { rm -rf "$work"; exit 1; }
  mv "$work/$1.png" "$out/$1.png"
  rm -rf "$work"
}

# Each install starts without the ad that may greet a first start.
shoot menu <<'PLAY'
pref cf_open_ad_showat int 0
start
until 20 shown MainScreen
wait 3
shot menu.png
PLAY

shoot survival <<'PLAY'
pref cf_open_ad_showat int 0
start
until 20 shown MainScreen
wait 3
tap MainScreen.playSurvivalBtn
until 3 shown IngameScreen.startObj
wait 1
autoplay 20
shot survival.png
PLAY

shoot tower <<'PLAY'
pref cf_open_ad_showat int 0
start
until 30 shown MainScreen
wait 3
tap MainScreen.playTowerHeroBtns[0]
until 12 seen event tower_level_001_play
wait 2
tap XTChooseWeaponUI.chooseWeapon1
wait 1
press Raida
wait 0.1
move CastleRoom[0]
wait 0.1
release
until 6 shown XTWinUI
wait 2
tap XTWinUI.skipButton
until 3 seen event tower_level_002_play
wait 2
shot tower.png
PLAY

# PvP opens after two survival matches; its tutorial builds a centre and barracks and trains eight soldiers.
{
  echo 'pref cf_open_ad_showat int 0'
  echo 'start'
  echo 'until 20 shown MainScreen'
  for _ in 1 2; do
    cat <<'PLAY'
wait 2
tap MainScreen.playSurvivalBtn
until 3 shown IngameScreen.startObj
autoplay 3
tap IngameScreen.settingBtn
wait 0.5
tap SettingPopup.homeButton
until 10 shown MainScreen
PLAY
  done
  cat <<'PLAY'
wait 2
tap MainScreen.playPVPBtns[0]
until 3 shown PVPTutorial.hand
wait 2
tap PVPBuildingManager.buildings[0]
wait 0.6
tap PVPUIBuldingPanel.buildBtn
wait 0.6
tap PVPUICenterBuilding.closeButtons
wait 0.6
tap PVPBuildingManager.buildings[1]
wait 0.6
tap PVPUIBuldingPanel.buildBtn
wait 0.6
PLAY
  for _ in {1..8}; do printf 'tap PVPUITroopInfo.buyButton\nwait 0.4\n'; done
  echo 'tap PVPUIBuldingPanel.closeBtns[1]'
  echo 'wait 3'
  echo 'shot pvp.png'
} | shoot pvp
