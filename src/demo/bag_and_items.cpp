// The inventory, the bag and the items' use windows as a player uses them: the inventory's weapon
// list, filter and info window with its Equip button; an item detail window; the bag's Box tab,
// sort and use-all with the power-saving screen after it; the chest, random box, potion, buff
// potion and select box windows; and the slot-option dice of the inventory's slot-option tab.
#include "demo/flows.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/scenes/battle_scene.h"
#include "app/scenes/game_scene_manager.h"
#include "core/composite_format.h"
#include "core/game_event_channels.h"
#include "core/string_manager.h"
#include "data/constant_data.h"
#include "demo/play_steps.h"
#include "model/items/equip_slot_names.h"
#include "model/items/inventory_data.h"
#include "model/items/item_data.h"
#include "model/items/reward_item_data.h"
#include "model/player/hero_config_data.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "platform/enum_names.h"
#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/event_binding.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/slider.h"
#include "platform/ui/sprite_renderer.h"
#include "platform/ui/toggle.h"
#include "ui/framework/server_wait_window.h"
#include "ui/framework/toggle_object.h"
#include "ui/framework/ui_common_popup.h"
#include "ui/framework/ui_consume_confirm_popup.h"
#include "ui/framework/ui_drop_down.h"
#include "ui/framework/ui_drop_down_item.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_wealth_cost.h"
#include "ui/hud/battle_bottom_widget.h"
#include "ui/hud/sleeping_mode_canvas.h"
#include "ui/hud/ui_quick_slot_item_button.h"
#include "ui/hud/user_input_controller.h"
#include "ui/windows/inventory/bag_sort_drop_down_item.h"
#include "ui/windows/inventory/bag_window.h"
#include "ui/windows/inventory/box_use_result_window.h"
#include "ui/windows/inventory/chest_item_window.h"
#include "ui/windows/inventory/equip_item_stat_desc_list.h"
#include "ui/windows/inventory/equp_item_info_window.h"
#include "ui/windows/inventory/inventory_window.h"
#include "ui/windows/inventory/item_detail_window.h"
#include "ui/windows/inventory/page_equip_item_info.h"
#include "ui/windows/inventory/page_equipment.h"
#include "ui/windows/inventory/page_slot_option.h"
#include "ui/windows/inventory/potion_item_window.h"
#include "ui/windows/inventory/random_box_item_window.h"
#include "ui/windows/inventory/select_box_window.h"
#include "ui/windows/inventory/slot_option_dice_popup.h"
#include "ui/windows/inventory/ui_equip_slot_option.h"
#include "ui/windows/inventory/ui_equip_slot_option_item.h"
#include "ui/windows/inventory/ui_inventory_item.h"
#include "ui/windows/inventory/ui_inventory_item_scroll.h"
#include "ui/windows/inventory/ui_item_stat_description.h"
#include "ui/windows/inventory/ui_select_item.h"
#include "ui/windows/inventory/ui_select_item_scroll.h"
#include "ui/windows/inventory/use_box_behaviour.h"
#include "ui/windows/inventory/use_buff_potion_window.h"
#include "ui/windows/inventory/use_onetime_item_window.h"

namespace demo {

namespace {

// A weapon box: the bag opens them all at once, the random box window picks some.
constexpr int32_t kWeaponBox = 22001;
// A Superior bow: the select box's choice, and the reward whose detail window the opening play
// shows against the worn weapon.
constexpr int32_t kSelectBoxBow = 31005;
// The bottom menu's tab of the inventory.
constexpr auto kInventoryTab = UI::Battle::BottomWindow::WindowType::Inventory;

void Print(const std::string& line) { std::printf("play: %s\n", line.c_str()); }

}  // namespace

// The inventory as a player uses it: the bottom menu's Inventory tab opens the weapon list, the
// Sword filter adds the catalogue with its not-owned marks, a tap on a weapon opens the info window
// whose Equip button equips it through the page, and closing the window marks the worn weapon and
// the combat power for the next save. The weapon worn before is put back, so the field road that
// follows plays the same hero.
namespace {

constexpr int kFrameLimit = 60;

// The list as the player reads it: each number with its marks.
std::string ListText(const PageEquipment& page, size_t limit) {
  std::string text;
  size_t shown = 0;
  for (const Item::ItemData* item : page.ItemList()) {
    if (shown++ == limit) {
      text += ", ...";
      break;
    }
    if (!text.empty()) text += ", ";
    text += std::to_string(item->no);
    if (!item->userHave) text += " not owned";
    if (item->isNew && item->userHave) text += " new";
    if (page.heroData != nullptr && page.heroData->equip.Get(EquipSlot::Weapon) == item->no) text += " worn";
  }
  return text.empty() ? "none" : text;
}

size_t NotOwned(const PageEquipment& page) {
  size_t count = 0;
  for (const Item::ItemData* item : page.ItemList()) count += item->userHave ? 0 : 1;
  return count;
}

// Picks a sub-type of the drop-down as a tap on its row does.
void PickFilter(PageEquipment& page, SubType subType) {
  const std::vector<SubType>& list = page.SubTypeList();
  UI::UIDropDown* dropDown = page.subCategoryDropDown;
  for (size_t i = 0; i < list.size() && dropDown != nullptr; ++i) {
    if (list[i] != subType || i >= dropDown->itemList.size()) continue;
    if (dropDown->butotn != nullptr) dropDown->butotn->Click();
    if (platform::Toggle* row = dropDown->itemList[i]->toggle) row->Click();
  }
}

EqupItemInfoWindow* InfoWindow() { return UI::UIManager::Instance()->GetActiveWidget<EqupItemInfoWindow>(); }

EqupItemInfoWindow* TapForInfo(PageEquipment& page, int32_t itemNo, const std::function<void()>& step) {
  if (page.itemScroll == nullptr) return nullptr;
  for (int32_t index : page.itemScroll->ActiveIndexes()) {
    UIInventoryItem* cell = page.itemScroll->ActiveItem(index);
    if (cell == nullptr || cell->Data() == nullptr || cell->Data()->no != itemNo) continue;
    if (auto* button = cell->node()->GetComponent<platform::Button>()) button->Click();
    for (int i = 0; i < kFrameLimit && InfoWindow() == nullptr; ++i) step();
    return InfoWindow();
  }
  return nullptr;
}

std::string ItemName(const Item::ItemData* item) {
  if (item == nullptr) return "none";
  const Item::ItemInfo* row = item->Info();
  return (row != nullptr ? StringManager::Instance()->GetTextOrKey(row->name) : std::string("?")) + " (" +
         std::to_string(item->no) + ")";
}

// The shown option rows: name, value and the mark against the worn item.
std::string Rows(const EquipItemStatDescList& list) {
  std::string rows;
  for (const UIItemStatDescriptionDetail* row : list.listUIItemStatDescriptionDetail) {
    if (!row->node()->activeInHierarchy()) continue;
    const platform::Sprite* mark = row->statChangeImg != nullptr ? row->statChangeImg->sprite() : nullptr;
    if (!rows.empty()) rows += "; ";
    rows += (row->nameLabel != nullptr ? row->nameLabel->text() : "") + " " +
            (row->countLabel != nullptr ? row->countLabel->text() : "");
    if (mark != nullptr && row->statChangeImg->node()->activeInHierarchy()) rows += " [" + mark->name + "]";
  }
  return rows.empty() ? "none" : rows;
}

bool Marked(UserSheetType type) {
  for (UserSheetType marked : NetworkManager::Instance()->SaveUserSheetTypeList())
    if (marked == type) return true;
  return false;
}

}  // namespace

void RunInventoryPlay(UserData& user, const std::function<void()>& step) {
  HeroData* hero = user.CurrentHero();
  if (hero == nullptr || !UI::UIManager::HasInstance()) return;
  InventoryWIndow* window = OpenBottomWindow<InventoryWIndow>(kInventoryTab, step);
  PageEquipment* page = window != nullptr ? window->pageEquipment : nullptr;
  if (page == nullptr) {
    std::printf("play: inventory: the Inventory tab opened no window\n");
    return;
  }
  std::printf("play: inventory opens on %s: %s\n", platform::EnumToString(page->mainType).c_str(),
              ListText(*page, 8).c_str());
  PickFilter(*page, SubType::Sword);
  std::printf("play: inventory Sword filter: %zu items, %zu not owned: %s\n", page->ItemList().size(), NotOwned(*page),
              ListText(*page, 6).c_str());
  PickFilter(*page, SubType::None);

  // The best held weapon that is not worn, equipped as the info window's Equip button asks.
  const int32_t worn = hero->equip.Get(EquipSlot::Weapon);
  Item::ItemData* pick = nullptr;
  for (const Item::ItemData* item : page->ItemList())
    if (pick == nullptr && item->userHave && item->no != worn) pick = hero->inventory.Get(item->no);
  if (pick == nullptr) {
    std::printf("play: inventory: no other weapon to equip\n");
    CloseBottomWindowByButton(*window, step);
    return;
  }
  GameEventEquipItem request;
  request.key = page->equipRequestEventKey;
  request.name = request.key;
  request.OnEnable();
  const int64_t before = hero->RuntimeStat.Combat;
  // A tap on its cell opens the info window; its Equip button asks the page.
  EqupItemInfoWindow* info = TapForInfo(*page, pick->no, step);
  platform::Button* equip = info != nullptr ? UI::FindPart<platform::Button>(info->node(), "objBtnFrame/btnEquip") : nullptr;
  if (equip != nullptr) {
    std::printf("play: inventory: a tap on %d opens the info window\n", pick->no);
    if (info->pageInfo != nullptr) {
      std::printf("play: equip info %s beside the worn %s\n", ItemName(pick).c_str(),
                  ItemName(info->pageInfo->ComparedItem()).c_str());
      if (info->pageInfo->uiEquipItemStatDescList != nullptr)
        std::printf("play: equip info rows %s\n", Rows(*info->pageInfo->uiEquipItemStatDescList).c_str());
    }
    equip->Click();
  } else {
    request.Raise(EquipSlot::Weapon, pick);
  }
  std::printf("play: inventory equips %d for %d: combat power %lld -> %lld\n", pick->no, worn,
              static_cast<long long>(before), static_cast<long long>(hero->RuntimeStat.Combat));
  if (info != nullptr && info->IsActive()) info->OnClickClose();
  step();
  CloseBottomWindowByButton(*window, step);
  nlohmann::ordered_json next;
  NetworkManager::Instance()->TryGetSaveDatas(next, false);
  const nlohmann::ordered_json* sheet = next.contains("userSheet") ? &next["userSheet"] : nullptr;
  const auto written = [sheet](const char* key) {
    return sheet != nullptr && sheet->contains(key) ? (*sheet)[key].dump() : std::string("nothing");
  };
  std::printf("play: inventory closed: wpn %s, combatPower %s; the next save writes wpn=%s, combatPower=%s\n",
              Marked(UserSheetType::wpn) ? "marked" : "not marked",
              Marked(UserSheetType::combatPower) ? "marked" : "not marked", written("wpn").c_str(),
              written("combatPower").c_str());

  // The weapon worn before goes back on.
  if (InventoryWIndow* again = OpenBottomWindow<InventoryWIndow>(kInventoryTab, step);
      again != nullptr && again->pageEquipment != nullptr) {
    request.Raise(EquipSlot::Weapon, worn > 0 ? hero->inventory.Get(worn) : nullptr);
    CloseBottomWindowByButton(*again, step);
  }
  std::printf("play: inventory: %d is worn again\n", hero->equip.Get(EquipSlot::Weapon));
}

// The item detail of the opening play: the detail window of a reward item opened through the
// window manager, as the box result windows open it, found open, its rows printed, then closed.
namespace {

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
  reward.Refresh<Item::ItemInfo>(kSelectBoxBow, 1, false);
  return UI::UIManager::Instance()->StartRoutine(ShowRewardDetail(std::move(reward)));
}

// The bag and the power-saving screen after the mode runs: the player opens the bag with the top
// menu's Bag button, switches to its Box tab, sorts it by count descending, opens every weapon box
// at once and reads the game log back from the loopback server; then, standing in for the options
// window, sets the power-saving time to 30 s and leaves the phone alone until the screen goes
// black, touches it and slides it open.
namespace {

std::string Listed(const BagWindow& bag) {
  std::string text;
  for (const Item::ItemData* item : bag.ItemList()) text += (text.empty() ? "" : ", ") + core::Format("{0}x{1}", item->no, item->count);
  return text.empty() ? "nothing" : text;
}

void PlayBag(UserData& user, const std::function<void()>& step,
             const std::function<nlohmann::ordered_json()>& storedLogs) {
  HeroData* hero = user.CurrentHero();
  if (!PressTopMenuButton(TopWindowType::Bag, step)) {
    Print("bag: the top menu shows no Bag button");
    return;
  }
  BagWindow* bag = nullptr;
  if (!StepUntil(step, [&] { return (bag = ActiveWindow<BagWindow>()) != nullptr; })) {
    Print("bag: the top menu's Bag button opened no bag");
    return;
  }
  Print(core::Format("bag: the top menu's Bag button opens the bag on its {0} tab", platform::EnumToString(bag->SelectedTab())));
  // The tab toggles in the order All, Box, Potion, Normal.
  const std::vector<UI::ToggleObject*>& tabs = bag->ToggleButtons();
  if (tabs.size() > 1 && tabs[1] != nullptr) tabs[1]->OnPointerClick(platform::PointerEventData{});
  step();
  Print(core::Format("bag: its {0} tab lists {1}", platform::EnumToString(bag->SelectedTab()), Listed(*bag)));
  ClickAt(bag->node(), "Popup/SortButton");
  for (BagSortDropDownItem* entry : bag->DropDownItems())
    if (entry->Sort() == BagWindow::SortType::Num && !entry->IsAscendingOrder() && entry->toggle != nullptr)
      entry->toggle->OnPointerClick(platform::PointerEventData{});
  Print(core::Format("bag: sorted by {0} {1}: {2}", bag->sortTypeLabel != nullptr ? bag->sortTypeLabel->text() : "",
                     bag->IsAscendingOrder() ? "ascending" : "descending", Listed(*bag)));

  const int boxes = hero->inventory.GetItemCount(kWeaponBox);
  ClickAt(bag->node(), "Popup/UseAll/Buttons/BtnWeapon");
  UICommonPopup* confirm = bag->UseAllConfirm();
  if (confirm == nullptr) {
    Print("bag: the weapon use-all asked nothing");
    return;
  }
  Print("bag: use-all of the weapon boxes asks \"" + confirm->MessageLabel()->text() + "\"; OK");
  confirm->OkButton()->Click();
  BoxUseResultWindow* result = nullptr;
  if (!StepUntil(step, [&] { return (result = ActiveWindow<BoxUseResultWindow>()) != nullptr; })) {
    Print("bag: no result window opened");
    return;
  }
  std::string rewards;
  for (const Item::RewardItemData& reward : result->ResultList())
    rewards += (rewards.empty() ? "" : ", ") + core::Format("{0}x{1}", reward.no, reward.count);
  Print(core::Format("bag: {0} weapon boxes opened, one result window \"{1}\": {2}", boxes,
                     result->useCountLabel != nullptr ? result->useCountLabel->text() : "", rewards));
  Print(core::Format("bag: the bag now lists {0}", Listed(*bag)));

  bool logged = false;
  StepUntil(step, [&] {
    for (const auto& body : storedLogs()) {
      if (body.value("content", "") != UseBoxBehaviour::LOG_USE_ALL) continue;
      nlohmann::ordered_json records = body.contains("record") ? body["record"] : nlohmann::ordered_json::array();
      if (records.is_string()) records = nlohmann::ordered_json::parse(records.get<std::string>(), nullptr, false);
      Print(core::Format("bag: the game server keeps \"{0}\" \"{1}\": {2}", UseBoxBehaviour::LOG_USE_ALL,
                         body.value("subcontent", ""), records.dump()));
      logged = true;
    }
    return logged;
  });
  if (!logged) Print("bag: the use-all's game log did not reach the game server");
  ClickAt(result->node(), "Popup/BtnClose");
  ClickAt(bag->node(), "Popup/BtnClose");
  StepUntil(step, [] { return ActiveWindow<BagWindow>() == nullptr; });
}

void PlayPowerSaving(UserData& user, const std::function<void()>& step) {
  HeroData* hero = user.CurrentHero();
  SleepingModeCanvas* canvas = SleepingModeCanvas::Instance();
  if (canvas == nullptr) {
    Print("power saving: the battle scene made no power-saving screen");
    return;
  }
  // Standing in for the options window's power-saving setting.
  hero->optionInfo.Set(HeroConfigData::ConfigType::AutoPowerSaving, 30.0f);
  Print("power saving: AutoPowerSaving set to 30 s (standing in for the options window); the phone is left alone");
  const float start = GameSceneManager::GameTime();
  if (!StepUntil(step, [&] { return canvas->isActive(); })) {
    Print("power saving: the screen did not show");
    return;
  }
  Print(core::Format("power saving: the screen shows after {0} s idle; sleep mode {1}",
                     std::lround(GameSceneManager::GameTime() - start), BattleScene::IsSleepMode ? "on" : "off"));
  const float shown = GameSceneManager::GameTime();
  StepUntil(step, [&] { return canvas->objBlack != nullptr && canvas->objBlack->activeSelf(); });
  Print(core::Format("power saving: black after {0} s", std::lround(GameSceneManager::GameTime() - shown)));
  if (platform::SceneNode* black = canvas->objBlack)
    if (auto* touch = black->GetComponent<platform::EventBinding>()) touch->OnPointerClick(platform::PointerEventData{});
  Print(core::Format("power saving: a touch on the black cover shows the clock again: {0}",
                     canvas->objSleep != nullptr && canvas->objSleep->activeSelf() ? "yes" : "no"));
  canvas->sliderUnlock->SetValue(0.995f);
  Print(core::Format("power saving: a slide to 0.995 unlocks it: screen {0}, sleep mode {1}",
                     canvas->isActive() ? "up" : "down", BattleScene::IsSleepMode ? "on" : "off"));
  // The sample player's setting again: the idle check stays off for the rest of the run.
  hero->optionInfo.Set(HeroConfigData::ConfigType::AutoPowerSaving, 0.0f);
}

}  // namespace

void RunBagPlay(UserData& user, std::function<void()> step, std::function<nlohmann::ordered_json()> storedLogs) {
  if (!GameSceneManager::HasInstance() || user.CurrentHero() == nullptr || !UI::UIManager::HasInstance()) return;
  GameSceneManager::Instance()->Resume();
  BattleScene* scene = nullptr;
  if (!StepUntil(step, [&] { return (scene = LoadedScene()) != nullptr && scene->IsOpenableBagWindowCondition(); })) {
    Print("bag: no town or field map to open the bag on");
  } else {
    PlayBag(user, step, storedLogs);
    PlayPowerSaving(user, step);
  }
  GameSceneManager::Instance()->Pause();
}

// The use windows after the bag play, as the player taps the items in the bag: a chest, then five
// random boxes picked with the slider; an HP potion registered into the potion slot, which the
// HUD's slot then shows; three buff potions drunk at once; a select box with one item taken.
namespace {

constexpr int32_t kChest = 22202;
constexpr int32_t kHpPotion = 20002;
constexpr int32_t kPowerBuff = 20101;
constexpr int32_t kSelectBox = 22101;

// Gives the item and taps it as the bag would; its window once open.
template <class T>
T* Tap(HeroData& hero, const std::function<void()>& step, int32_t itemNo, int32_t count) {
  hero.inventory.AddItem(itemNo, count);
  UsableItemWndow::Pop(hero.inventory.Get(itemNo));
  T* window = nullptr;
  if (!StepUntil(step, [&] { return (window = ActiveWindow<T>()) != nullptr; })) return nullptr;
  return window;
}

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
  StepUntil(step, [] { return ActiveWindow<BoxUseResultWindow>() == nullptr; });
}

void PlayBoxes(HeroData& hero, const std::function<void()>& step) {
  if (auto* chest = Tap<ChestItemWindow>(hero, step, kChest, 1)) {
    int goods = 0;
    for (UIWealthCost* slot : chest->rewardGoods) goods += slot->node()->activeSelf() ? 1 : 0;
    Print(core::Format("use: the chest window previews {0} goods", goods));
    ClickAt(chest->node(), "Popup/BtnUse");
    ShowResult(step, "the chest");
  }
  auto* box = Tap<RandomBoxItemWindow>(hero, step, kWeaponBox, 9);
  if (box == nullptr || box->picker.consumeCountSlier == nullptr) {
    Print("use: the random box window did not open");
    return;
  }
  box->picker.consumeCountSlier->SetValue(0.5f);
  Print(core::Format("use: the slider at 0.5 of {0} boxes picks {1}", hero.inventory.GetItemCount(kWeaponBox),
                     box->ConsumeCount()));
  ClickAt(box->node(), "Popup/BtnUse");
  ShowResult(step, core::Format("{0} random boxes", box->ConsumeCount()));
  Print(core::Format("use: {0} random boxes left", hero.inventory.GetItemCount(kWeaponBox)));
}

void PlayPotion(HeroData& hero, const std::function<void()>& step) {
  auto* potion = Tap<PotionItemWindow>(hero, step, kHpPotion, 2);
  if (potion == nullptr) {
    Print("use: the potion window did not open");
    return;
  }
  Print("use: the potion window says \"" + (potion->descLabel != nullptr ? potion->descLabel->text() : "") + "\"");
  ClickAt(potion->node(), "Popup/BtnUse");
  StepUntil(step, [] { return ActiveWindow<PotionItemWindow>() == nullptr; });
  int shown = 0;
  if (auto* controller = ActiveWindow<UserInputController>())
    for (const UIQuickSlotItemButton* slot : controller->QuickSlotButtons())
      if (slot->equipSlot == EquipSlot::HpPotion && slot->Data() != nullptr) shown = slot->Data()->no;
  Print(core::Format("use: the HP potion slot holds {0}; the HUD's potion slot shows {1}",
                     hero.equip.Get(EquipSlot::HpPotion), shown));
}

void PlayBuffs(HeroData& hero, const std::function<void()>& step,
               const std::function<nlohmann::ordered_json()>& storedLogs) {
  const int32_t held = hero.inventory.GetItemCount(kPowerBuff);
  auto* buff = Tap<UseBuffPotionWIndow>(hero, step, kPowerBuff, 3);
  if (buff == nullptr) {
    Print("use: the buff window did not open");
    return;
  }
  ClickAt(buff->node(), "Popup/BtnPlus");
  ClickAt(buff->node(), "Popup/BtnPlus");
  const int32_t count = buff->ConsumeCount();
  ClickAt(buff->node(), "Popup/BtnUse");
  if (!StepUntil(step, [] { return ActiveWindow<UseBuffPotionWIndow>() == nullptr; })) Print("use: the buff window stayed open");
  Print(core::Format("use: drank {0} buff potions, {1} left of {2}", count, hero.inventory.GetItemCount(kPowerBuff),
                     held + 3));
  std::string sub;
  StepUntil(step, [&] {
    for (const auto& body : storedLogs())
      if (body.value("content", "") == UseBuffPotionWIndow::LOG_USE) sub = body.value("subcontent", "");
    return !sub.empty();
  });
  Print("use: the game server keeps \"" + std::string(UseBuffPotionWIndow::LOG_USE) + "\" \"" + sub + "\"");
}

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
  for (int32_t index : window->list->ActiveIndexes()) {
    auto* cell = dynamic_cast<UISelectItem*>(window->list->ActiveItem(index));
    if (cell != nullptr && cell->Data() != nullptr && cell->Data()->no == kSelectBoxBow) window->OnClickItem(cell);
  }
  ClickAt(window->node(), "Popup/BtnConfirm");
  if (UICommonPopup* confirm = window->Confirm()) confirm->OnClickOk();
  StepUntil(step, [] { return ActiveWindow<SelectBoxWindow>() == nullptr; });
  Print(core::Format("select box {0} gave {1} x{2} through its window", kSelectBox, kSelectBoxBow,
                     hero.inventory.GetItemCount(kSelectBoxBow)));
}

}  // namespace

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

// The slot-option dice through their windows: on the inventory's slot-option tab the player buys the closed
// second preset for gems, switches back to the first, taps the Weapon row, rolls once, then rolls
// with the S filter until an S line comes up, saves it and closes the popup. Each step prints the
// lines, the dice and the game logs the loopback server stored.
namespace {

std::string LineText(const HeroSlotOptionPresetItemData& line) {
  if (line.grade < 1) return "empty";
  return core::Format("{0} {1} {2}", line.grade, platform::EnumToString(line.stat), line.value);
}

std::string Lines(const std::vector<HeroSlotOptionPresetItemData>& lines) {
  std::string text;
  for (const auto& line : lines) text += (text.empty() ? "" : ", ") + LineText(line);
  return text;
}

// The "슬롯 옵션" game logs from the index on, one line each with their records.
void PrintLogs(const nlohmann::ordered_json& logs, size_t& printed) {
  for (size_t i = printed; i < logs.size(); ++i) {
    const auto& log = logs[i];
    if (log.value("content", "") != SlotOptionDicePopup::GAME_LOG_TITLE) continue;
    std::string records;
    for (const auto& record : log.value("record", nlohmann::ordered_json::array()))
      records += core::Format(" [{0} {1} {2} {3}]", record.value("code", ""), record.value("prevQty", ""),
                              record.value("incDecQty", ""), record.value("nowQty", ""));
    std::printf("play: slot log \"%s\"%s\n", log.value("subcontent", "").c_str(), records.c_str());
  }
  printed = logs.size();
}

bool Press(platform::Button* button) { return button != nullptr && button->Click(); }

// The newest confirm dialog still open, or none.
UICommonPopup* OpenDialog(UI::UIManager* ui) {
  UICommonPopup* found = nullptr;
  for (UI::UIWidget* widget : ui->GetActiveWidgets(UI::UIWidget::AttachRootType::Main))
    if (auto* dialog = dynamic_cast<UICommonPopup*>(widget); dialog != nullptr && dialog->IsActive()) found = dialog;
  return found;
}

}  // namespace

void RunSlotOptionPlay(UserData& user, std::function<void()> step, std::function<nlohmann::ordered_json()> storedLogs) {
  if (!GameSceneManager::HasInstance() || user.CurrentHero() == nullptr) return;
  // The windows' closes run in the window manager's pass, which stands still while the scenes do.
  GameSceneManager* scenes = GameSceneManager::Instance();
  const bool wasPaused = scenes->IsPause;
  scenes->Resume();
  HeroData& hero = *user.CurrentHero();
  HeroSlotOptionData& options = hero.slotOptionInfo;
  UI::UIManager* ui = UI::UIManager::Instance();
  size_t printed = storedLogs().size();

  // The inventory from the bottom menu, on its slot-option tab.
  InventoryWIndow* inventory = OpenBottomWindow<InventoryWIndow>(kInventoryTab, step);
  if (inventory != nullptr && inventory->listToggle.size() > 1) inventory->listToggle[1]->Click();
  step();
  PageSlotOption* page = inventory != nullptr && inventory->pageSlotOption != nullptr && inventory->pageSlotOption->activeSelf()
                             ? inventory->pageSlotOption->GetComponent<PageSlotOption>()
                             : nullptr;
  if (page == nullptr) {
    std::printf("play: slot options: the inventory's slot-option tab did not open\n");
    if (wasPaused) scenes->Pause();
    return;
  }
  std::printf("play: the inventory opens on its slot-option tab\n");
  // The second preset starts closed, as a player's who has not bought it.
  options.listPreset[1].open = false;
  options.SetSelectPreset(0);
  page->Refresh();
  const auto idle = [] { return !UI::ServerWaitWindow::IsShow(); };

  // The closed tab: the spend confirmation, confirmed.
  const int64_t gemsBefore = hero.wealth.Get(GoodsType::Gem);
  page->listTogglePreset[1]->Click();
  StepUntil(step, [] { return !UIConsumeConfirmPopup::IsLoading(); });
  if (auto* spend = ui->GetActiveWidget<UIConsumeConfirmPopup>())
    Press(UI::FindPart<platform::Button>(spend->node(), "Popup/BtnOk"));
  StepUntil(step, idle);
  std::printf("play: preset 1 bought: open %s, selected %d, gems %lld -> %lld\n", options.listPreset[1].open ? "yes" : "no",
              options.SelectPreset(), static_cast<long long>(gemsBefore), static_cast<long long>(hero.wealth.Get(GoodsType::Gem)));

  // Back to the first preset: the switch asks first.
  page->listTogglePreset[0]->Click();
  if (UICommonPopup* dialog = OpenDialog(ui)) Press(dialog->OkButton());
  StepUntil(step, idle);
  std::printf("play: preset switched: selected %d, shown %d\n", options.SelectPreset(), page->ActiveToggleIndex());

  // The Weapon row opens the dice popup.
  Press(UI::FindPart<platform::Button>(page->listSlotOption[0]->node(), "btnSelect"));
  StepUntil(step, [] { return !SlotOptionDicePopup::IsLoading(); });
  SlotOptionDicePopup* popup = ui->GetActiveWidget<SlotOptionDicePopup>();
  if (popup == nullptr) {
    std::printf("play: slot options: the dice popup did not open\n");
    CloseBottomWindowByButton(*inventory, step);
    if (wasPaused) scenes->Pause();
    return;
  }
  HeroSlotOptionPresetEquipClassificationData& weapon = *options.GetPresetData(0, EquipSlot::Weapon);
  const auto popupIdle = [popup] { return !popup->IsRolling() && !popup->PlayBtnAction(); };
  std::printf("play: dice popup \"%s\": current %s; dice %lld\n", popup->txtTitle->text().c_str(), Lines(weapon.current).c_str(),
              static_cast<long long>(hero.wealth.Get(GoodsType::Dice)));

  const int64_t diceBefore = hero.wealth.Get(GoodsType::Dice);
  Press(popup->objBtnDice);
  if (UICommonPopup* dialog = OpenDialog(ui)) Press(dialog->OkButton());
  StepUntil(step, popupIdle);
  std::printf("play: rolled once: pending %s; dice %lld -> %lld (%lld spent)\n", Lines(weapon.wait).c_str(),
              static_cast<long long>(diceBefore), static_cast<long long>(hero.wealth.Get(GoodsType::Dice)),
              static_cast<long long>(diceBefore - hero.wealth.Get(GoodsType::Dice)));

  // Dice for a run with the S filter, which rolls on by itself until an S line or no dice are left.
  const int64_t granted = 20LL * ConstantDataTable::SlotOptionRandomPrice();
  hero.wealth.Add(GoodsType::Dice, granted);
  std::printf("play: %lld dice granted for the S filter\n", static_cast<long long>(granted));
  popup->listToggleFilter[0]->Click();
  const int32_t indexBefore = weapon.indexRandomList;
  Press(popup->objBtnDice);
  if (UICommonPopup* dialog = OpenDialog(ui)) Press(dialog->OkButton());
  StepUntil(step, popupIdle);
  const int rolls = (weapon.indexRandomList - indexBefore + HeroSlotOptionData::RANDOM_LIST_COUNT) %
                    HeroSlotOptionData::RANDOM_LIST_COUNT;
  popup->listToggleFilter[0]->Click();
  std::printf("play: S filter: %d rolls, pending %s, notice %s; dice %lld\n", rolls, Lines(weapon.wait).c_str(),
              popup->txtNotiNewHighOption->node()->activeSelf() ? "shown" : "hidden",
              static_cast<long long>(hero.wealth.Get(GoodsType::Dice)));

  Press(popup->objBtnSave);
  if (UICommonPopup* dialog = OpenDialog(ui)) Press(dialog->OkButton());
  StepUntil(step, popupIdle);
  std::printf("play: saved: current %s, pending %s\n", Lines(weapon.current).c_str(), Lines(weapon.wait).c_str());

  Press(popup->objBtnClose);
  StepUntil(step, [ui] { return ui->GetActiveWidget<SlotOptionDicePopup>() == nullptr; });
  // The window manager's close pass, which calls the page back, comes on a later frame.
  for (int i = 0; i < 3; ++i) step();
  StepUntil(step, [&] {
    size_t count = 0;
    for (const auto& log : storedLogs()) count += log.value("content", "") == SlotOptionDicePopup::GAME_LOG_TITLE;
    return count >= 3;
  });
  std::string row;
  for (const UiEquipSlotOptionItem* line : page->listSlotOption[0]->listSlotItem)
    row += (row.empty() ? "" : ", ") + line->txtName->text() + " " + line->txtValue->text();
  std::printf("play: popup closed; the page's Weapon row shows %s\n", row.c_str());
  PrintLogs(storedLogs(), printed);
  CloseBottomWindowByButton(*inventory, step);
  if (wasPaused) scenes->Pause();
}

}  // namespace demo
