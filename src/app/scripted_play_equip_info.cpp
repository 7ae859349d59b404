// The equipment info window as the player uses it: a held weapon opened beside the worn one, its
// option rows printed with their up and down marks, Equip pressed, and the save that follows
// printed with what it wrote of the weapon slot and the combat power; then the worn weapon goes
// back on.
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/game_scene_manager.h"
#include "app/scripted_play.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/hero.h"
#include "core/game_event_channels.h"
#include "core/string_manager.h"
#include "model/items/item_data.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "model/stats/character_runtime_stat.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite_renderer.h"
#include "ui/framework/ui_manager.h"
#include "ui/windows/inventory/equip_item_stat_desc_list.h"
#include "ui/windows/inventory/equp_item_info_window.h"
#include "ui/windows/inventory/page_equip_item_info.h"
#include "ui/windows/inventory/ui_item_stat_description.h"

namespace app {
namespace {

constexpr int kWaitFrames = 240;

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

int64_t CombatPower() {
  const Hero* hero = CharacterManager::MyCharacter.Get();
  const CharacterRuntimeStat* stat = hero != nullptr ? hero->RuntimeStat() : nullptr;
  return stat != nullptr ? stat->Combat : 0;
}

// The held weapon with the highest number that is not the worn one.
Item::ItemData* SpareWeapon(HeroData& hero) {
  const Item::ItemData* worn = hero.GetEquipItem(static_cast<int>(EquipSlot::Weapon));
  std::vector<Item::ItemData*> weapons;
  hero.inventory.GetShowItemList(weapons, ItemType::Weapon, SubType::None, ItemGrade::None);
  Item::ItemData* spare = nullptr;
  for (Item::ItemData* item : weapons)
    if (item != worn && item->userHave && item->count >= 1 && (spare == nullptr || item->no > spare->no)) spare = item;
  return spare;
}

}  // namespace

void RunEquipInfoPlay(const std::function<void()>& step) {
  if (!UI::UIManager::HasInstance() || !GameSceneManager::HasInstance() || !NetworkManager::HasInstance()) return;
  HeroData* hero = GameSceneManager::GetCurrentHeroData();
  Item::ItemData* item = hero != nullptr ? SpareWeapon(*hero) : nullptr;
  if (item == nullptr) {
    std::printf("play: equip info: no spare weapon to show\n");
    return;
  }
  EqupItemInfoWindow::Show(item, nullptr);
  for (int i = 0; i < kWaitFrames && EqupItemInfoWindow::IsLoading(); ++i) step();
  EqupItemInfoWindow* window = UI::UIManager::Instance()->GetActiveWidget<EqupItemInfoWindow>();
  if (window == nullptr || window->pageInfo == nullptr) {
    std::printf("play: equip info: the window did not open\n");
    return;
  }
  Item::ItemData* worn = window->pageInfo->ComparedItem();
  std::printf("play: equip info %s beside the worn %s\n", ItemName(item).c_str(), ItemName(worn).c_str());
  if (window->pageInfo->uiEquipItemStatDescList != nullptr)
    std::printf("play: equip info rows %s\n", Rows(*window->pageInfo->uiEquipItemStatDescList).c_str());

  // The equipment page applies the request; until it listens, the play applies it the same way:
  // the slot, the hero's stats, and the weapon and the combat power marked for the next save.
  NetworkManager* network = NetworkManager::Instance();
  platform::SceneNode* node = window->node()->CreateChild("equip request");
  node->SetActive(false);
  auto* listener = node->AddComponent<GameEventEquipItemListener>();
  listener->gameEvent = window->onClickEqupItem;
  listener->response.push_back([hero, network](GameEventEquipItemInfo* request) {
    if (request == nullptr || request->slotType == EquipSlot::None) return;
    hero->equip.Set(request->slotType, request->itemData != nullptr ? request->itemData->no : 0);
    const int64_t before = CombatPower();
    if (Hero* character = CharacterManager::MyCharacter.Get()) character->RefreshStatByChangeEquipItem();
    network->AddSaveDataType({UserSheetType::wpn});
    if (CombatPower() != before) network->AddSaveDataType({UserSheetType::combatPower});
    UI::UIManager::SendEventEquipItemChange(request->slotType, request->itemData);
  });
  node->SetActive(true);

  const int64_t before = CombatPower();
  if (window->btnEquip != nullptr) window->btnEquip->Click();
  step();
  std::printf("play: equip pressed: combat power %lld -> %lld, release button %s\n", static_cast<long long>(before),
              static_cast<long long>(CombatPower()),
              window->btnRelease != nullptr && window->btnRelease->node()->activeInHierarchy() ? "shown" : "hidden");
  // The next save: what it writes of the weapon slot and the combat power.
  auto written = std::make_shared<std::string>("nothing");
  NetworkManager::CloudSave previous = network->cloudSave;
  network->cloudSave = [previous, written](const nlohmann::ordered_json& saveData, NetworkManager::CloudSaveCompleted completed) {
    const nlohmann::ordered_json* sheet = nullptr;
    if (const auto data = saveData.find("data"); data != saveData.end())
      if (const auto found = data->find("userSheet"); found != data->end()) sheet = &*found;
    if (sheet != nullptr) {
      *written = "";
      for (const char* key : {"wpn", "combatPower"})
        if (const auto value = sheet->find(key); value != sheet->end())
          *written += std::string(written->empty() ? "" : ", ") + key + "=" + value->dump();
    }
    if (previous)
      previous(saveData, std::move(completed));
    else
      completed(std::nullopt);
  };
  auto answered = std::make_shared<bool>(false);
  const SaveType sheetPart[] = {SaveType::userSheet};
  network->RequestSaveData(true, [answered](NetworkRequestResult, const std::string&) { *answered = true; }, sheetPart);
  for (int i = 0; i < kWaitFrames && !*answered; ++i) step();
  network->cloudSave = previous;
  std::printf("play: equip saved: %s\n", written->c_str());

  // The worn weapon goes back on, so the rest of the play fights as it would have.
  if (worn != nullptr) {
    window->Refresh(worn);
    const int64_t equipped = CombatPower();
    if (window->btnEquip != nullptr) window->btnEquip->Click();
    step();
    std::printf("play: equip back %s: combat power %lld -> %lld\n", ItemName(worn).c_str(),
                static_cast<long long>(equipped), static_cast<long long>(CombatPower()));
  }
  window->OnClickClose();
  step();
}

}  // namespace app
