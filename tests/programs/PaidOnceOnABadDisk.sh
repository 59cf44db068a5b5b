#!/usr/bin/env bash
# A purchase made while the data folder is full, or read-only, stays unconfirmed with the store, and is credited
# exactly once at the first start that can write again. One confirmed while the disk has room for the save but little
# for its last good copy is in that copy, or owed to it, so that a save damaged afterwards gives it back. Root mounts
# the small and the read-only folders.
set -euo pipefail
playtest=$1/playtest
# shellcheck source-path=SCRIPTDIR source=Mounts.bash
. "$(dirname "$0")/Mounts.bash"

boot='pref cf_open_ad_showat int 0
set store.delay 0.04
start
until 10 shown MainScreen
until 3 not shown SplashLoadingCtr'
buy='tap MainScreen.openShopBtn
wait 0.3
tap ShopScreen.listPack[4]
until 1 shown SandboxStore
tap SandboxStore.buyBtn
wait 1'

run() { # NAME FOLDER SCRIPT-LINES...
  local name=$1 data=$2
  shift 2
  printf '%s\n' "$@" | "$playtest" --data "$data" --trace "$work/$name.trace" - || {
    echo "$name:"
    grep -E ' (store|log) ' "$work/$name.trace" | grep -Ev 'corvelkit: (ads|fir|adcv|sdkmanager)' | tail -20
    return 1
  }
}

# The purchase gives its coins for the run and tells the player, but the store keeps the order unconfirmed.
buyOnBadDisk() { # NAME
  run "$1-buy" "$work/$1" "$boot" 'expect pref game_res_gold 5000' "$buy" 'expect pref game_res_gold 10000' \
    'expect not seen store confirm' 'expect shown SaveNotice' 'expect text SaveNotice.line "Your purchase is safe: it will be delivered as soon as the game can save."'
}

# Delivered again once there is room, confirmed once, and not credited at the start after that.
deliverOnce() { # NAME
  run "$1-after" "$work/$1" "$boot" 'until 3 pref game_res_gold 10000' 'wait 1' 'expect count store confirm 1'
  run "$1-again" "$work/$1" "$boot" 'wait 1.5' 'expect pref game_res_gold 10000' 'expect not seen store confirm'
  ! grep -q 'preferences' "$work/$1-again.trace" || { echo "$1: the preferences still complain"; return 1; }
}

mkdir -p "$work/full" "$work/read-only"
mount -t tmpfs -o size=64k tmpfs "$work/full"
run full-first "$work/full" 'pref game_res_gold int 5000' "$boot" 'wait 1'
dd if=/dev/zero of="$work/full/filler" bs=4k 2>/dev/null || true
buyOnBadDisk full
grep -q 'The preferences cannot be written (database or disk is full)' "$work/full-buy.trace"
rm "$work/full/filler"
mount -o remount,size=4m "$work/full" # room is made
deliverOnce full

run read-only-first "$work/read-only" 'pref game_res_gold int 5000' "$boot" 'wait 1'
mount --bind "$work/read-only" "$work/read-only"
mount -o remount,ro,bind "$work/read-only"
buyOnBadDisk read-only
grep -q 'The preferences can only be read (.* is on a read-only file system); this run' "$work/read-only-buy.trace"
umount "$work/read-only"
deliverOnce read-only

# Each amount of room is tried with a purchase, and then the save is damaged: the store never delivers a confirmed order
# again. Where the copy itself finds no room, it is owed, and a start with room makes it before the damage comes.
step=4
[[ -z ${SANITIZED:-} ]] || step=12 # a slower build tries fewer
mkdir -p "$work/cramped"
for room in $(seq 4 "$step" 80); do
  disk=$work/cramped
  mount -t tmpfs -o size=1m tmpfs "$disk"
  run "$room-first" "$disk" 'pref game_res_gold int 5000' "$boot" 'wait 1'
  run "$room-clean" "$disk" "$boot" 'wait 1' # a clean start, which keeps the copy
  dd if=/dev/zero of="$disk/filler" bs=4k status=none 2>/dev/null || true
  truncate -s "-${room}K" "$disk/filler"
  run "$room-buy" "$disk" "$boot" "$buy" 'expect pref game_res_gold 10000' 'wait 4'
  rm "$disk/filler"
  if grep -qF 'The last good copy of the preferences cannot be kept (database or disk is full)' "$work/$room-buy.trace"; then
    run "$room-roomy" "$disk" "$boot" 'wait 1'
  fi
  dd if=/dev/zero of="$disk/preferences.db" bs=1k count=4 conv=notrunc status=none
  run "$room-after" "$disk" "$boot" 'until 3 pref game_res_gold 10000' 'wait 1'
  confirmed=$(cat "$work/$room"-*.trace | grep -c ' store confirm') || true
  ((confirmed == 1)) || { echo "$room KiB free: the order was confirmed $confirmed times"; exit 1; }
  for stray in preferences.db.good.new preferences.db.good.new-wal preferences.db.good.new-shm; do
    [[ ! -e $disk/$stray ]] || { echo "$room KiB free: $stray is left behind"; exit 1; }
  done
  umount "$disk"
done
