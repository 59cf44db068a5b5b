#pragma once

#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "base/Text.h"
#include "engine/storage/Preferences.h"
#include "sdk/ads/GameAdsHelperBridge.h"

namespace brixo {

/// What the fronts of the billboards and of the audio ads share: their sources by type, the order in which those take
/// turns, and the relay of the player's consent.
template <class Source>
class AdSourceHub : public Component {
public:
  /// Takes the consent event: state 0 for the form, and 1 with the consent string.
  void onShowCmp(int state, const std::string& des) const {
    if (state == 0) onShowCmpNative();
    if (state == 1 && text::length(des) > 5) onCMPOK(des);
  }

  /// The sources that the scene supplies.
  std::vector<Ref<Source>> listAdRes;
  /// The first of each type, in the scene's order.
  OrderedMap<int, Ref<Source>> listAdUse;
  /// The rotation. A type that is listed twice takes two turns.
  std::vector<int> ListTypeAdUse;

protected:
  void registerSources(auto Source::*type) {
    for (const Ref<Source>& source : listAdRes) {
      if (source) listAdUse.add(static_cast<int>(*source.*type), source);
    }
  }

  void listenForConsent() {
    consent_ = GameAdsHelperBridge::CBRequestGDPR.subscribe(
        [this](int state, const std::string& des) { onShowCmp(state, des); });
  }

  void tellAll(auto operation, const auto&... arguments) const {
    for (const auto& [type, source] : listAdUse) {
      if (source) (*source.*operation)(arguments...);
    }
  }

  /// Reads "0,1,0", skipping what names no source. A text without any entry gives each source one turn.
  void appendTurns(std::string_view list) {
    const std::vector<std::string> entries = text::splitNonEmpty(list, ",");
    for (const std::string& entry : entries) {
      const std::optional<int> type = text::toInt(entry);
      if (type && listAdUse.contains(*type)) ListTypeAdUse.push_back(*type);
    }
    if (!entries.empty()) return;
    for (const auto& [type, source] : listAdUse) ListTypeAdUse.push_back(type);
  }

  /// Goes at most once round the rotation, and leaves `cursor` behind the first source that accepts. Null for none.
  Source* firstThat(int& cursor, auto accepts) const {
    const int turns = static_cast<int>(ListTypeAdUse.size());
    if (cursor >= turns) cursor = 0;
    for (int attempt = 0; attempt < turns; ++attempt) {
      Source* source = listAdUse.at(ListTypeAdUse[cursor]).get();
      cursor = (cursor + 1) % turns;
      if (source && accepts(*source)) return source;
    }
    return nullptr;
  }

private:
  void onShowCmpNative() const { tellAll(&Source::onShowCmpNative); }
  void onCMPOK(const std::string& iABTCv2String) const {
    prefs().setText("mem_iab_tcv2", iABTCv2String);
    tellAll(&Source::onCMPOK, iABTCv2String);
  }

  Subscription consent_;
};

} // namespace brixo
