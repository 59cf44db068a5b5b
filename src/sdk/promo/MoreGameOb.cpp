#include "sdk/promo/MoreGameOb.h"

#include <fmt/format.h>

#include "base/Text.h"

namespace brixo {
namespace {

/// Sets the field that the piece names; false when its number does not read.
bool readPiece(MoreGameOb& game, std::string_view piece) {
  const size_t valueStart = piece.find(':') + 1;
  const std::string_view label = piece.substr(0, valueStart), value = piece.substr(valueStart);
  if (label == "name:") game.gameName = value;
  if (label == "icon:") game.icon = value;
  if (label == "gid:") game.gameId = value;
  if (label == "ads:") game.playAbleAds = value;
  if (label == "link:") game.linkStore = value;
  if (label != "play:" && label != "stic:") return true;

  const auto number = text::toInt(value);
  if (number) (label == "play:" ? game.playOnClient : game.isStatic) = *number;
  return number.has_value();
}

} // namespace

std::string MoreGameOb::ToString() const {
  const std::string link = linkStore.empty() ? "" : ",link:" + linkStore;
  return fmt::format("name:{},icon:{},gid:{},play:{},stic:{},ads:{}{}", gameName, icon, gameId, playOnClient, isStatic,
                     playAbleAds, link);
}

bool MoreGameOb::fromString(std::string_view data) {
  const auto pieces = text::split(data, ",");
  if (text::length(data) < 11 || pieces.size() < 5) return false;
  for (const std::string& piece : pieces) {
    if (!readPiece(*this, piece)) return false;
  }
  return true;
}

} // namespace brixo
