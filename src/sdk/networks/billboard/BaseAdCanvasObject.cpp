/*
 * Shows, hides, scales and moves one billboard. initAds binds it to its provider, indexes the
 * faces once and lets showIfReady choose between showAds and hideAds. The hide flags and the scale
 * are kept, so showAds can apply them again each time. Following and turning advance only through
 * onHelperUpdate and need a target.
 */
#include "sdk/networks/billboard/BaseAdCanvasObject.h"

#include <algorithm>

#include "sdk/networks/billboard/AdCanvasHelper.h"

namespace brixo::corvel::sdk {
namespace {
/// World units in a second.
constexpr float followSpeed = 7.5f;
constexpr float boardDepth = -0.8f;
} // namespace

void BaseAdCanvasObject::initAds(BaseAdCanvas& provider, std::string pl, const AdTexture&) {
  adCanvasHelper = provider;
  setPlacement(std::move(pl));
  if (!dicAds) {
    isFollowY = false;
    indexFaces();
    hideAds();
  }
  showIfReady();
}

void BaseAdCanvasObject::indexFaces() {
  // The index holds the addresses of elements of listAdInfo, so that list must not be resized
  // after this.
  dicAds.emplace();
  for (BaseAdInfo& face : listAdInfo) {
    if (face.mesh) dicAds->add(face.mesh->node(), &face);
  }
}

// This only ever raises isAdLoaded; a flag set earlier stays up even if no face is loaded now.
// isLoaded, by contrast, recomputes it from the faces alone.
void BaseAdCanvasObject::showIfReady() {
  if (AdCanvasHelper::cf_adcanvas_alshow == 1 || std::ranges::any_of(listAdInfo, &BaseAdInfo::isAdLoaded))
    isAdLoaded = true;
  isAdLoaded ? showAds() : hideAds();
}

bool BaseAdCanvasObject::isLoaded() {
  isAdLoaded = std::ranges::any_of(listAdInfo, &BaseAdInfo::isAdLoaded);
  return isAdLoaded;
}

void BaseAdCanvasObject::hideAds() {
  for (const BaseAdInfo& face : listAdInfo) {
    face.showFrame(false);
    if (face.mesh) showFace(*face.mesh, false);
    if (face.defaultMesh) face.defaultMesh->isOn = false;
  }
  showBoards(false);
}

void BaseAdCanvasObject::showAds() {
  hideBillboards(isHideBillboard);
  // This comes after hideBillboards because hiding the default also hides the boards, and that
  // must win over showing them.
  hideDefault(isHideDefault);
  for (BaseAdInfo& face : listAdInfo) {
    face.showFrame(!isHideDefault);
    if (face.mesh) showFace(*face.mesh, true);
    face.rescale(scaleAdSize);
    if (face.defaultMesh && !isHideDefault) face.defaultMesh->isOn = true;
  }
  for (const Ref<Node>& board : listObBoard) {
    if (board) placeBoard(*board);
  }
}

void BaseAdCanvasObject::placeBoard(Node& board) {
  // The height is taken once, from the first board placed, and then serves all the boards. Scaling
  // from it keeps repeated calls from adding up: a height of 2 at scale 1.5 gives 3 every time.
  if (defaultYBillBoard < noHeight / 2) defaultYBillBoard = board.localPosition().y;
  board.setLocalScale({scaleAdSize, 1});
  board.setLocalPosition({0, defaultYBillBoard * scaleAdSize.y, boardDepth});
}

void BaseAdCanvasObject::showBoards(bool isShown) const {
  for (const Ref<Node>& board : listObBoard) {
    if (board) board->setShown(isShown);
  }
}

void BaseAdCanvasObject::hideBillboards(bool isHide) {
  isHideBillboard = isHide;
  showBoards(!isHide);
}

void BaseAdCanvasObject::hideDefault(bool isHide) {
  isHideDefault = isHide;
  for (const BaseAdInfo& face : listAdInfo) face.hideDefault(isHide);
  if (isHide) hideBillboards(true);
}

void BaseAdCanvasObject::setScaleAd(Vec2 scale) {
  scaleAdSize = scale;
  for (BaseAdInfo& face : listAdInfo) face.rescale(scale);
}

void BaseAdCanvasObject::setRotation(Vec3 rotation) {
  rotationAd = rotation;
  node().setLocalRotation(rotation);
}

// A yTaget at or below noHeight means the target's present height, so the target must be set
// before this call.
void BaseAdCanvasObject::setFollowY(bool isfl, float yTaget) {
  isFollowY = isfl;
  yTagetOrigin = preYtaget = target && yTaget <= noHeight ? target->position().y : yTaget;
}

void BaseAdCanvasObject::onHelperUpdate() {
  if (!target) return;
  if (isFollowY) followHeight();
  if (stateLoockat <= 0) return;
  // The point lies at the billboard's own height, so it turns sideways without tilting.
  node().turnTowards({target->position().x, node().position().y, target->position().z});
  if (stateLoockat == 2) stateLoockat = 0;
}

// Changes count only while the target is more than 1 unit from its starting height. From 0, a rise
// to 0.8 does nothing, while 1.2 adds 1.2 to yWillSet. A frame of 0.02 seconds then moves 0.15 and
// leaves 1.05; a remainder of 0.1 or less waits.
void BaseAdCanvasObject::followHeight() {
  const float height = target->position().y;
  if (std::abs(height - yTagetOrigin) > 1) yWillSet += height - std::exchange(preYtaget, height);
  if (std::abs(yWillSet) <= 0.1f) return;
  const float step = moveTowards(0.f, yWillSet, frameTime() * followSpeed);
  node().moveBy({0, step});
  yWillSet -= step;
}

void BaseAdCanvasObject::onDestroy() {
  for (BaseAdInfo& face : listAdInfo) face.mesh = nullptr;
  if (dicAds) dicAds->clear();
}

} // namespace brixo::corvel::sdk
