#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brixo {

/// One ad unit of a network.
struct AdECPMItem {
  explicit AdECPMItem(std::string adsid) : adsId(std::move(adsid)) {}

  /// Takes over what a unit keeps when its list is rebuilt.
  void coppyFrom(const AdECPMItem& other);

  std::string adsId;
  /// The ad source that filled it.
  std::string adnetname;
  bool isLoading = false, isLoaded = false;
  /// The display timing of a banner, in seconds of the device's clock.
  int64_t timeShow = 0, time4Count = 0, countTimeShow = 0;
  double revenue = 0;
  std::any adObject;
};

/// Shared, so that a pending callback may outlive a rebuild of the list.
using AdUnit = std::shared_ptr<AdECPMItem>;

/// The ad units of a placement, highest price floor first.
struct AdECPMs {
  /// The most units that a list keeps, the highest first: a ladder of price floors has some twenty, and every unit of
  /// a list may be loaded at once.
  static constexpr size_t most = 30;

  /// Appends the ids that are longer than 3 characters and new to the list, while it has room.
  void listFromDstring(std::string_view secmps, char csplit);
  /// Puts these ids first, in their order, and starts again at the first. Units keep their state; those that are not
  /// named go to the end, while the list has room.
  void rebuild(std::string_view secmps, char csplit);
  /// The other's ids and indexes, with nothing loaded.
  void coppyIdSFrom(const AdECPMs& other);

  bool isContain(std::string_view src) const { return find(src) != nullptr; }
  /// Null when there is no such unit.
  AdUnit find(std::string_view id) const;
  /// The unit to load next; null when the index lies outside the list.
  AdUnit current() const;
  std::vector<std::string> ids() const;
  /// The index of the highest unit that holds an ad.
  std::optional<int> firstLoaded() const;
  void dropAds();

  /// Units up to this index are high-floor units.
  int idxHighPriority = -1;
  int idxCurrEcpm = 0;
  std::vector<AdUnit> list;

private:
  /// Whether the list has room for one more, which it tells the log once when it has not.
  bool hasRoom() const;
};

} // namespace brixo
