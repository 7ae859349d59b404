// The item detail part of the scripted play: the detail window of a reward item opened through the
// window manager, as the box result windows open it, found open, its rows printed, then closed.
#include <cstdio>
#include <string>

#include "demo/scripted_play.h"
#include "demo/scripted_play_steps.h"
#include "model/items/item_data.h"
#include "model/items/reward_item_data.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "platform/scene_node.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_manager.h"
#include "ui/windows/inventory/item_detail_window.h"
#include "ui/windows/inventory/ui_item_stat_description.h"

namespace app {

namespace {

// A Superior bow, the select box's choice, shown against the worn weapon.
constexpr int32_t kRewardBow = 31005;
// Frames the window may take to load and open.
constexpr int kOpenFrames = 600;


const char* ChangeOf(const UIItemStatDescriptionDetail& row) {
  const platform::Image* image = row.statChangeImg;
  if (image == nullptr || image->sprite() == nullptr || !image->node()->parent()->activeSelf()) return "";
  if (image->sprite()->name == row.statChangeSprite.up) return " (up)";
  if (image->sprite()->name == row.statChangeSprite.down) return " (down)";
  return " (equal)";
}

platform::Routine ShowRewardDetail(Item::RewardItemData reward) {
  ItemDetailWindow::Show(reward);
  ItemDetailWindow* window = nullptr;
  for (int i = 0; i < kOpenFrames && window == nullptr; ++i) {
    co_await platform::NextFrame{};
    if (!UI::UIManager::HasInstance()) co_return;
    window = UI::UIManager::Instance()->GetActiveWidget<ItemDetailWindow>();
  }
  if (window == nullptr || window->Data() == nullptr) {
    std::printf("play: item detail of %d did not open\n", reward.no);
    co_return;
  }
  const Item::ItemData* worn = window->EquipItem();
  std::printf("play: item detail %d x%d: %s, %s, %s, compared with %s\n", window->Data()->no, window->Data()->count,
              TextOf(window->itemTypeLabel).c_str(), TextOf(window->subTypeLabel).c_str(), TextOf(window->gradeLabel).c_str(),
              worn != nullptr ? std::to_string(worn->no).c_str() : "nothing");
  for (size_t i = 0; i < window->statDescriptions.size(); ++i) {
    const UIItemStatDescriptionDetail* row = window->statDescriptions[i];
    if (row == nullptr || !row->node()->activeSelf()) continue;
    std::printf("play: item detail row %zu: %s %s%s\n", i, TextOf(row->nameLabel).c_str(), TextOf(row->countLabel).c_str(),
                ChangeOf(*row));
  }
  window->OnClickClose();
}

}  // namespace

platform::RoutineHandle RunItemDetailPlay(UserData& user) {
  if (!UI::UIManager::HasInstance() || user.CurrentHero() == nullptr) return {};
  Item::RewardItemData reward;
  reward.Refresh<Item::ItemInfo>(kRewardBow, 1, false);
  return UI::UIManager::Instance()->StartRoutine(ShowRewardDetail(std::move(reward)));
}

}  // namespace app
