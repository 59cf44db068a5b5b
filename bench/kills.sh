#!/usr/bin/env bash
# Kills at random frames, ten in a row on each data folder. After them the game must reach the menu with a save that
# parses, and must have credited each coin order of the store's ledger exactly once.
# kills.sh PLAYTEST [KILLS [FIRST_SEED]]
# kills.sh PLAYTEST results [EVERY [CASE...]] kills instead at every EVERYth frame (1 by default) after each result of
# tests/programs/KilledAfterResult.sh, and checks each restart as that test does.
set -euo pipefail
if [[ ${2:-} == results ]]; then
  KILL_EVERY=${3:-1} exec "$(dirname "$0")/../tests/programs/KilledAfterResult.sh" "$(dirname "$1")" "${@:4}"
fi

tenKills() { # PLAYTEST SEED
  local work
  work=$(mktemp -d)
  RANDOM=$2
  for run in {0..9}; do
    {
      printf 'pref survival_play_count int 2\nclock +%d\nstart\n' $((run * 5000))
      case $((RANDOM % 4)) in
        0) echo "wait $((RANDOM % 4000))e-3" ;;
        1) printf 'findmenu 120\ntap MainScreen.openShopBtn\nwait 0.3\nmonkey %d\n' $((1 + RANDOM % 8)) ;;
        *) printf 'findmenu 120\nmonkey %d\n' $((1 + RANDOM % 60)) ;;
      esac
      printf 'wait %de-3\nexpect not seen log "not a record"\nkill\n' $((RANDOM % 300))
    } | "$1" --seed $(($2 * 10 + run)) --data "$work/data" --trace "$work/$run.txt" - || { echo "seed $2: $work"; return 1; }
  done
  printf 'clock +60000\nstart\nfindmenu 120\nwait 3\nexpect not seen log "not a record"\n' |
    "$1" --data "$work/data" --trace "$work/last.txt" - || { echo "seed $2: $work"; return 1; }

  local paid credited
  paid=$({ cat "$work/data/sandbox/store.json" 2>/dev/null || true; } | { grep -o 'brixo\.gold' || true; } | wc -l)
  credited=$({ grep -h 'handlePurchaseSuc: brixo\.gold' "$work"/*.txt || true; } | wc -l)
  ((paid == credited)) || { echo "seed $2: $paid orders paid, $credited credited: $work"; return 1; }
  echo "$paid"
  rm -r "$work"
}

if [[ $1 == --one ]]; then tenKills "${@:2}"; exit; fi
kills=${2:-1000}
first=${3:-1}
seq "$first" $((first + kills / 10 - 1)) | xargs -P "${JOBS:-$(nproc)}" -n 1 "$0" --one "$1" |
  awk -v kills="$kills" '/^[0-9]+$/ { orders += $1; next } { print; failed = 1 }
    END { if (!failed) print kills " kills: every save parsed, and " orders " paid orders were each credited once" }'
