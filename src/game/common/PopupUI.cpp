#include "game/common/PopupUI.h"

#include "game/common/UIManager.h"

namespace brixo {

void PopupUI::Initialize(UIManager& manager) { uiManager = manager; }

} // namespace brixo
