#pragma once

#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace brixo {

/// The store's purchase sheet, over everything else.
class SandboxStore : public Component {
public:
  static constexpr auto fields() { return Fields{FIELD(title), FIELD(price), FIELD(buyBtn), FIELD(cancelBtn)}; }

  /// It goes away at the first tap on either button, and then says which it was.
  static Ref<SandboxStore> open(std::string title, std::string price, const std::function<void(bool buys)>& onChoice);

private:
  Ref<Label> title, price;
  Ref<Button> buyBtn, cancelBtn;
};

} // namespace brixo
