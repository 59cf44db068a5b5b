#pragma once

#include <string>

#include "engine/tween/Tween.h"
#include "engine/ui/Box.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace brixo::ZAV::PVP {

class PVPBuilding;

/// In red when the player cannot pay it.
void showPrice(Label& priceText, int price);
/// "Level 2" with the price of the next, or "MAX" without the button.
void showLevel(const PVPBuilding& building, Label& levelText, Button& upgradeButton, Label& priceText);
/// Another player's name as a label can show it: without control characters, and cut at a whole character.
std::string displayName(const std::string& name);

/// The sign of y on the far side of a screen's edge.
enum class Edge { Bottom = -1, Top = 1 };

/// One screen's height beyond where the box rests.
Vec2 beyond(Edge edge, const Box& box);
/// Ends its slide and puts it out of sight.
void park(Box& box, Edge edge);
Tween slideIn(Box& box, Edge from, float seconds, Vec2 to = {});

} // namespace brixo::ZAV::PVP
