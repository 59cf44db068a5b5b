/*
 * Holds the conditions for the SDK's prompts and builds their popups. Each show method creates its
 * popup if the reference is still empty, then shows or fills the same one on later calls. The
 * parent nodes must therefore be set before the first prompt, and that includes watchSaves(),
 * which may show a notice at once.
 */
#include "sdk/shell/Prompts.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/content/Content.h"
#include "engine/net/Http.h"
#include "sdk/core/GameRes.h"
#include "sdk/shell/PopupNoConnectionCtr.h"
#include "sdk/shell/PopupRateCtl.h"
#include "sdk/shell/SaveNotice.h"
#include "sdk/shell/UpdateGameController.h"
#include "sdk/store/StoreEvents.h"

namespace brixo {
namespace {

constexpr std::string_view notKeptLine = "The game can't save on this device right now, so this session won't be kept.";
constexpr std::string_view restoredLine = "Your save was damaged, so your last good save has been brought back.";
constexpr std::string_view lostLine = "Your save was damaged and couldn't be brought back, so the game starts afresh.";
constexpr std::string_view awaitingSaveLine =
    "Your purchase is safe: it will be delivered as soon as the game can save.";

// Both limits must hold. With the fallbacks 10 and 50, a count of 3 at level 12 may go on offline,
// while a count of 10 or level 50 needs the network.
bool mayPlayOffline() {
  return prefs().getInt("mem_gl_count_play", 0, 0) < prefs().getInt("cf_count_open_checkcon", 10) &&
         GameRes::LevelCommon() < prefs().getInt("cf_lv_checkcon", 50);
}

} // namespace

bool Prompts::isShowRate(int level) {
  // The commas around both sides make whole numbers match: level 2 is sought as ",2," and isn't
  // found inside ",22,". The added outer commas let a stored list such as "4,22" match at its ends
  // too.
  return text::contains(',' + prefs().getText("mem_lv_showrate", ",4,22,41,") + ',', fmt::format(",{},", level));
}

bool Prompts::showRate(std::function<void()> onComplete) {
  logLine("aaaaa showRate0");
  logLine("aaaaa showRate1");
  // A player who has rated gets false, and onComplete is not called, so the caller must go on by
  // itself.
  if (PopupRateCtl::hasRated == 1) return false;
  if (!ratePopControl) {
    ratePopControl = create<PopupRateCtl>("Popup/PopupRate", {.parent = popupParent});
    ratePopControl->SetActionBackClose(std::move(onComplete));
  }
  ratePopControl->node().show();
  return true;
}

bool Prompts::checkConnection(const std::string& title, const std::string& msg) {
  // The offline allowance is consulted only when the network is out of reach.
  if (http().isReachable() || mayPlayOffline()) return true;
  showPopupNotConnection(title, msg);
  return false;
}

void Prompts::showPopupNotConnection(const std::string& title, const std::string& msg) {
  if (!PopupLoseConnection) {
    PopupLoseConnection = create<PopupNoConnectionCtr>("Popup/PopupNotConnection", {.parent = popupParent});
  }
  // The popup is reused, so its texts are set again on every call.
  PopupLoseConnection->node().show();
  PopupLoseConnection->show(title, msg);
}

void Prompts::showUpdate(const UpdateOffer& offer) {
  if (!updateGameController) {
    updateGameController = create<UpdateGameController>("Popup/PopupUpdate", {.parent = canvasUpdate});
  }
  updateGameController->showUpdate(offer);
}

void Prompts::showNotSupportIAP() {
  if (!PopupNotSupportIAP) PopupNotSupportIAP = create("Popup/PopupNotSupportIAP", {.parent = popupParent});
  PopupNotSupportIAP->show();
}

void Prompts::watchSaves() {
  using enum Preferences::Opening;
  const Preferences::Opening opening = prefs().opening();
  // An opening other than these four shows no notice. ReadOnly and Failed share a line because in
  // both the session won't be kept.
  if (opening == ReadOnly || opening == Failed) showSaveNotice(std::string(notKeptLine));
  if (opening == Restored) showSaveNotice(std::string(restoredLine));
  if (opening == Lost) showSaveNotice(std::string(lostLine));
  purchaseAwaitingSave =
      StoreEvents::OnPurchaseAwaitingSave.subscribe([this] { showSaveNotice(std::string(awaitingSaveLine)); });
}

void Prompts::showSaveNotice(std::string line) {
  if (!saveNotice) saveNotice = create<SaveNotice>("Popup/SaveNotice", {.parent = popupParent});
  saveNotice->say(std::move(line));
}

} // namespace brixo
