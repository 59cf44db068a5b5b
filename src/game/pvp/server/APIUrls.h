/*
 * Holds the endpoint names and builds the base address that they are appended to.
 */
#pragma once

#include <string>
#include <string_view>

#include "platform/Settings.h"

namespace brixo::io {

/// The addresses of the game server.
struct APIUrls {
  // Sent as the `ver` parameter. The version in the path below is a separate literal, so a change
  // to one leaves the other.
  static constexpr int Ver = 2;
  static constexpr std::string_view apiUrlLogin = "login";
  static constexpr std::string_view apiUrlSaveData = "pushdata";
  static constexpr std::string_view apiUrlGetRivals = "getListUser";
  static constexpr std::string_view apiUrlUpdateBattle = "updatedata";
  static constexpr std::string_view apiUrlRanking = "rankbyattack";

  // The closing slash is needed, since `address` joins the endpoint directly.
  static std::string baseApiUrl() { return setting("servers.game") + "/api/brixoio/v2/"; }
};

} // namespace brixo::io
