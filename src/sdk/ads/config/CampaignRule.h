#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Text.h"

namespace brixo {

/// "name_group_source", of which the last two may be missing and the group may be "any". "cany" fits every campaign.
struct CampaignRule {
  explicit CampaignRule(std::string_view rule) {
    const auto words = text::split(text::lower(rule), "_");
    prefix = words.size() > 1 && words[1] != "any" ? words[0] + "_" + words[1] : words[0];
    if (words.size() > 2) thirdWord = words[2];
  }

  bool fitsPrefixOf(std::string_view campaign) const { return prefix == "cany" || campaign.starts_with(prefix + "_"); }

  std::string prefix;
  std::optional<std::string> thirdWord;
};

} // namespace brixo
