#include "sdk/shell/SaveNotice.h"

#include "engine/content/Register.h"
#include "engine/ui/Group.h"

namespace brixo {
namespace {

/// Long enough to read twice.
constexpr float shownSeconds = 6, fadeSeconds = 0.6f;

} // namespace

REGISTER_COMPONENT(SaveNotice);

void SaveNotice::say(std::string text) {
  fade_.finish();
  line->text = std::move(text);
  node().show();
  Group& group = node().get<Group>();
  group.alpha = 1;
  fade_ = group.fadeTo(0, fadeSeconds).delay(shownSeconds).unscaled().then(this, [this] { node().hide(); });
}

} // namespace brixo
