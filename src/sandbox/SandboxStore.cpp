/*
 * Creates the purchase sheet, fills in its texts and gives both buttons the same handler, which
 * removes the sheet and then reports true for buyBtn or false for cancelBtn.
 */
#include "sandbox/SandboxStore.h"

#include "engine/content/Content.h"
#include "engine/content/Register.h"

namespace brixo {

REGISTER_COMPONENT(SandboxStore);

Ref<SandboxStore> SandboxStore::open(std::string title, std::string price, const std::function<void(bool)>& onChoice) {
  auto& sheet = create<SandboxStore>("Sandbox/Store");
  sheet.node().keepAcrossScenes();
  sheet.title->text = std::move(title);
  sheet.price->text = std::move(price);
  for (const bool buys : {true, false}) {
    (buys ? sheet.buyBtn : sheet.cancelBtn)->onClick([&sheet, onChoice, buys] {
      sheet.node().destroyNow();
      onChoice(buys);
    });
  }
  return sheet;
}

} // namespace brixo
