#pragma once

#include <cstdint>
#include <string>

#include "sdk/core/SharedInstance.h"
#include "sdk/networks/AdSourceHub.h"
#include "sdk/networks/audio/BaseAdAudio.h"

namespace brixo {

/// The front of the audio ads: it paces them, and lets the units take turns.
class AdAudioHelper : public AdSourceHub<BaseAdAudio>, public SharedInstance<AdAudioHelper> {
public:
  static constexpr auto fields() { return Fields{FIELD(listAdRes)}; }

  static void show(Ref<Canvas> canvas, Ref<Box> rect);
  static void show(int xOffset, int yOffset, int size);
  static void hide();
  static void close();

  // For the units: each starts the interval anew.
  void onShowAd(const BaseAdAudio& unit);
  void onCloseAd(const BaseAdAudio& unit) { onShowAd(unit); }

  /// The most shows of Audiomob in a run.
  int CfCountShowAudioMob = 3;
  bool isPlayAudioMob = false;

private:
  void onCreate() override;
  void onStart() override;
  void initListAdAu(const std::string& list);
  /// The unit whose turn it is; null when no audio ad is due.
  static BaseAdAudio* dueUnit(int defaultCountFull);
  bool hasIntervalPassed() const;

  /// Unix milliseconds.
  int64_t tShowAd = 0;
  int idxShow = 0;
};

} // namespace brixo
