#pragma once

#include <map>
#include <set>
#include <vector>

#include "sandbox/ads/admob/AdmobChannel.h"

namespace brixo {

/// The plugin's ads of one format that covers the screen, kept by placement, list and unit. They do not expire.
class AdmobFullScreen : public AdmobChannel {
public:
  using AdmobChannel::AdmobChannel;

  /// `adPos` is 0, or the list (1 or 2) of a format that shows two ads.
  void load(Text placement, Text unit, int index = 0, int adPos = 0);
  /// Shows the highest units. It refuses a placement that has too few ads, or one on the screen.
  bool show(Text placement, AdShowOptions options = {});
  void clear(Text placement) { ads_.erase(placement); }

private:
  struct Ad {
    int index, adPos;
    std::string unit;

    auto operator<=>(const Ad&) const = default;
  };

  std::vector<Ad> choose(Text placement, size_t count);
  void onMoment(AdMoment moment, const AdSpot& spot, const std::vector<Ad>& page);
  void onShown(const AdSpot& spot, const std::vector<Ad>& page);

  std::map<std::string, std::set<Ad>> ads_;
  std::set<std::string> onScreen_;
};

} // namespace brixo
