#!/usr/bin/env bash
# The monkey in many worlds, each from the menu and back to it, and then again after a restart.
# soak.sh PLAYTEST [SEEDS [SECONDS [FIRST_SEED]]]. A run that fails leaves its script and trace behind.
set -euo pipefail

worlds=(
  ''
  'pref game_res_gold int 300000'
  'pref key_mem_rm_ads int 3'
  $'set ads.showFails true\nset store.outcome \'"Deferred"\''
  $'reply sandbox.test 500 down\nset remoteConfig.failing true\nset attribution.failing true\nset analytics.failing true'
  $'set web.delay 9\nset store.delay 3\nset remoteConfig.delay 6\nset store.failing \'["confirm"]\''
  $'pref game_res_lv_normal int 17\npref game_res_lv_survival int 6\npref game_res_gold int 60000'
  $'offline\nremote cf_show_langage 3\nset store.outcome \'"Disconnect"\''
  $'reply game.sandbox.test 200 \'{"status":1}\'\nremote cf_show_langage 1\nset device.memoryMb 1024'
)
sizes=(540x960 540x1200 720x960 1280x720)

soak() { # PLAYTEST SECONDS SEED
  local seed=$3 work
  work=$(mktemp -d)
  {
    echo 'pref survival_play_count int 2'
    echo "${worlds[seed % ${#worlds[@]}]}"
    echo start
    # Back at the menu now and then, so that one mode does not keep the monkey.
    for ((spent = 0; spent < $2 / 2; spent += 100)); do printf 'monkey 100\nonline\nfindmenu 600\n'; done
  } >"$work/soak.play"
  for run in first second; do
    "$1" --seed "$seed" --size "${sizes[seed % 4]}" --data "$work/data" --trace "$work/$run.txt" "$work/soak.play" ||
      { echo "seed $seed failed in its $run run: $work"; return 1; }
  done
  rm -r "$work"
}

if [[ $1 == --one ]]; then soak "${@:2}"; exit; fi
seeds=${2:-60}
first=${4:-1}
seq "$first" $((first + seeds - 1)) | xargs -P "${JOBS:-$(nproc)}" -n 1 "$0" --one "$1" "${3:-600}"
echo "$seeds seeds of ${3:-600} seconds: all reached the menu, without an error"
