// The slot-option dice through their windows: on the inventory's slot-option tab the player buys the closed
// second preset for gems, switches back to the first, taps the Weapon row, rolls once, then rolls
// with the S filter until an S line comes up, saves it and closes the popup. Each step prints the
// lines, the dice and the game logs the loopback server stored.
#include <cstdio>
#include <functional>
#include <string>

#include "app/scenes/game_scene_manager.h"
#include "demo/scripted_play.h"
#include "demo/scripted_play_steps.h"
#include "core/composite_format.h"
#include "model/items/equip_slot_names.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "platform/enum_names.h"
#include "platform/scene_node.h"
#include "data/constant_data.h"
#include "platform/ui/button.h"
#include "platform/ui/toggle.h"
#include "ui/framework/server_wait_window.h"
#include "ui/framework/ui_common_popup.h"
#include "ui/framework/ui_consume_confirm_popup.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/inventory/inventory_window.h"
#include "ui/windows/inventory/page_slot_option.h"
#include "ui/windows/inventory/slot_option_dice_popup.h"
#include "ui/windows/inventory/ui_equip_slot_option.h"
#include "ui/windows/inventory/ui_equip_slot_option_item.h"

namespace app {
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
  InventoryWIndow* inventory = OpenInventoryByTab(step);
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
    CloseInventoryByButton(*inventory, step);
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
  CloseInventoryByButton(*inventory, step);
  if (wasPaused) scenes->Pause();
}

}  // namespace app
