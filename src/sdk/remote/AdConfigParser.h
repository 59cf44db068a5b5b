#pragma once

#include <string>
#include <string_view>

#include "sdk/ads/AdsHelper.h"
#include "sdk/remote/EntryMembers.h"

namespace brixo {

/// One reading of the remote ad configuration: it chooses the entries for this country and campaign, and keeps those
/// of other campaigns until the install's is known. It throws at the first bad value.
class AdConfigParser {
public:
  void parse();
  /// Something reached the controller, which then has to store and apply its record.
  bool hasApplied() const { return applied_; }

private:
  struct Choice {
    std::shared_ptr<ObjectAdsCf> record;
    EntryScope scope = EntryScope::Candidate;
    bool isByCampaign = false;
  };

  void parseRegions();
  static Choice choose(const std::string& key);
  void parseByCountry(std::string_view remoteKey, std::string_view logPrefix,
                      void (*apply)(const JsonValue&, ObjectAdsCf&, EntryScope));
  void parseDefaultIds();
  void parsePlacements();

  bool applied_ = false;
};

} // namespace brixo
