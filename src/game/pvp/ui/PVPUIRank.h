#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/pvp/server/Replies.h"
#include "sdk/core/SingleTonApi.h"
#include "sdk/core/StoredInt.h"

namespace brixo::ZAV::PVP {

class PVPManager;

/// The ranking by attack: the rows around the player, or the top twenty.
class PVPUIRank : public Component {
public:
  /// The board is open, and the base takes no input.
  static inline bool isActive = false;

  static constexpr auto fields() {
    return Fields{FIELD(uiTitle), FIELD(bttop100), FIELD(btBack), FIELD(btClose), FIELD(containList), FIELD(loading)};
  }

  void Initialize(PVPManager& mode);
  void Show();
  void onlickClose();
  void onclickBack();
  void onclickTop100();

private:
  using Rows = std::vector<io::RankingUserItem>;
  /// The minute of the last fetch that the server answered.
  static constexpr StoredInt lastFetch{"mem_t_get_rank"};

  void onDestroy() override { isActive = false; }
  void setStateRank(int state);
  void resetData();
  void getRank();
  /// Answers whether the reply could be shown.
  bool takeReply(const std::optional<io::RankingApiResultOb>& reply);
  void initDataRank();
  void initDataRankUer() { showRows(listRank.dataOfUser); }
  void initDataTop() { showRows(listRank.dataTop20); }
  void showRows(const Rows& rows);
  static void initholderItem(Node& row, const io::RankingUserItem& item);

  Ref<PVPManager> manager;
  Ref<Label> uiTitle;
  Ref<Button> bttop100, btBack, btClose;
  /// Its first child is the sample of all rows.
  Ref<Node> containList;
  Ref<Node> loading;
  /// 0 shows the rows around the player, 1 the top.
  int stateRank = 0;
  /// Counts the openings, so that an answer comes only to the one that asked.
  int openingNumber = 0;
  io::RankingApiResultOb listRank;
};

} // namespace brixo::ZAV::PVP
