#pragma once

#include <string>

#include "platform/JavaValue.h"
#include "sandbox/ads/AdStage.h"

namespace brixo {

/// One format of one object of the AdMob plugin: its loads, and its callbacks on the plugin's thread.
class AdmobChannel {
public:
  using Text = const std::string&;

  /// `format` is its name in the settings.
  AdmobChannel(Sandbox& sandbox, JavaRef proxy, int typeAds, std::string format);
  AdmobChannel(const AdmobChannel&) = delete;

protected:
  AdSpot spotOf(Text placement, Text unit) const { return {"admob", format_, unit, placement}; }
  /// `mark` follows the placement's name in the answer. What `onFilled` tells comes after the answer.
  void request(const AdSpot& spot, Text mark, std::function<void()> onFilled);

  /// For the callbacks that carry the placement, the unit and the source.
  void tell(const char* callback, const AdSpot& spot) const;
  void tellPaid(const AdSpot& spot) const;
  void tellShowFailed(const AdSpot& spot) const;

  Sandbox& sandbox_;
  AdStage& stage_;

private:
  void callBack(const char* callback, const AdSpot& spot, const JavaArguments& more) const;

  JavaRef proxy_;
  int typeAds_;
  std::string format_;
};

} // namespace brixo
