#pragma once

#include <functional>
#include <utility>

namespace brixo {

/// What an ad request reports. The states ending in 2 belong to the chained second interstitial.
enum class AD_State {
  AD_NONE,
  AD_LOAD_FAIL,
  AD_LOAD_OK,
  AD_LOAD_OK_WAIT,
  AD_SHOW_FAIL,
  AD_SHOW,
  /// The ad has not ended after 3 seconds. Its reward and close may still follow.
  AD_SHOW_MISS_CB,
  AD_REWARD_FAIL,
  /// The only state on which to grant a reward.
  AD_REWARD_OK,
  AD_CLOSE,
  AD_LOAD_FROM_EXIST,
  AD_SHOW_FAIL2,
  AD_SHOW2,
  AD_CLOSE2
};

enum class AD_BANNER_POS { TOP, BOTTOM, CENTER, TOPDOWN };

/// Called on the main thread. It may be empty, and it may start a new request.
using AdCallBack = std::function<void(AD_State)>;

inline void answer(const AdCallBack& cb, AD_State state) {
  if (cb) cb(state);
}

/// Empties a pending callback and then calls it, so that it may leave a new one in its place.
inline void answerOnce(AdCallBack& pending, AD_State state) { answer(std::exchange(pending, nullptr), state); }

/// Whether nothing of a full-screen request is left on the screen.
constexpr bool endsShow(AD_State state) {
  using enum AD_State;
  return state == AD_CLOSE || state == AD_SHOW_FAIL || state == AD_CLOSE2 || state == AD_SHOW_FAIL2;
}

} // namespace brixo
