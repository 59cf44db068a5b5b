#!/usr/bin/env bash
# A damaged save on a disk with room for a fresh save but not for its last good copy, and then with no room at all: each
# run shows what the copy holds and keeps nothing, the copy stays as it was, and once room is made the next start
# brings it back. Root mounts the small disk.
set -euo pipefail
playtest=$1/playtest
# shellcheck source-path=SCRIPTDIR source=Mounts.bash
. "$(dirname "$0")/Mounts.bash"
disk=$work/disk

boot='pref cf_open_ad_showat int 0
start
until 10 shown MainScreen
until 3 not shown SplashLoadingCtr'

run() { # NAME SCRIPT-LINES...
  local name=$1
  shift
  printf '%s\n' "$@" | "$playtest" --data "$disk" --trace "$work/$name.trace" - || {
    echo "$name:"
    grep -E ' (log|error) ' "$work/$name.trace" | grep -Ev 'corvelkit: (ads|fir|adcv|sdkmanager)' | tail -20
    return 1
  }
}
logged() { # NAME TEXT
  grep -F " log $2" "$work/$1.trace" >/dev/null || { echo "$1: no log line \"$2\""; return 1; }
}
notLogged() { # NAME TEXT
  ! grep -F "$2" "$work/$1.trace" || { echo "$1: the log says \"$2\""; return 1; }
}
copyIsKept() { # NAME
  cmp "$disk/preferences.db.good" "$work/good" || { echo "$1: the last good copy was changed"; return 1; }
}

mkdir -p "$disk"
mount -t tmpfs -o size=4m tmpfs "$disk"
run first "pref game_res_gold int 5000" "pref bulk text $(head -c 150000 /dev/zero | tr '\0' x)" "$boot" 'wait 1'
run clean "$boot" 'expect pref game_res_gold 5000' # a clean start, which keeps the copy
cp "$disk/preferences.db.good" "$work/good"

# Damage the save, and leave about 80 KiB free.
dd if=/dev/zero of="$disk/preferences.db" bs=1k count=4 conv=notrunc status=none
dd if=/dev/zero of="$disk/filler" bs=4k status=none 2>/dev/null || true
truncate -s -80K "$disk/filler"

run cramped "$boot" 'expect pref game_res_gold 5000' \
  'expect text SaveNotice.line "The game can'"'"'t save on this device right now, so this session won'"'"'t be kept."' \
  'wait 1'
logged cramped "The preferences are damaged (file is not a database) and their last good copy cannot be restored now"
notLogged cramped "takes their place"
copyIsKept cramped

# A start while the disk has no room left at all reads the copy too, and changes nothing.
dd if=/dev/zero of="$disk/rest" bs=4k status=none 2>/dev/null || true
run full "$boot" 'expect pref game_res_gold 5000' \
  'expect text SaveNotice.line "The game can'"'"'t save on this device right now, so this session won'"'"'t be kept."' \
  'wait 1'
logged full "The preferences are missing or empty and their last good copy cannot be restored now"
copyIsKept full

rm "$disk/filler" "$disk/rest" # room is made
run roomy "$boot" 'expect pref game_res_gold 5000' \
  'expect text SaveNotice.line "Your save was damaged, so your last good save has been brought back."' 'wait 1'
logged roomy "The preferences are missing or empty; the last good copy takes their place"
run again "$boot" 'expect pref game_res_gold 5000' 'wait 1'
notLogged again "preferences"
