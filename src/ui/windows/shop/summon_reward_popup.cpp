/*
 * Shows how far a summon type has come towards its fixed reward and lets the player claim it.
 * Refresh looks up the type's table row and compares the hero's summon experience with the row's
 * fixValue. A claim goes to SummonManager, and its success runs Refresh again with the stored
 * type, so the display is rebuilt from current data.
 */
#include "ui/windows/shop/summon_reward_popup.h"

#include "core/composite_format.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "data/summon_item_table.h"
#include "data/summon_manager.h"
#include "data/table_manager.h"
#include "model/items/reward_item_data.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "platform/enum_names.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "ui/framework/toggle_object.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_reward_icon.h"
#include "ui/hud/ui_energy_bar.h"

void SummonRewardPopup::Awake() {
  UI::UIWindow::Awake();
  rewardIcon = UI::FindPart<UIRewardIcon>(node(), "Popup/rewardIcon");
  rewwardItemNameLabel = UI::FindPart<platform::Label>(node(), "Popup/rewwardItemNameLabel");
  getableToggle = UI::FindPart<UI::ToggleObject>(node(), "Popup/getableToggle");
  // Optional: a layout without the bar shows the claimable state only.
  if (platform::SceneNode* bar = node()->Find("Popup/expBar")) expBar = bar->GetComponent<UIEnergyBar>();
}

void SummonRewardPopup::Refresh(const std::any& data) {
  UI::UIWindow::Refresh(data);
  const auto* type = std::any_cast<ItemType>(&data);
  if (type == nullptr) return;
  summonType = *type;
  const auto* row = TableManager::Instance()->Get<Game::Summon::SummonItemInfo>(static_cast<int32_t>(summonType));
  const Item::RewardItemData* reward = row != nullptr ? &row->RewardItem() : nullptr;
  // The reward is null exactly when the row is, so row can be used without a check below this
  // point.
  if (reward == nullptr || reward->no < 1) {
    LogUtil::LogError(core::Format("not find summonItemInfo({0})", platform::EnumToString(summonType)));
    OnClickClose();
    return;
  }
  if (rewardIcon != nullptr) rewardIcon->Refresh(*reward);
  if (rewwardItemNameLabel != nullptr) rewwardItemNameLabel->SetText(StringManager::Instance()->GetText(reward->name));
  const UserData* user = SceneUserData();
  const HeroData* hero = user != nullptr ? user->hero.get() : nullptr;
  // Without hero data the progress counts as 0.
  const int64_t exp = hero != nullptr ? hero->wealth.GetSummonShopExp(summonType) : 0;
  // Reaching the value exactly is enough: with a fixValue of 100, 100 turns the toggle on and 99
  // does not.
  if (getableToggle != nullptr) getableToggle->SetIsOnWithoutNotify(exp >= row->fixValue);
  if (expBar != nullptr) expBar->Initialize(exp, row->fixValue);
}

void SummonRewardPopup::OnClickGetReward() {
  SummonManager* summons = SummonManager::Instance();
  if (summons == nullptr) return;
  // The answer may come after the popup is gone, so the callback resolves the reference first.
  const platform::ObjectRef<SummonRewardPopup> self(this);
  summons->GetReward(summonType, [self](bool success) {
    if (SummonRewardPopup* popup = self.Get()) popup->OnGetRewardComplete(success);
  });
}

void SummonRewardPopup::OnGetRewardComplete(bool success) {
  // A failed claim leaves the display as it was, and an inactive popup is not redrawn.
  if (!success || !IsActive()) return;
  Refresh(std::any(summonType));
}
