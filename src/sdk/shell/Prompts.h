#pragma once

#include <functional>
#include <string>

#include "base/Event.h"
#include "engine/scene/Node.h"
#include "sdk/shell/UpdateOffer.h"

namespace brixo {

class PopupNoConnectionCtr;
class PopupRateCtl;
class SaveNotice;
class UpdateGameController;

/// Decides on the SDK's prompts. Each popup is made on first use, and only hidden afterwards.
class Prompts {
public:
  /// Where the update popup goes, and where the others do.
  Ref<Node> canvasUpdate, popupParent;

  static bool isShowRate(int level);
  bool showRate(std::function<void()> onComplete);
  bool checkConnection(const std::string& title, const std::string& msg);
  void showPopupNotConnection(const std::string& title, const std::string& msg);
  void showUpdate(const UpdateOffer& offer);
  void showNotSupportIAP();
  /// Says so when the save could not be opened as usual, and whenever a purchase waits to be saved.
  void watchSaves();
  void showSaveNotice(std::string line);

private:
  Ref<PopupRateCtl> ratePopControl;
  Ref<PopupNoConnectionCtr> PopupLoseConnection;
  Ref<UpdateGameController> updateGameController;
  Ref<Node> PopupNotSupportIAP;
  Ref<SaveNotice> saveNotice;
  Subscription purchaseAwaitingSave;
};

} // namespace brixo
