/*
 * Carries a summon from the button press to its result window and keeps the page's three toggle
 * choices. Awake finds the parts, OnCreate ties groups to item types and gives them callbacks, and
 * Refresh shows the page with the saved choices. A press goes through OnClickSummon to
 * SummonManager, whose reply lands in OnCompleteSummon; that starts loading the result window, and
 * OnLoadingCompleteResultWIndow ends the wait. The parent window's summoning flag spans this path,
 * so a new early exit must clear it too.
 */
#include "ui/windows/shop/summon_page.h"

#include <algorithm>
#include <any>

#include "core/game_event_channels.h"
#include "core/log_util.h"
#include "data/summon.h"
#include "data/summon_manager.h"
#include "platform/scene_node.h"
#include "platform/ui/toggle.h"
#include "ui/framework/game_scene.h"
#include "ui/framework/server_wait_window.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/shop/summon_rate_window.h"
#include "ui/windows/shop/summon_result_window.h"
#include "ui/windows/shop/summon_reward_popup.h"
#include "ui/windows/shop/summon_window.h"
#include "ui/windows/shop/ui_summon_group.h"

SummonPage::~SummonPage() = default;

void SummonPage::Awake() {
  summonGroups.clear();
  if (platform::SceneNode* groups = UI::FindNode(node(), "Scroll View/Groups")) {
    for (size_t i = 0; i < groups->childCount(); ++i)
      if (auto* group = groups->GetChild(i)->GetComponent<UISummonGroup>()) summonGroups.push_back(group);
  }
  autoSummonToggle = UI::FindPart<platform::Toggle>(node(), "autoSummonToggle");
  skipAnimationToggle = UI::FindPart<platform::Toggle>(node(), "skipAnimationToggle");
  mergeListToggle = UI::FindPart<platform::Toggle>(node(), "mergeListToggle");
}

void SummonPage::OnCreate(SummonWindow* window, HeroData* hero, int index) {
  parentRef = platform::ObjectRef<SummonWindow>(window);
  heroData = hero;
  pageIndex = index;
  const std::vector<ItemType> types = GetSummonTypes();
  summonGroupTable.clear();
  summonGroupTable.reserve(types.size());
  const platform::ObjectRef<SummonPage> self(this);
  // Needs the groups Awake collected. Groups and types pair by index and the shorter list ends the
  // loop: with the four equipment types but three groups, Accessory gets none and GroupOf returns
  // null for it.
  for (size_t i = 0; i < summonGroups.size() && i < types.size(); ++i) {
    UISummonGroup* group = summonGroups[i];
    group->Refresh(heroData, types[i]);
    if (GroupOf(types[i]) != nullptr) continue;
    summonGroupTable.emplace_back(types[i], group);
    // The callbacks hold an ObjectRef and not this, so a press arriving after the page is gone
    // finds null and does nothing.
    group->SetEvent(
        [self](ItemType type, int count) {
          if (SummonPage* page = self.Get()) page->OnClickSummon(type, count);
        },
        [self](ItemType type) {
          if (SummonPage* page = self.Get()) page->OnClickReardButton(type);
        });
  }
  // The toggles' handlers are bound on the template.
  node()->SetActive(false);
}

UISummonGroup* SummonPage::GroupOf(ItemType type) const {
  const auto found = std::find_if(summonGroupTable.begin(), summonGroupTable.end(),
                                  [type](const auto& entry) { return entry.first == type; });
  return found != summonGroupTable.end() ? found->second : nullptr;
}

void SummonPage::Refresh() {
  node()->SetActive(true);
  for (const auto& [type, group] : summonGroupTable) group->Refresh(heroData, type);
  UI::UIManager::LoadUIData(UISaveKey(), saveData);
  // Set without notifying, because the toggles' handlers would write the record just loaded
  // straight back.
  if (autoSummonToggle != nullptr) autoSummonToggle->SetIsOnWithoutNotify(saveData.autoSummon);
  if (skipAnimationToggle != nullptr) skipAnimationToggle->SetIsOnWithoutNotify(saveData.skipAnimation);
  if (mergeListToggle != nullptr) mergeListToggle->SetIsOnWithoutNotify(saveData.mergeList);
}

void SummonPage::Close() { node()->SetActive(false); }

void SummonPage::SaveToggles() const { UI::UIManager::SaveUIData(UISaveKey(), saveData); }

void SummonPage::OnToggleAutoSummon(bool isOn) {
  saveData.autoSummon = isOn;
  SaveToggles();
}

void SummonPage::OnToggleSkipAnimation(bool isOn) {
  saveData.skipAnimation = isOn;
  SaveToggles();
}

void SummonPage::OnToggleMergeList(bool isOn) {
  saveData.mergeList = isOn;
  SaveToggles();
}

void SummonPage::OnWealthChange(const WealthChangeData& data) {
  for (const auto& [type, group] : summonGroupTable) {
    if (data.wealthType == GoodsType::Gem || data.wealthType == group->TicketType() || data.wealthType == group->ExpType())
      group->Refresh(heroData, type);
  }
}

void SummonPage::OnClickSummon(ItemType type, int count) {
  SummonWindow* window = parentRef.Get();
  // The summon service reports every summon through one shared list: a second summon of this
  // window waits until the first one's result window exists.
  if (window != nullptr) {
    // A second press returns here without a request. The flag falls again on a failed summon, when
    // no UIManager exists, or once the result window has loaded.
    if (window->IsSummoning()) return;
    window->SetSummoning(true);
  }
  const platform::ObjectRef<SummonPage> self(this);
  SummonManager::Instance()->SummonItem(
      type, count,
      [self](bool success, ItemType summonType, GoodsType priceType, const std::vector<Item::RewardItemData>& results,
             int summonCount) {
        if (SummonPage* page = self.Get()) page->OnCompleteSummon(success, summonType, priceType, results, summonCount);
      },
      saveData.mergeList);
}

void SummonPage::OnCompleteSummon(bool success, ItemType type, GoodsType priceType,
                                  const std::vector<Item::RewardItemData>& results, int count) {
  SummonWindow* window = parentRef.Get();
  if (!success) {
    if (window != nullptr) window->SetSummoning(false);
    return;
  }
  // Auto summon needs the toggle and a large enough count: if the smallest count were 10, a summon
  // of 1 would stay single.
  const bool autoSummon = saveData.autoSummon && count >= Summon::SmallestSummonCount(type);
  if (autoSummon) UIAlert::Pop("summon_start_txt");
  if (priceType == GoodsType::Gem)
    if (UISummonGroup* group = GroupOf(type)) group->Refresh(heroData, type);
  SummonResultWindow::UIData data;
  data.summonType = type;
  data.itemList = results;
  data.autoSummon = autoSummon;
  data.skipAnimation = saveData.skipAnimation;
  data.mergeList = saveData.mergeList;
  data.priceType = priceType;
  data.summonCount = count;
  if (!UI::UIManager::HasInstance()) {
    if (window != nullptr) window->SetSummoning(false);
    return;
  }
  // Taken before loading starts, so the completion callback finds the id it has to close.
  resultLockId = UI::ServerWaitWindow::Pop();
  const platform::ObjectRef<SummonPage> self(this);
  UI::UIManager::Instance()->CreateWidgetAsync<SummonResultWindow>(
      std::any(std::move(data)),
      [self](SummonResultWindow* result) {
        if (SummonPage* page = self.Get()) page->OnLoadingCompleteResultWIndow(result);
      },
      nullptr);
}

void SummonPage::OnLoadingCompleteResultWIndow(SummonResultWindow* /*window*/) {
  // Both -1, the initial value, and 0, set after closing, mean no lock is held, so a repeated call
  // closes nothing twice.
  if (resultLockId > 0) {
    UI::ServerWaitWindow::Close(resultLockId);
    resultLockId = 0;
  }
  if (SummonWindow* window = parentRef.Get()) window->SetSummoning(false);
}

void SummonPage::OnClickReardButton(ItemType type) {
  if (!UI::UIManager::HasInstance()) return;
  UI::UIManager::Instance()->CreateWidgetAsync<SummonRewardPopup>(std::any(type), nullptr, nullptr);
}

void SummonPage::OnClickSummonRateInfo() {
  LogUtil::Log("OnClickSummonRateInfo()");
  if (!UI::UIManager::HasInstance()) return;
  // std::any keeps the exact type, so the rate window has to read an int here, just as the reward
  // popup has to read an ItemType.
  UI::UIManager::Instance()->CreateWidgetAsync<SummonRateWindow>(std::any(pageIndex), nullptr, nullptr);
}
