/*
 * Runs the billboards through one shared instance that hands each request or broadcast to the
 * registered providers. Creation reads the house contents and wakes the providers, and start then
 * fills the order in which they take turns. A billboard goes back through FreeAd to the provider
 * it came from. The house contents rotate, and for the 6x5 size the position is stored.
 */
#include "sdk/networks/billboard/AdCanvasHelper.h"

#include "engine/content/Register.h"
#include "sdk/core/DeviceClass.h"
#include "sdk/core/StoredInt.h"
#include "sdk/networks/billboard/BaseAdCanvasObject.h"

namespace brixo {
namespace {

constexpr StoredInt next6x5{"adcanvas_6x5_idx"};

// Only the value 1 counts as on, and a missing setting does too. It is read anew at each call.
bool areBillboardsOn() { return prefs().getInt("cf_adcanvas_enable", 1) == 1; }

} // namespace

REGISTER_COMPONENT(AdCanvasHelper);

void AdCanvasHelper::onCreate() {
  if (!claimInstance()) return node().destroy();
  registerSources(&BaseAdCanvas::TypeAdCanvas);
  // The contents and the texture's name must be ready before the providers wake, because their
  // templates read cf_adcanvas_alshow and the default texture while being set up.
  configDefault();
  if (textureDefault.picture) textureDefault.name = AdTexture::ownName;
  tellAll(&BaseAdCanvas::onAwake);
  listenForConsent();
  node().keepAcrossScenes();
}

void AdCanvasHelper::onStart() {
  if (!isInstance()) return;
  initListAdcanvas(prefs().getText("cf_list_adcanvas", "0,1,0"));
  tellAll(&BaseAdCanvas::onHelperStart);
}

// Without 6x5 contents there is nothing of our own to show, so cf_adcanvas_alshow becomes 0
// whatever its setting says.
void AdCanvasHelper::configDefault() {
  dicDefault.clear();
  const std::string contents = prefs().getText("adcanvas_v1_6x5");
  if (!contents.empty()) dicDefault.set(AdCanvasSize::Size6x5, TTWithTypeAdcanvas::parse(contents, next6x5));
  cf_adcanvas_alshow = dicDefault.empty() ? 0 : prefs().getInt("cf_adcanvas_alshow", 1);
}

void AdCanvasHelper::initListAdcanvas(std::string_view datalist) {
  ListTypeAdUse.clear();
  if (areBillboardsOn()) appendTurns(datalist);
}

Ref<BaseAdCanvasObject> AdCanvasHelper::GenAd(const BillboardRequest& request, int typeExcluse) {
  AdCanvasHelper* helper = Find();
  if (DeviceClass::devicesIsLowEnd || !helper || !areBillboardsOn()) return nullptr;
  Ref<BaseAdCanvasObject> ad;
  // An excluded provider leaves ad empty, so the turn passes on as if it had none to give. The
  // default of -1 matches no type, since the types count from 0.
  helper->firstThat(helper->idxListUse, [&](BaseAdCanvas& provider) {
    if (static_cast<int>(provider.TypeAdCanvas) != typeExcluse) ad = provider.genAd(request);
    return static_cast<bool>(ad);
  });
  return ad;
}

int AdCanvasHelper::clickMask() { return prefs().getInt("cf_adcanvas_click", 255); }

// A click mask of 0 overrules isClick and keeps the old ray length. The name to ignore changes
// only when clicks end up enabled, but the providers are told the outcome either way.
void AdCanvasHelper::InitClick(bool isClick, float lenghtRay, std::string nameUiIgnore) {
  AdCanvasHelper* helper = Find();
  if (!helper) return;
  const bool isAllowed = clickMask() > 0;
  helper->isEnableClick = isAllowed && isClick;
  if (isAllowed) helper->lenghtRayClick = lenghtRay;
  if (helper->isEnableClick) helper->nameUiObIgnore = std::move(nameUiIgnore);
  helper->tellAll(&BaseAdCanvas::initClick, helper->isEnableClick);
}

void AdCanvasHelper::FreeAd(Ref<BaseAdCanvasObject> adrm) {
  if (!Exists() || !adrm || !adrm->adCanvasHelper) return;
  const int type = static_cast<int>(adrm->adCanvasHelper->TypeAdCanvas);
  if (const Ref<BaseAdCanvas> provider = Instance().listAdUse.valueOr(type, nullptr)) provider->freeAd(adrm);
}

void AdCanvasHelper::FreeAll() {
  if (Exists()) Instance().tellAll(&BaseAdCanvas::freeAll);
}

void AdCanvasHelper::OnChangeCamera(Ref<Camera> camera) {
  if (!Exists()) return;
  Instance().mainCam = camera;
  Instance().tellAll(&BaseAdCanvas::onChangeCamera, camera);
}

std::shared_ptr<TTAdCanvas> AdCanvasHelper::getTTDefault(const BaseAdCanvas&, AdCanvasSize type,
                                                         HouseContentCallBack callback) {
  TTWithTypeAdcanvas* contents = dicDefault.find(type);
  std::shared_ptr<TTAdCanvas> content = contents ? contents->takeNext() : nullptr;
  if (!content) return nullptr;
  // takeNext has already moved idx on, so this stores the content that comes next: of three,
  // taking the one at 2 stores 0.
  if (type == AdCanvasSize::Size6x5) next6x5 = contents->idx;
  withFirstTexture(content, std::move(callback));
  return content;
}

} // namespace brixo
