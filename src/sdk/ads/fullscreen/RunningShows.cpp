/*
 * Turns the raw states of a full-screen ad into what its caller hears. begin counts the ad into
 * its request and into ShowingState; the handler from handlerFor then passes a state to onState
 * or, when it ends the show, to onEnd. A request and its chained ad share the count statusAds2,
 * and onEnd calls finish only when that count is used up. Beside this path, a timer set in begin
 * can report AD_SHOW_MISS_CB for a rewarded request, and waitStatusAdsCloseErr finishes an
 * interstitial whose close was lost while the app was paused.
 */
#include "sdk/ads/fullscreen/RunningShows.h"

#include "base/Enum.h"
#include "base/Log.h"
#include "base/Text.h"
#include "sdk/ads/Mediation.h"
#include "sdk/core/WaitOverlays.h"

namespace brixo {

using enum AD_State;

AdCallBack RunningShows::handlerFor(const Request& request, AdRole role) {
  struct Heard {
    bool reward = false, end = false;
  };
  // The flags sit behind a shared pointer so that copies of the callback agree on which reward and
  // ending were already heard.
  return guarded(&ads, [this, request, role, heard = std::make_shared<Heard>()](AD_State state) {
    if (heard->end || request->isFinished) return;
    if (state == AD_REWARD_OK && std::exchange(heard->reward, true)) return;
    heard->end = endsShow(state);
    SdkUtil::logd(fmt::format("ads {} state={}", request->placement, enumName(state)));
    endsShow(state) ? onEnd(request, role, state) : onState(request, role, state);
  });
}

void RunningShows::begin(const Request& request, AdRole role) {
  ++request->statusAds2;
  // A chained ad that begins while its request still holds a ticket keeps that ticket, so the
  // request is not counted twice.
  request->ticket = peers.showing.countIn(request->ticket);
  showTransFullGift();
  if (role == AdRole::Chained) return;
  if (!request->isFull) return void(ads.after(3, [this, request] { waitCheckCbGiftErr(*request); }));
  lastFull_ = request;
  if (role != AdRole::Interstitial) return;
  watched_ = request;
  statuschekAdsFullCloseErr = OnScreen;
}

void RunningShows::onState(const Request& request, AdRole role, AD_State state) {
  if (role == AdRole::Chained) {
    if (state == AD_SHOW) answer(request->cb, AD_SHOW2);
    return;
  }
  if (state == AD_SHOW) {
    if (ads.bgFullGift) ads.bgFullGift->hide();
    if (request->isFull) waitOverlays().closeWaitShowFull();
    if (role == AdRole::PreferredRewarded) request->relaysClose = false;
  }
  answer(request->cb, state);
}

void RunningShows::onEnd(const Request& request, AdRole role, AD_State state) {
  const bool isChained = role == AdRole::Chained;
  onclickCloseFullGift(request, isChained);
  // This comes before the decrement below: should it begin a chained ad at once, statusAds2 goes
  // from 1 to 2 and back to 1, and the request stays open until that ad ends too.
  if (!isChained) peers.chained.showAfterClose(request);
  if (role == AdRole::PreferredRewarded) peers.fullRules.holdBackAfterRewarded();
  if (--request->statusAds2 > 0) return;
  const AD_State chainedState = state == AD_CLOSE ? AD_CLOSE2 : AD_SHOW_FAIL2;
  finish(*request, isChained ? chainedState : state);
}

void RunningShows::onclickCloseFullGift(const Request& request, bool isFull2) {
  if (request->isFull || isFull2) waitOverlays().closeWaitShowFull();
  if (request->isFull || !isFull2) request->isCallMissCB = true;
  if (request == watched_ && !isFull2) statuschekAdsFullCloseErr = Idle;
  if (ads.bgFullGift) ads.bgFullGift->hide();

  ShowClocks& clocks = peers.clocks;
  const int64_t time = now();
  if (isFull2) clocks.tFull2Show = time;
  if (!request->isFull) {
    // A chained ad moves the interstitial clocks even when typeShowOnPlaying is 2; a first ad with
    // that value leaves them alone. With isReplaceimgtime, a first ad moves tFullImgShow but not
    // tFullShow.
    clocks.tGiftShow = time;
  } else if (isFull2 || request->isSetTimeFull()) {
    clocks.tFullImgShow = time;
    if (isFull2 || !request->isReplaceimgtime) clocks.tFullShow = time;
  }
}

void RunningShows::finish(ShowRequest& request, AD_State state) {
  request.isFinished = true;
  peers.showing.countOut(request.ticket);
  if (request.relaysClose) answerOnce(request.cb, state);
}

void RunningShows::showTransFullGift() {
  const Ref<Node> backdrop = ads.bgFullGift;
  if (!backdrop) return;
  backdrop->hide();
  if (backdrop->childCount() == 0) return;
  const Ref<Node> notice = backdrop->child(0);
  notice->hide();
  post(1, guarded(notice, [=] {
         if (backdrop->isShownInScene()) notice->show();
       }));
}

void RunningShows::onPause(bool paused) {
  // Only OnScreen becomes LeftInBackground, and resuming turns that into Idle, so
  // waitStatusAdsCloseErr must run before onPause(false) to find a lost close.
  if (statuschekAdsFullCloseErr != (paused ? OnScreen : LeftInBackground)) return;
  logLine("corvelkit: ads full helper pause={} statuschekAdsFullCloseErr={}", text::boolean(paused),
          int{statuschekAdsFullCloseErr});
  statuschekAdsFullCloseErr = paused ? LeftInBackground : Idle;
}

void RunningShows::waitStatusAdsCloseErr() {
  logLine("corvelkit: ads full helper waitStatusAdsCloseErr={}", int{statuschekAdsFullCloseErr});
  if (!mayHaveLostClose()) return;
  // The copy keeps the request alive if answering the caller starts another interstitial, which
  // replaces watched_.
  const Request request = watched_;
  onclickCloseFullGift(request, false);
  finish(*request, AD_CLOSE);
}

void RunningShows::waitCheckCbGiftErr(ShowRequest& request) {
  logLine("corvelkit: ads gift helper waitCheckCbGiftErr isGiftCallMissCB={}", text::boolean(request.isCallMissCB));
  reportMissing(request);
}

void RunningShows::waitCheckCbFullErr() {
  if (const Request request = lastFull_) reportMissing(*request);
}

void RunningShows::waitStatusAdsShowErr() { waitCheckCbFullErr(); }

void RunningShows::reportMissing(ShowRequest& request) {
  if (!std::exchange(request.isCallMissCB, true)) answer(request.cb, AD_SHOW_MISS_CB);
}

} // namespace brixo
