#!/usr/bin/env bash
# A paid order is credited exactly once: each outcome of the store, with a kill at each frame from the payment to the
# end of the confirmation, and then a restart. Also: ad removal comes back after the preferences are lost.
set -euo pipefail
playtest=$1/playtest
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# With these delays an order takes 3 frames from step to step, and 12 after a disconnection.
boot='pref cf_open_ad_showat int 0
set store.delay 0.04
set store.reconnectSeconds 0.15
set store.approvalSeconds 1
start
until 10 shown MainScreen
until 3 not shown SplashLoadingCtr'

buy() { # PACK SETTING...
  printf '%s\n' 'pref game_res_gold int 0' "$boot" 'tap MainScreen.openShopBtn' 'wait 0.3' "tap ShopScreen.listPack[$1]" \
    'until 1 shown SandboxStore' "${@:2}" 'tap SandboxStore.buyBtn'
}

# One first run leaves the store's key pair, which takes long to make.
{ buy 5; echo 'until 2 seen store checkEntitlement'; } | "$playtest" --data "$work/first" -
rm "$work"/first/preferences.db*
printf '%s\n' "$boot" 'until 2 pref key_mem_rm_ads 3' 'expect pref iap_removeads_memp 1' | "$playtest" --data "$work/first" -

cross() { # NAME SETTING GOLD FRAMES...
  for frames in "${@:4}"; do
    local data=$work/$1-$frames
    mkdir -p "$data/sandbox"
    cp "$work"/first/sandbox/store-keys* "$data/sandbox"
    { buy 4 "$2"; echo "wait $((frames * 1000 / 60))e-3"; echo kill; } | "$playtest" --data "$data" -
    local paid=0
    [[ -f $data/sandbox/store.json ]] && paid=$(grep -o brixo.gold.1 "$data/sandbox/store.json" | wc -l)
    ((paid * 5000 == $3)) || { echo "$1, frame $frames: the ledger holds $paid orders"; return 1; }
    printf '%s\n' 'clock +60' "$boot" 'wait 0.5' "expect pref game_res_gold $3" 'expect not shown SDKManager.PopupShowFirstAds' |
      "$playtest" --data "$data" - || { echo "after $1 with a kill at frame $frames"; return 1; }
  done
}

cross success 'set store.outcome \"Paid\"' 5000 {0..8} &
cross deferred 'set store.outcome \"Deferred\"' 5000 {0..4} {59..68} &
cross unconfirmed "set store.failing '[\"confirm\"]'" 5000 {0..8} &
cross duplicate 'set store.outcome \"DuplicateTransaction\"' 0 {0..8} &
cross disconnected 'set store.outcome \"Disconnect\"' 5000 {0..17} &
for _ in {1..5}; do wait -n; done
