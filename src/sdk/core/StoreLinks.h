#pragma once

#include <string>
#include <string_view>

namespace brixo {

/// The ways out of the app: to the store, to a web page, to the review prompt.
struct StoreLinks {
  static void gotoStore(std::string_view idapp);
  static void gotoLink(const std::string& url);
  /// This game in the store's app, and on the store's web site.
  static std::string getlinkStore();
  static std::string getlinkHttpStore();
  static void openFanpage(const std::string& pageid);
  /// False when the plugin fails.
  static bool appReview();
  static void rate() { appReview(); }
};

} // namespace brixo
