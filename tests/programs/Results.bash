# The way to each result of the four modes, and to each grant that follows one, for the checks of what a result keeps
# and sends. Sourced. Each lead ends at the moment at which its result, or the ad's reward, is in.
boot='pref cf_open_ad_showat int 0
start
until 10 shown MainScreen
wait 2'
watchAd='until 3 shown SandboxAd
until 40 shown SandboxAd.rewardMark
tap SandboxAd.closeBtn'

campaign="$boot
tap MainScreen.playCampaignBtn
until 3 shown IngameScreen.startObj"
campaignWon="$campaign
autoplay 180 until pref game_res_lv_normal 2
expect not shown WinScreen"
campaignDoubled="$campaignWon
until 5 shown WinScreen
wait 1
tap WinScreen.doubleReward
$watchAd
until 1 text WinScreen.coinReward 2000"
# The player stands still until he falls.
campaignLost="$campaign
wait 1
tap IngameScreen.joystick
until 180 shown SecondChanceUI
wait 2
tap SecondChanceUI.skipBtn"

survival="$boot
tap MainScreen.playSurvivalBtn
until 3 shown IngameScreen.startObj
wait 1"
# The clock runs out in the frame that shows the offer of more time. An interstitial after the break would stay over
# that offer.
survivalWon="$survival
autoplay 130
expect shown BreakTimeUI
wait 2
set ads.showFails true
tap BreakTimeUI.closeBtn
wait 0.5
set ads.showFails false
autoplay 130
expect shown GetMoreTimeUI"
moreTime="$survivalWon
wait 2
tap GetMoreTimeUI.getTimeBtn
$watchAd
until 2 not shown GetMoreTimeUI"
survivalLost="$survival
tap IngameScreen.joystick
until 119 shown SecondChanceUI
wait 2
tap SecondChanceUI.skipBtn"

tower="pref KS int 2
$boot
tap MainScreen.playTowerHeroBtns[0]
until 15 shown XTChooseWeaponUI
wait 1
tap XTChooseWeaponUI.chooseWeapon1
wait 0.5
autoplay 90 until pref KS 3
expect not shown XTWinUI"
# The needle starts in the middle when the panel opens, and stands at four times when the ad is asked for.
towerNeedle="$tower
until 3 shown XTWinUI
wait 1
tap XTWinUI.adsButton
$watchAd
until 1 seen log \"onAdShowEnd adformat=rewarded pl=gift_rewardcoin\""
# The skip that the lose panel offers for an ad.
towerSkippedLoss="pref KS int 3
$boot
tap MainScreen.playTowerHeroBtns[0]
until 15 shown XTChooseWeaponUI
wait 1
tap XTChooseWeaponUI.chooseWeapon1
wait 3
press Raida
wait 0.1
move CastleRoom[0]
wait 0.1
release
until 5 shown XTLoseUI
wait 3
tap XTLoseUI.skipBtn
$watchAd
until 2 pref KS 4"

# A strong army against a lone golem, whose price makes the prize: 1600 gold.
pvp="pref zav_user_data text '{\"userName\":\"Ada\",\"battle\":{\"power\":0,\"troopInfos\":[{\"id\":15,\"index\":0},{\"id\":15,\"index\":1},{\"id\":14,\"index\":2},{\"id\":14,\"index\":3},{\"id\":13,\"index\":4},{\"id\":13,\"index\":5}],\"buildingInfos\":[{\"id\":1,\"level\":5,\"isBroken\":0},{\"id\":2,\"level\":5,\"isBroken\":0},{\"id\":3,\"level\":5,\"isBroken\":0},{\"id\":4,\"level\":5,\"isBroken\":0}]}}'
pref survival_play_count int 2
pref buy_soldier_count int 8
pref pvp_first_match int 1
reply getListUser 200 '{\"status\":1,\"dataUser\":[{\"userId\":\"nightjar\",\"userName\":\"Nightjar\",\"battle\":{\"power\":0,\"troopInfos\":[{\"id\":14,\"index\":0}],\"buildingInfos\":[{\"id\":1,\"level\":1,\"isBroken\":0}]}}]}'
$boot
tap MainScreen.playPVPBtns[0]
until 15 shown PVPHomeScreen
wait 2
tap PVPHomeScreen.findMatchBtn
until 15 shown PVPBattleScreen
wait 2
tap PVPBattleScreen.fightButton
until 60 pref count_win_pvp 1
expect not shown PVPUIVictory"
chests="$pvp
until 4 shown PVPUIVictory
wait 1
tap PVPUIVictory.chestButtons[0]"
# After the first victory one chest is free and the others are opened by ads, which give the rest of the prize.
pvpChestsByAds="pref first_open_chest int 1
$chests
wait 0.5
tap PVPUIVictory.chestButtons[1]
$watchAd
until 3 shown PVPUIVictory.chestButtons[1].priceText
wait 35
tap PVPUIVictory.chestButtons[2]
$watchAd
until 3 shown PVPUIVictory.chestButtons[2].priceText"
pvpClaimed="$chests
wait 0.5
tap PVPUIVictory.chestButtons[1]
wait 0.5
tap PVPUIVictory.chestButtons[2]
wait 3.5
tap PVPUIVictory.rewardButton
$watchAd
until 2 not shown PVPUIVictory.rewardButton"

# Runs CHECK on each row of the table `cases`, WIDTH entries a row, or on the rows of the NAMEs given. Three run at a
# time, as the tests themselves run, and each to its end, so that every failure is told; any sets `failed`. Each case
# started is waited for once: a case that ends while another is waited for is still counted, where the jobs that are
# still running would miss it.
# eachCase CHECK WIDTH [NAME...]
eachCase() {
  local check=$1 width=$2 chosen=("${@:3}") i running=0
  failed=0
  for ((i = 0; i < ${#cases[@]}; i += width)); do
    [[ ${#chosen[@]} == 0 || " ${chosen[*]} " == *" ${cases[i]} "* ]] || continue
    "$check" "${cases[@]:i:width}" &
    if ((++running >= ${JOBS:-3})); then
      wait -n || failed=1
      ((--running))
    fi
  done
  for (( ; running > 0; --running)); do wait -n || failed=1; done
}
