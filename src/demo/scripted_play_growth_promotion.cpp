// The promotion part of the scripted play, through the windows as a player uses them: spare copies
// of a Unique armour opened in the info window, its promotion button pressed, two promotions chosen
// in the promotion window and made; then the counts held and the game log the loopback server
// stored.
#include <cstdio>
#include <functional>
#include <string>

#include "demo/scripted_play.h"
#include "demo/scripted_play_steps.h"
#include "data/constant_data.h"
#include "model/items/growth_texts.h"
#include "model/items/inventory_data.h"
#include "model/items/item_data.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "ui/windows/inventory/equip_item_promotion_window.h"
#include "ui/windows/inventory/equp_item_info_window.h"
#include "ui/windows/inventory/page_equip_promotion.h"

namespace app {

namespace {

// A Unique armour whose next number is Unique too; the bulk promotion before touches weapons only.
constexpr int32_t kArmour = 60017;
// Enough for two promotions with one copy left, so that the plus button has a step to take.
constexpr int kSpareCopies = 11;

int Held(const HeroData& hero, int32_t no) {
  const Item::ItemData* item = hero.inventory.Get(no);
  return item != nullptr ? item->count : 0;
}

}  // namespace

void RunPromotionWindowPlay(UserData& user, const std::function<void()>& step,
                            const std::function<nlohmann::ordered_json()>& storedLogs) {
  HeroData* hero = user.CurrentHero();
  if (hero == nullptr || !UI::UIManager::HasInstance()) return;
  Item::ItemData* armour = hero->inventory.AddItem(kArmour, kSpareCopies);
  if (armour == nullptr) return;
  const int heldBefore = armour->count;
  const int nextBefore = Held(*hero, kArmour + 1);
  std::printf("play: promotion of %d (need %d): %d held, %d x%d held\n", kArmour,
              ConstantDataTable::EquipPromotionConsumeCount(kArmour), heldBefore, kArmour + 1, nextBefore);

  EqupItemInfoWindow::Show(armour, nullptr);
  if (!StepUntil(step, [] { return ActiveWindow<EqupItemInfoWindow>() != nullptr; })) {
    std::printf("play: promotion: the info window did not open\n");
    return;
  }
  EqupItemInfoWindow* info = ActiveWindow<EqupItemInfoWindow>();
  const auto closeInfo = [&] {
    ClickAt(info->node(), "btnClose");
    StepUntil(step, [] { return ActiveWindow<EqupItemInfoWindow>() == nullptr; });
  };
  if (!ClickAt(info->node(), "objBtnFrame/btnPromotion") ||
      !StepUntil(step, [] { return ActiveWindow<EquipItemPromotionWindow>() != nullptr; })) {
    std::printf("play: promotion: the promotion window did not open\n");
    closeInfo();
    return;
  }
  EquipItemPromotionWindow* window = ActiveWindow<EquipItemPromotionWindow>();
  PageEquipPromotion* page = window->pagePromotion;
  ClickAt(page->node(), "btnPlusConsumeCount");
  const int chosen = page->ConsumeCount();
  std::printf("play: promotion window: %s chosen of at most %d promotions\n",
              page->txtConsumeCount != nullptr ? page->txtConsumeCount->text().c_str() : "", page->MaxMakeCount());
  const size_t logsBefore = storedLogs ? storedLogs().size() : 0;
  if (!ClickAt(page->node(), "btnEnablePromotion")) {
    std::printf("play: promotion: nothing to promote\n");
  } else {
    // The game logs go out one after another, so another one may reach the server first.
    StepUntil(step, [&] { return page->ServerWaitBlockId() == -1 && (!storedLogs || HasStoredGameLog(storedLogs(), logsBefore, growth_texts::kPromotionLog)); });
    std::printf("play: promoted through the window: %d copies consumed, %d x%d -> x%d, %d x%d -> x%d\n", chosen,
                kArmour, heldBefore, Held(*hero, kArmour), kArmour + 1, nextBefore, Held(*hero, kArmour + 1));
  }
  if (storedLogs) PrintStoredGameLogs(storedLogs(), logsBefore, growth_texts::kPromotionLog, true);
  ClickAt(window->node(), "btnClose");
  StepUntil(step, [] { return ActiveWindow<EquipItemPromotionWindow>() == nullptr; });
  closeInfo();
}

}  // namespace app
