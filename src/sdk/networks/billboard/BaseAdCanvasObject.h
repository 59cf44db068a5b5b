#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "sdk/networks/billboard/BaseAdCanvas.h"
#include "sdk/networks/billboard/BaseAdInfo.h"

namespace brixo::corvel::sdk {

/// A billboard: faces for the ad, and the boards that hold them. It can turn to a target and follow its height.
class BaseAdCanvasObject : public Component {
public:
  /// A height that has not been taken yet.
  static constexpr float noHeight = -10000;

  static constexpr auto fields() {
    return Fields{FIELD(adType),        FIELD(listAdInfo),  FIELD(listObBoard), FIELD(isHideBillboard),
                  FIELD(isHideDefault), FIELD(scaleAdSize), FIELD(rotationAd),  FIELD(defaultYBillBoard)};
  }

  void initAds(BaseAdCanvas& provider, std::string pl, const AdTexture& textureDefault);
  void setPlacement(std::string pl) { placement = std::move(pl); }
  void onchangeCamera(Ref<Camera>) {}
  void initClick(bool /*isClick*/) {}
  /// One frame of following and turning. The scene does not call it.
  void onHelperUpdate();
  virtual bool isLoaded();
  void enableMesh() { yWillSet = 0; }
  /// With `noHeight` it follows from where the target is now.
  void setFollowY(bool isfl, float yTaget);
  void hideBillboards(bool isHide);
  void hideDefault(bool isHide);
  void setScaleAd(Vec2 scale);
  void setRotation(Vec3 rotation);
  void showAds();
  virtual void hideAds();

  Ref<BaseAdCanvas> adCanvasHelper;
  AdCanvasSize adType{};
  std::string placement;
  bool isHideBillboard = false, isHideDefault = false;
  Vec2 scaleAdSize{1, 1};
  Vec3 rotationAd, pos, forward;
  Ref<Node> target;
  /// 1 keeps facing the target, and 2 faces it once.
  int stateLoockat = 0;
  float defaultYBillBoard = noHeight;
  std::vector<BaseAdInfo> listAdInfo;
  std::vector<Ref<Node>> listObBoard;
  /// The faces by their nodes, from the first `initAds` on.
  std::optional<OrderedMap<Ref<Node>, BaseAdInfo*>> dicAds;
  bool isAdLoaded = false;

protected:
  /// The end of `initAds`: it decides whether there is something to show.
  virtual void showIfReady();
  virtual void showFace(AdSurface& face, bool isShown) const { face.isOn = isShown; }

private:
  void onDestroy() override;
  void indexFaces();
  void showBoards(bool isShown) const;
  void placeBoard(Node& board);
  void followHeight();

  bool isFollowY = false;
  float yTagetOrigin = 0, preYtaget = 0;
  /// The height that it still has to gain.
  float yWillSet = 0;
};

} // namespace brixo::corvel::sdk
