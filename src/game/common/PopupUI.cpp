/*
 * Registers the popup base, which keeps the manager for derived popups.
 */
#include "game/common/PopupUI.h"

#include "engine/content/Register.h"
#include "game/common/UIManager.h"

namespace brixo {

REGISTER_COMPONENT(PopupUI);

void PopupUI::Initialize(UIManager& manager) { uiManager = manager; }

} // namespace brixo
