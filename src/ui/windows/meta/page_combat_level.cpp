/*
 * Shows the combat and level rankings through one shared list panel. SetPage hides both the panel
 * and the message, then brings up whichever the reply calls for.
 */
#include "ui/windows/meta/page_combat_level.h"

#include "core/string_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/meta/panel_rank_list.h"

void PageCombatLevel::Awake() {
  PageRank::Awake();
  panelRankList = UI::FindPart<PanelRankList>(node(), "PanelRankList");
}

void PageCombatLevel::init(RankCallback callback) {
  PageRank::init(std::move(callback));
  // Filled only while empty, so a repeated init keeps the existing list.
  if (LIST_PAGE.empty()) LIST_PAGE = {RankType::combat, RankType::level};
}

void PageCombatLevel::SetPage(NetworkRequestResult result, RankType rankType,
                              const std::optional<Game::Network::Server::RankResponse>& reply) {
  UI::SetPartActive(txtNotData, false);
  UI::SetPartActive(panelRankList, false);
  // Brings the toggle in line with the type being shown.
  if (rankType != GetToggleIndex()) SetToggle(rankType);
  if (result != NetworkRequestResult::Fail && reply && reply->top) {
    UI::SetPartActive(panelRankList, true);
    if (panelRankList != nullptr) panelRankList->Refresh(rankType, *reply);
    return;
  }
  // An answer without a top list reads as not registered, a missing one as a failed request.
  const bool answered = result != NetworkRequestResult::Fail && reply.has_value();
  ShowNotData(StringManager::Instance()->GetText(answered ? "rank_not_register" : "rank_request_fail"));
}
