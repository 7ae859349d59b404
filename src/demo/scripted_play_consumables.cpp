// The use windows after the bag play, as the player taps the items in the bag: a chest, then five
// random boxes picked with the slider; an HP potion registered into the potion slot, which the
// HUD's slot then shows; three buff potions drunk at once; a select box with one item taken.
#include <cstdio>
#include <string>

#include "app/scenes/battle_scene.h"
#include "app/scenes/game_scene_manager.h"
#include "demo/scripted_play.h"
#include "demo/scripted_play_steps.h"
#include "core/composite_format.h"
#include "model/items/inventory_data.h"
#include "model/items/item_data.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "ui/framework/ui_common_popup.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_wealth_cost.h"
#include "ui/hud/ui_quick_slot_item_button.h"
#include "ui/hud/user_input_controller.h"
#include "ui/windows/inventory/box_use_result_window.h"
#include "ui/windows/inventory/chest_item_window.h"
#include "ui/windows/inventory/potion_item_window.h"
#include "ui/windows/inventory/random_box_item_window.h"
#include "ui/windows/inventory/select_box_window.h"
#include "ui/windows/inventory/ui_select_item.h"
#include "ui/windows/inventory/ui_select_item_scroll.h"
#include "ui/windows/inventory/use_buff_potion_window.h"
#include "ui/windows/inventory/use_onetime_item_window.h"

namespace app {

namespace {

// Uses items by script: it gives them to the hero, opens the window each calls for, presses its
// buttons by node path and prints what came of it. RunConsumablesPlay waits for a loaded scene,
// then plays the boxes, the potion, the buffs and the select box in turn. These parts open their
// windows through Tap and wait by stepping the game, so a window that comes up some steps later is
// still caught. A part that cannot go on returns early without stopping those after it.
constexpr int32_t kChest = 22202;
constexpr int32_t kWeaponBox = 22001;
constexpr int32_t kHpPotion = 20002;
constexpr int32_t kPowerBuff = 20101;
constexpr int32_t kSelectBox = 22101;
// The item to take out of kSelectBox. PlaySelectBox finds its cell by this number, so nothing is
// picked unless the box offers it.
constexpr int32_t kBoxChoice = 31005;

void Print(const std::string& line) { std::printf("play: %s\n", line.c_str()); }


// Gives the item and taps it as the bag would; its window once open.
template <class T>
T* Tap(HeroData& hero, const std::function<void()>& step, int32_t itemNo, int32_t count) {
  // The item must be in the inventory first, because the next line looks it up there to open its
  // window.
  hero.inventory.AddItem(itemNo, count);
  UsableItemWndow::Pop(hero.inventory.Get(itemNo));
  T* window = nullptr;
  // The condition fetches the window and tests it in one go, so the pointer that ended the wait is
  // the one returned. Null tells the caller that no such window became active.
  if (!StepUntil(step, [&] { return (window = ActiveWindow<T>()) != nullptr; })) return nullptr;
  return window;
}

// Joins the rewards in the result's order: 31005 with count 2 and then 20002 with count 1 give
// "31005x2, 20002x1".
std::string Rewards(const BoxUseResultWindow& result) {
  std::string text;
  for (const Item::RewardItemData& reward : result.ResultList())
    text += (text.empty() ? "" : ", ") + core::Format("{0}x{1}", reward.no, reward.count);
  return text.empty() ? "nothing" : text;
}

// Waits for the box use's result window, prints it and closes it.
void ShowResult(const std::function<void()>& step, const std::string& what) {
  BoxUseResultWindow* result = nullptr;
  if (!StepUntil(step, [&] { return (result = ActiveWindow<BoxUseResultWindow>()) != nullptr; })) {
    Print("use: " + what + " opened no result window");
    return;
  }
  Print("use: " + what + " gave " + Rewards(*result));
  result->OnClickClose();
  // Waits until the window is gone, or the next ShowResult could take this old result for its own.
  StepUntil(step, [] { return ActiveWindow<BoxUseResultWindow>() == nullptr; });
}

// A chest window that does not open only skips the chest, while the random boxes need both their
// window and its slider.
void PlayBoxes(HeroData& hero, const std::function<void()>& step) {
  if (auto* chest = Tap<ChestItemWindow>(hero, step, kChest, 1)) {
    int goods = 0;
    for (UIWealthCost* slot : chest->rewardGoods) goods += slot->node()->activeSelf() ? 1 : 0;
    Print(core::Format("use: the chest window previews {0} goods", goods));
    ClickAt(chest->node(), "Popup/BtnUse");
    ShowResult(step, "the chest");
  }
  // The nine come on top of boxes already held, so the lines below print the inventory's count and
  // not nine.
  auto* box = Tap<RandomBoxItemWindow>(hero, step, kWeaponBox, 9);
  if (box == nullptr || box->picker.consumeCountSlier == nullptr) {
    Print("use: the random box window did not open");
    return;
  }
  box->picker.consumeCountSlier->SetValue(0.5f);
  // The picked count is asked of the window and not worked out here, so the line shows how the
  // window itself turns half a slider into whole boxes.
  Print(core::Format("use: the slider at 0.5 of {0} boxes picks {1}", hero.inventory.GetItemCount(kWeaponBox),
                     box->ConsumeCount()));
  ClickAt(box->node(), "Popup/BtnUse");
  ShowResult(step, core::Format("{0} random boxes", box->ConsumeCount()));
  Print(core::Format("use: {0} random boxes left", hero.inventory.GetItemCount(kWeaponBox)));
}

// Registers the potion and then reads the slot from two sides, the hero's equipment and the HUD's
// button, so that a difference between them shows in the printed line.
void PlayPotion(HeroData& hero, const std::function<void()>& step) {
  auto* potion = Tap<PotionItemWindow>(hero, step, kHpPotion, 2);
  if (potion == nullptr) {
    Print("use: the potion window did not open");
    return;
  }
  Print("use: the potion window says \"" + (potion->descLabel != nullptr ? potion->descLabel->text() : "") + "\"");
  ClickAt(potion->node(), "Popup/BtnUse");
  StepUntil(step, [] { return ActiveWindow<PotionItemWindow>() == nullptr; });
  // Stays 0 when the controller is not active or its HP potion button holds no data.
  int shown = 0;
  if (auto* controller = ActiveWindow<UserInputController>())
    for (const UIQuickSlotItemButton* slot : controller->QuickSlotButtons())
      if (slot->equipSlot == EquipSlot::HpPotion && slot->Data() != nullptr) shown = slot->Data()->no;
  Print(core::Format("use: the HP potion slot holds {0}; the HUD's potion slot shows {1}",
                     hero.equip.Get(EquipSlot::HpPotion), shown));
}

void PlayBuffs(HeroData& hero, const std::function<void()>& step,
               const std::function<nlohmann::ordered_json()>& storedLogs) {
  // Taken before Tap adds three, so held + 3 is the stock before drinking: 2 held beforehand
  // prints "of 5".
  const int32_t held = hero.inventory.GetItemCount(kPowerBuff);
  auto* buff = Tap<UseBuffPotionWIndow>(hero, step, kPowerBuff, 3);
  if (buff == nullptr) {
    Print("use: the buff window did not open");
    return;
  }
  ClickAt(buff->node(), "Popup/BtnPlus");
  ClickAt(buff->node(), "Popup/BtnPlus");
  // Read before the use button is pressed, since the window is expected to close after that.
  const int32_t count = buff->ConsumeCount();
  ClickAt(buff->node(), "Popup/BtnUse");
  if (!StepUntil(step, [] { return ActiveWindow<UseBuffPotionWIndow>() == nullptr; })) Print("use: the buff window stayed open");
  Print(core::Format("use: drank {0} buff potions, {1} left of {2}", count, hero.inventory.GetItemCount(kPowerBuff),
                     held + 3));
  std::string sub;
  StepUntil(step, [&] {
    // Runs through the whole list without a break, so the last matching log wins. The wait ends
    // once a match has a subcontent that is not empty.
    for (const auto& body : storedLogs())
      if (body.value("content", "") == UseBuffPotionWIndow::LOG_USE) sub = body.value("subcontent", "");
    return !sub.empty();
  });
  Print("use: the game server keeps \"" + std::string(UseBuffPotionWIndow::LOG_USE) + "\" \"" + sub + "\"");
}

// Goes through two windows and a popup: the use button of the first leads to the selection, and
// confirming that may ask once more.
void PlaySelectBox(HeroData& hero, const std::function<void()>& step) {
  auto* onetime = Tap<UseOnetimeItemWindow>(hero, step, kSelectBox, 1);
  if (onetime == nullptr) {
    Print("use: the select box's window did not open");
    return;
  }
  ClickAt(onetime->node(), "Popup/BtnUse");
  SelectBoxWindow* window = nullptr;
  if (!StepUntil(step, [&] { return (window = ActiveWindow<SelectBoxWindow>()) != nullptr; }) || window->list == nullptr) {
    Print("use: the select box window did not open");
    return;
  }
  // Only cells the scroll has active are searched. The cast and the data check pass over cells of
  // another type or without an item.
  for (int32_t index : window->list->ActiveIndexes()) {
    auto* cell = dynamic_cast<UISelectItem*>(window->list->ActiveItem(index));
    if (cell != nullptr && cell->Data() != nullptr && cell->Data()->no == kBoxChoice) window->OnClickItem(cell);
  }
  ClickAt(window->node(), "Popup/BtnConfirm");
  if (UICommonPopup* confirm = window->Confirm()) confirm->OnClickOk();
  StepUntil(step, [] { return ActiveWindow<SelectBoxWindow>() == nullptr; });
  // This is the total held and not the gain: one owned before and one taken print x2.
  Print(core::Format("select box {0} gave {1} x{2} through its window", kSelectBox, kBoxChoice,
                     hero.inventory.GetItemCount(kBoxChoice)));
}

}  // namespace

// Does nothing without a scene manager, a hero and a UI manager. Past those checks, Resume is
// matched by the Pause at the end, also when no scene loads.
void RunConsumablesPlay(UserData& user, std::function<void()> step, std::function<nlohmann::ordered_json()> storedLogs) {
  HeroData* hero = user.CurrentHero();
  if (!GameSceneManager::HasInstance() || hero == nullptr || !UI::UIManager::HasInstance()) return;
  GameSceneManager::Instance()->Resume();
  if (!StepUntil(step, [] { return LoadedScene() != nullptr; })) {
    Print("use: no map to use the items on");
  } else {
    PlayBoxes(*hero, step);
    PlayPotion(*hero, step);
    PlayBuffs(*hero, step, storedLogs);
    PlaySelectBox(*hero, step);
  }
  GameSceneManager::Instance()->Pause();
}

}  // namespace app
