#!/usr/bin/env bash
# What outside scripts rely on: exit statuses, messages, repeatable traces, and a kill that flushes nothing.
set -euo pipefail
playtest=$1/playtest
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

check() { # STATUS MESSAGE SCRIPT [ARGUMENTS...]
  local status=0
  printf "$3" | "$playtest" "${@:4}" - >said 2>&1 || status=$?
  ((status == $1)) && [[ $(<said) == *"$2"* ]] || { echo "'$3' ended with $status: $(<said)"; exit 1; }
}

menu='pref cf_open_ad_showat int 0\nstart\nuntil 10 shown MainScreen\nwait 2\n'
check 0 '' "pref 'a key' text \"it's #1\" # a comment\nexpect pref a\\\\ key 'it'\\\\''s #1'\n"
check 0 '"frames":30,' 'start\nwait 1\nmark\nwait 0.5\n' --stats
check 1 'line 2: expect pref k 2: it is 1' 'pref k int 1\nexpect pref k 2\n'
check 1 'MainScreen.restoreBtn is hidden' "${menu}tap MainScreen.restoreBtn\n"
check 1 'MainScreen.openShopBtn is covered by' "${menu}tap MainScreen.settingBtn\ntap MainScreen.openShopBtn\n"
check 2 'line 2: dance' 'start\ndance\n'
check 2 'no component is called "Mainscreen"' 'start\nexpect not shown Mainscreen\n'
check 2 'has no field nothing' "${menu}expect not shown MainScreen.nothing\n"
check 2 'needs an index' "${menu}expect not shown MainScreen.playPVPBtns\n"
check 2 '"evnt" is no kind' 'expect not seen evnt play\n'
check 0 '' "${menu}expect shown ScreenUI\nexpect not shown PopupUI\ntap UIManager.screens[0].settingBtn\nexpect shown PopupUI\n"
check 2 'has not started' 'wait 1\n'
check 2 'no screen size' '' --size 540

mkdir -p broken/scenes
echo '{"Nonsense": {}}' >broken/scenes/Game.json
check 1 'scenes/Game.json: Nonsense: unknown component' 'start\nwait 3\n' --content broken

check 0 '' "${menu}kill\nexpect shown SandboxStore\n" --trace killed
check 0 '' "$menu" --trace quit
grep -q 'pause=True' quit && grep -q 'LoadData' killed && ! grep -q 'pause=True' killed || { echo "kill or quit"; exit 1; }

for run in first second; do check 0 '' "${menu}monkey 60\n" --seed 5 --trace $run; done
cmp first second

survival="${menu}tap MainScreen.playSurvivalBtn\nwait 2\nautoplay 30 novice\n"
for run in novice again; do check 0 '' "$survival" --seed 5 --trace $run; done
cmp novice again
check 1 'no arena match is on screen' "${menu}autoplay 5 novice\n"
check 2 '"expert" is one word too many' "${menu}autoplay 5 expert\n"
