#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "sdk/shell/UpdateOffer.h"

namespace brixo {

/// The update popup. It shows and hides its parent with itself, and a forced update leaves no way past it.
class UpdateGameController : public Component {
public:
  static constexpr auto fields() { return Fields{FIELD(txtTitle), FIELD(txtDes), FIELD(btClose), FIELD(btUpdate)}; }

  void showUpdate(const UpdateOffer& offer);
  void onClickUpdate();
  void onclickClose() { setShown(false); }

private:
  void onCreate() override;
  void setShown(bool shown);

  Ref<Label> txtTitle, txtDes;
  Ref<Button> btClose, btUpdate;
  int statusUpdate = 0;
  std::string gameidUpdate, linkUpdate;
};

/// Marks a node as belonging to the update prompt.
class SDKUpdate : public Component {};

} // namespace brixo
