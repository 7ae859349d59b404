// The conversion part of the scripted play, through the windows as a player uses them: the action
// window opened on a levelled Legend sword, its conversion tab chosen, the picker opened and the
// Legend axe taken from its group (or back, when the axe holds the level), then the conversion
// confirmed; the price, both items before and after and the game log the loopback server stored
// are printed.
#include <cstdio>
#include <functional>
#include <string>
#include <utility>

#include "demo/scripted_play.h"
#include "app/scenes/game_scene_manager.h"
#include "demo/scripted_play_steps.h"
#include "core/string_helper.h"
#include "model/items/growth_texts.h"
#include "model/items/inventory_data.h"
#include "model/items/item_data.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "platform/enum_names.h"
#include "platform/ui/button.h"
#include "platform/ui/toggle.h"
#include "ui/framework/server_wait_window.h"
#include "ui/framework/ui_consume_confirm_popup.h"
#include "ui/windows/inventory/equip_item_convert_select_window.h"
#include "ui/windows/inventory/equip_item_group_name_bar.h"
#include "ui/windows/inventory/equip_item_icon.h"
#include "ui/windows/inventory/equip_item_list.h"
#include "ui/windows/inventory/equip_item_upgrade_window.h"
#include "ui/windows/inventory/page_equip_convert.h"

namespace app {

namespace {

constexpr int32_t kLegendSword = 30521;
constexpr int32_t kLegendAxe = 30621;
constexpr int kLevel = 10;
// The conversion tab of the action window.
constexpr size_t kConvertTab = 3;

std::string LevelAndStep(const Item::ItemData& item) {
  return std::to_string(item.no) + " level " + std::to_string(item.level) + " step " + std::to_string(item.upgrade);
}

pageEquipConvert* ConvertPage(EquipItemUpgradeWindow* window) {
  if (window == nullptr || window->Pages().size() <= kConvertTab) return nullptr;
  return dynamic_cast<pageEquipConvert*>(window->Pages()[kConvertTab]);
}

// The picker's cell of the item in the group of its sub type, after opening that group.
EquipItemIcon* OpenGroupCell(EquipItemConvertSelectWindow& picker, SubType subType, int32_t no) {
  for (const EquipItemConvertSelectWindow::EquipGroup& group : picker.Groups()) {
    if (group.subType != subType || group.itemGroupNameBar == nullptr) continue;
    if (group.itemGroupNameBar->btnOpen == nullptr || !group.itemGroupNameBar->btnOpen->Click()) return nullptr;
    for (EquipItemIcon* cell : group.itemGroup->listEquipItemIcon)
      if (cell->node()->activeInHierarchy() && cell->itemData != nullptr && cell->itemData->no == no) return cell;
  }
  return nullptr;
}

}  // namespace

void RunConvertWindowPlay(UserData& user, const std::function<void()>& step,
                          const std::function<nlohmann::ordered_json()>& storedLogs) {
  HeroData* hero = user.CurrentHero();
  if (hero == nullptr || !UI::UIManager::HasInstance() || !GameSceneManager::HasInstance()) return;
  const ScenesRunning running;
  // The Legend sword and axe, held: the one of the higher level hands it to the other, so that a
  // later run on the same save converts back; with neither levelled, the sword is levelled by the rules.
  const auto held = [hero](int32_t no) {
    Item::ItemData* item = hero->inventory.Get(no);
    return item != nullptr && item->count >= 1 ? item : hero->inventory.AddItem(no, 1);
  };
  Item::ItemData* source = held(kLegendSword);
  Item::ItemData* target = held(kLegendAxe);
  if (source == nullptr || target == nullptr) return;
  if (target->level > source->level) std::swap(source, target);
  if (source->level < 1)
    while (source->level < kLevel && source->LevelUp(nullptr).empty()) {
    }
  for (GoodsType goods : {GoodsType::Gold, GoodsType::UpgradeGem, GoodsType::SGem, GoodsType::ExchangeBook})
    hero->wealth.Add(goods, 1000000);
  std::printf("play: convert from %s to %s\n", LevelAndStep(*source).c_str(), LevelAndStep(*target).c_str());

  if (!StepUntil(step, WindowGone<EquipItemUpgradeWindow>)) {
    std::printf("play: an earlier action window did not close\n");
    return;
  }
  EquipItemUpgradeWindow::Show(source, nullptr, nullptr);
  if (!StepUntil(step, [] { return ActiveWindow<EquipItemUpgradeWindow>() != nullptr; })) {
    std::printf("play: convert action window did not open\n");
    return;
  }
  EquipItemUpgradeWindow* window = ActiveWindow<EquipItemUpgradeWindow>();
  pageEquipConvert* page = ConvertPage(window);
  // The window keeps its tab from one use to the next: the tab is tapped unless it is on already.
  platform::Toggle* tab = window->Tabs().size() > kConvertTab ? window->Tabs()[kConvertTab] : nullptr;
  if (page == nullptr || tab == nullptr || (!tab->isOn() && !tab->Click()) ||
      !StepUntil(step, [page, source] { return page->Source() == source; })) {
    std::printf("play: convert tab did not open\n");
    window->OnClickClose();
    return;
  }
  if (page->btnOpenList == nullptr || !page->btnOpenList->Click() ||
      !StepUntil(step, [] { return ActiveWindow<EquipItemConvertSelectWindow>() != nullptr; })) {
    std::printf("play: convert picker did not open\n");
    window->OnClickClose();
    return;
  }
  EquipItemConvertSelectWindow* picker = ActiveWindow<EquipItemConvertSelectWindow>();
  EquipItemIcon* cell = OpenGroupCell(*picker, target->GetSubType(), target->no);
  if (cell == nullptr || cell->btnSelect == nullptr || !cell->btnSelect->Click() || page->Target() != target) {
    std::printf("play: convert picker lists no %d\n", target->no);
    picker->OnClickClose();
    window->OnClickClose();
    return;
  }
  step();
  core::StringHelper price;
  for (const auto& [goods, amount] : page->TargetPrice())
    price.AppendFormat("{0}{1} {2}", price.Length() > 0 ? ", " : "", platform::EnumToString(goods), amount);
  std::printf("play: convert price %s\n", price.ToString().c_str());

  const size_t logsBefore = storedLogs ? storedLogs().size() : 0;
  if (page->objBtnConvert == nullptr || !page->objBtnConvert->Click() ||
      !StepUntil(step, [] { return ActiveWindow<UIConsumeConfirmPopup>() != nullptr; }) ||
      !ClickAt(ActiveWindow<UIConsumeConfirmPopup>()->node(), "Popup/BtnOk")) {
    std::printf("play: convert was not confirmed\n");
    window->OnClickClose();
    return;
  }
  // The log goes out once the save has answered; other logs may land before it.
  const auto convertLog = [&]() -> nlohmann::ordered_json {
    if (!storedLogs) return nullptr;
    const nlohmann::ordered_json logs = storedLogs();
    for (size_t i = logsBefore; i < logs.size(); ++i)
      if (logs[i].value("content", "") == growth_texts::kConvertLog) return logs[i];
    return nullptr;
  };
  StepUntil(step, [&] { return !UI::ServerWaitWindow::IsShow() && (!storedLogs || !convertLog().is_null()); });
  std::printf("play: converted through the window: %s, %s\n", LevelAndStep(*source).c_str(), LevelAndStep(*target).c_str());
  const nlohmann::ordered_json log = convertLog();
  if (!log.is_null())
    std::printf("play: game log %s %s, %zu records\n", growth_texts::kConvertLog, log.value("subcontent", "").c_str(),
                log["record"].size());
  window->OnClickClose();
  StepUntil(step, WindowGone<EquipItemUpgradeWindow>);
}

}  // namespace app
