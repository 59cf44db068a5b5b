#pragma once

#include <vector>

#include "sdk/promo/PromoGame.h"

namespace brixo {

/// A row of promoted games. It moves on through the list each time it appears, and hides without one.
class ListOtherGame : public Component {
public:
  static constexpr auto fields() {
    return Fields{FIELD(obList), FIELD(spGameDef), FIELD(numOfItem), FIELD(obPref), FIELD(listGames)};
  }

  void showListOther();

private:
  void onCreate() override;
  void onStart() override;
  void onEnable() override;
  void dress(const PromoGame& item) const;

  Ref<Node> obList;
  Picture spGameDef;
  int numOfItem = 3;
  /// The first item, of which the others are copies.
  Ref<PromoGame> obPref;
  bool isStart = false;
  std::vector<Ref<PromoGame>> listGames;
};

} // namespace brixo
