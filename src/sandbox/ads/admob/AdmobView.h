#pragma once

#include <map>
#include <optional>

#include "sandbox/ads/SandboxBanner.h"
#include "sandbox/ads/admob/AdmobChannel.h"

namespace brixo {

/// The plugin's view of one format that shares the screen. It shows one placement at a time, and keeps hidden ads.
class AdmobView : public AdmobChannel {
public:
  enum class Kind {
    /// It remembers a show that finds no ad, and goes up when one loads.
    Plain,
    /// Likewise, and a new ad opens expanded. Shown and dismissed mean expanded and collapsed.
    Collapsible,
    /// It shows only what it has. Shown and dismissed mean opened and closed.
    Closable
  };

  AdmobView(Sandbox& sandbox, JavaRef proxy, int typeAds, std::string format, Kind kind = Kind::Plain)
      : AdmobChannel(sandbox, std::move(proxy), typeAds, std::move(format)), kind_(kind) {}

  void load(Text placement, Text unit);
  /// Answers whether the placement has an ad.
  bool show(Text placement, const SandboxBanner::Look& look, bool closesOnClick = false);
  void hide();
  void destroy();
  /// While it is on the screen it fetches a new ad so often, which the app hears of only as an impression. 0 is never.
  void setRefresh(int seconds) { refreshSeconds_ = seconds; }

private:
  struct Ad {
    std::string unit;
    bool isSeen = false;
  };

  void putUp();
  void takeDown();
  void tellImpression();
  void refreshLater();
  void expand();
  void collapse();
  void onClicked();

  Kind kind_;
  std::map<std::string, Ad> ads_;
  std::optional<std::string> wanted_;
  SandboxBanner::Look look_;
  bool closesOnClick_ = false;
  int refreshSeconds_ = 0;

  Ref<SandboxBanner> view_;
  AdSpot shown_;
  /// Rises whenever the view is taken down, which ends its refreshes.
  int viewNumber_ = 0;
  /// The app has heard "onShowed", and not yet "onDismissed".
  bool isOpen_ = false;
};

} // namespace brixo
