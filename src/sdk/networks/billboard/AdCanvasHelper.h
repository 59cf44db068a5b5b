#pragma once

#include <memory>
#include <string>

#include "sdk/core/SharedInstance.h"
#include "sdk/networks/AdSourceHub.h"
#include "sdk/networks/billboard/BaseAdCanvas.h"
#include "sdk/networks/billboard/HouseContents.h"

namespace brixo::corvel::sdk {

/// The front of the billboards, the ads that stand in the game's world. Without it the static operations do nothing.
class AdCanvasHelper : public AdSourceHub<BaseAdCanvas>, public SharedInstance<AdCanvasHelper> {
public:
  static constexpr auto fields() { return Fields{FIELD(textureDefault), FIELD(listAdRes)}; }

  /// Asks the providers in turn, but for the one of type `typeExcluse`. Absent when none has a billboard.
  static Ref<BaseAdCanvasObject> GenAd(const BillboardRequest& request, int typeExcluse = -1);
  static void InitClick(bool isClick, float lenghtRay, std::string nameUiIgnore);
  static void FreeAd(Ref<BaseAdCanvasObject> adrm);
  static void FreeAll();
  static void OnChangeCamera(Ref<Camera> camera);
  /// Above 0 enables clicks; its bits stand for the providers.
  static int clickMask();

  void initListAdcanvas(std::string_view datalist);
  /// Reads the house contents.
  void configDefault();
  /// The next house content of a size, or null. The callback gets it with its picture.
  std::shared_ptr<TTAdCanvas> getTTDefault(const BaseAdCanvas& provider, AdCanvasSize type,
                                           HouseContentCallBack callback);

  /// 1 when billboards show without an ad, for the house contents.
  static inline int cf_adcanvas_alshow = 1;
  AdTexture textureDefault;
  int idxListUse = 0;
  bool isEnableClick = false;
  float lenghtRayClick = 0;
  std::string nameUiObIgnore;
  OrderedMap<AdCanvasSize, TTWithTypeAdcanvas> dicDefault;
  Ref<Camera> mainCam;

private:
  void onCreate() override;
  void onStart() override;
};

} // namespace brixo::corvel::sdk
