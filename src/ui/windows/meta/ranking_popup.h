#pragma once
// The rankings: the combat-power and level page and the Dragon page, each ranking asked of the
// game server when its tab is chosen. Reusable: a closed popup is parked and every opening starts
// on the combat-power ranking.
//
// The template's parts: the main tab toggles under "Popup/Tabs", "Popup/PageCombatLevel"
// (PageCombatLevel) and "Popup/PageDragon" (PageDragon); its close button is bound to
// OnClickClose. The template's "getRankEvent" names the channel of the player's own rank.
#include <optional>
#include <string>
#include <vector>

#include "net/network_request_result.h"
#include "net/server_responses.h"
#include "ui/framework/ui_window.h"
#include "ui/windows/meta/rank_type.h"

class GameEventVector2Int;
class PageRank;
namespace platform {
class Toggle;
}

class RankingPopup : public UI::UIWindow {
 public:
  static constexpr const char* ClassName = "RankingPopup";

  RankingPopup() = default;
  RankingPopup(const RankingPopup& other) : UI::UIWindow(other), getRankEventKey(other.getRankEventKey) {}

  // Refused with "content_lock_txt" while Ranking is locked, and while an opening runs.
  static void Show();
  static bool IsLoading() { return isLoading; }
  static void ResetLoading() { isLoading = false; }

  bool Reusable() const override { return true; }
  void Refresh() override;
  using UI::UIWindow::Refresh;
  void OnClose() override;

  void SetPage(RankType page);
  void OnPageToggle(RankType page);
  void onTab(bool isOn);
  void OnResponse(NetworkRequestResult result, const std::optional<Game::Network::Server::RankResponse>& reply);
  int GetEnableIndex() const;
  static RankType GetRankTypeWithToggleIndex(int index);

  RankType CurrentPage() const { return currentPage; }

  std::vector<platform::Toggle*> listToggle;
  std::vector<PageRank*> listPage;
  GameEventVector2Int* getRankEvent = nullptr;
  std::string getRankEventKey;

 protected:
  void Awake() override;

 private:
  static inline bool isLoading = false;
  RankType currentPage = RankType::None;
};
