/*
 * Shows one ranking at a time. The main tabs and the pages' own toggles all end in SetPage, which
 * hides the pages and asks the server, and OnResponse then reveals the page that fits. currentPage
 * joins the two halves: it is written before the request and read when the answer comes. Awake
 * collects the tabs and pages once, while Refresh hooks up the pages and picks the starting
 * ranking on each opening.
 */
#include "ui/windows/meta/ranking_popup.h"

#include "battle/characters/game_event_helper.h"
#include "core/game_context.h"
#include "core/keyed_channel.h"
#include "data/guide_quest_type.h"
#include "model/player/hero_data.h"
#include "net/contents_type.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/scene_node.h"
#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"
#include "ui/framework/game_scene.h"
#include "ui/framework/open_next_frame.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/hud/new_mark_type.h"
#include "ui/windows/meta/page_combat_level.h"
#include "ui/windows/meta/page_dragon.h"

using Game::Network::Server::RankResponse;

void RankingPopup::Show() {
  if (isLoading || !UI::UIManager::HasInstance()) return;
  if (NetworkManager::ContentLock(ContentsType::Ranking)) {
    UIAlert::Pop("content_lock_txt");
    return;
  }
  // Set before the routine starts, so a second call is refused; ResetLoading is what sets it back
  // to false.
  isLoading = true;
  UI::UIManager::Instance()->StartRoutine(UI::OpenNextFrame<RankingPopup>(platform::ObjectRef<GameScene>(GameContext::CurrentGameScene())));
}

void RankingPopup::Awake() {
  UI::UIWindow::Awake();
  platform::SceneNode* root = node();
  listToggle.clear();
  platform::SceneNode* tabs = UI::FindNode(root, "Popup/Tabs");
  auto* group = tabs != nullptr ? tabs->GetComponent<platform::ToggleGroup>() : nullptr;
  const platform::ObjectRef<RankingPopup> self(this);
  for (size_t i = 0; tabs != nullptr && i < tabs->childCount(); ++i) {
    auto* toggle = tabs->GetChild(i)->GetComponent<platform::Toggle>();
    // Skipped children leave no gap in listToggle, so a tab index counts toggles and not child
    // nodes.
    if (toggle == nullptr) continue;
    if (group != nullptr) toggle->SetGroup(group);
    toggle->onValueChanged().AddListener([self](bool isOn) {
      if (RankingPopup* popup = self.Get()) popup->onTab(isOn);
    });
    listToggle.push_back(toggle);
  }
  // The order is fixed: SetPage and OnResponse reach the combat and level page as 0 and the Dragon
  // page as 1.
  listPage = {UI::FindPart<PageCombatLevel>(root, "Popup/PageCombatLevel"), UI::FindPart<PageDragon>(root, "Popup/PageDragon")};
  // The copy constructor carries the key but not the pointer, so a popup copied from the template
  // looks up its channel here.
  if (!getRankEventKey.empty()) getRankEvent = KeptChannelOf<GameEventVector2Int>(getRankEventKey);
}

// Reaches the combat ranking in one of two ways. A popup left on the Dragon tab turns the first
// tab on and its listener calls SetPage; one already on the first tab has no toggle to change, so
// SetPage is called directly.
void RankingPopup::Refresh() {
  UI::UIWindow::Refresh();
  const platform::ObjectRef<RankingPopup> self(this);
  for (PageRank* page : listPage)
    if (page != nullptr)
      page->init([self](RankType type) {
        if (RankingPopup* popup = self.Get()) popup->OnPageToggle(type);
      });
  // The first main tab's listener shows the combat ranking when it turns on.
  if (!listToggle.empty() && GetEnableIndex() != 0)
    listToggle.front()->SetIsOn(true);
  else
    SetPage(RankType::combat);
}

void RankingPopup::OnClose() {
  UI::UIWindow::OnClose();
  if (!NetworkManager::HasInstance()) return;
  // Sends true only for a dragonRwd of exactly 1; without a ping the mark is left as it is.
  if (const auto& ping = NetworkManager::Instance()->LastPingData())
    UI::UIManager::SendEventNewMark(NewMarkType::TopRankingDragon, ping->dragonRwd == 1);
}

// 0 means either that the first tab is on or that no tab is on.
int RankingPopup::GetEnableIndex() const {
  for (size_t i = 0; i < listToggle.size(); ++i)
    if (listToggle[i]->isOn()) return static_cast<int>(i);
  return 0;
}

// The main tabs lead only to dragontw and combat; the other rankings have to come through
// OnPageToggle or a direct SetPage.
RankType RankingPopup::GetRankTypeWithToggleIndex(int index) { return index == 1 ? RankType::dragontw : RankType::combat; }

// The tab being turned off is ignored, so that one switch does not ask the server twice.
void RankingPopup::onTab(bool isOn) {
  if (!isOn) return;
  SetPage(GetRankTypeWithToggleIndex(GetEnableIndex()));
}

void RankingPopup::OnPageToggle(RankType page) { SetPage(page); }

void RankingPopup::SetPage(RankType page) {
  // Recorded ahead of the request because OnResponse receives no ranking type and reads it from
  // here.
  currentPage = page;
  // The pages stay hidden until an answer, or the maintenance notice below, turns one on.
  for (PageRank* each : listPage) UI::SetPartActive(each, false);
  if (NetworkManager::ContentLock(ContentsType::DungeonDragon)) {
    UIAlert::Pop("content_lock_txt");
    return;
  }
  if (!NetworkManager::HasInstance()) return;
  const bool dragon = page == RankType::dragontw || page == RankType::dragonlw || page == RankType::dragonrw;
  NetworkManager* network = NetworkManager::Instance();
  if (dragon) {
    const auto& ping = network->LastPingData();
    // Maintenance is answered from the last ping: the Dragon page gets the maintenance result with
    // no data, and no request is sent.
    if (ping && ping->CheckForDragonRankingMaintenace()) {
      if (listPage[1] != nullptr) {
        listPage[1]->node()->SetActive(true);
        listPage[1]->SetPage(NetworkRequestResult::RankingServerMaintenance, page, std::nullopt);
      }
      return;
    }
  }
  const platform::ObjectRef<RankingPopup> self(this);
  network->GetRank(currentPage, 0, true, [self](NetworkRequestResult result, const std::optional<RankResponse>& reply) {
    if (RankingPopup* popup = self.Get()) popup->OnResponse(result, reply);
  });
}

void RankingPopup::OnResponse(NetworkRequestResult result, const std::optional<RankResponse>& reply) {
  // Data that comes with a failed result is dropped, so the page is given the result alone.
  const std::optional<RankResponse> shown = result == NetworkRequestResult::Success ? reply : std::nullopt;
  PageRank* page = nullptr;
  if (currentPage == RankType::level || currentPage == RankType::combat)
    page = listPage[0];
  else if (currentPage == RankType::dragontw || currentPage == RankType::dragonlw || currentPage == RankType::dragonrw)
    page = listPage[1];
  if (page != nullptr) {
    page->node()->SetActive(true);
    page->SetPage(result, currentPage, shown);
  }
  // A failed request still shows its page above, but it neither raises the rank event nor counts
  // for the guide quest.
  if (result != NetworkRequestResult::Success) return;
  // A rank below 1 means the player is not ranked, so there is nothing to announce.
  if (shown && shown->self && shown->self->rank >= 1) GameEventHelper::Raise(getRankEvent, currentPage, shown->self->rank);
  if (HeroData* hero = GameContext::GetCurrentHeroData()) {
    if (hero->guideQuestInfo.OnGuideQuestEvent(ZELRA::Data::GuideQuestType::Go_RankingBoard, 0, 1))
      NetworkManager::Instance()->AddSaveDataType({SaveType::guideQuest});
  }
}
