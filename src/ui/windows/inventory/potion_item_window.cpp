/*
 * Describes an HP or MP potion and registers it in the quick slot of its kind. The description is
 * built from the item's sub type and its usable row. Registration changes the hero's equipment
 * first, then marks the data to be saved, raises the equipment event and closes the window.
 */
#include "ui/windows/inventory/potion_item_window.h"

#include <cmath>

#include "battle/characters/character_manager.h"
#include "battle/characters/hero.h"
#include "battle/combat/cooltime_manager.h"
#include "core/enum_helper.h"
#include "core/game_event_channels.h"
#include "core/string_manager.h"
#include "data/guide_quest_type.h"
#include "model/items/item_data.h"
#include "model/items/item_info.h"
#include "model/items/item_sub_info.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_manager.h"

void PotionItemWindow::OnCreate(GameScene* scene) {
  UsableItemWndow::OnCreate(scene);
  // A channel that was set beforehand is kept; the window manager's is only the default.
  if (changeEquipItemEvent == nullptr && UI::UIManager::HasInstance())
    changeEquipItemEvent = UI::UIManager::Instance()->onChangeEquipItem;
}

// Builds each key once and returns a reference into the map. Later insertions do not invalidate
// it, since std::map never moves its elements.
const std::string& PotionItemWindow::OptionStringKey(ItemOption option) {
  auto it = optionStringKeyTable.find(option);
  if (it == optionStringKeyTable.end())
    it = optionStringKeyTable.emplace(option, EnumHelper<ItemOption>::GetStringKey(option) + "_txt").first;
  return it->second;
}

std::string PotionItemWindow::GetDescriptionString() {
  UseableFunctionSubType subType = UseableFunctionSubType::None;
  const Item::ItemInfo* row = Data != nullptr ? Data->Info() : nullptr;
  if (row == nullptr || !row->TryUseableFunctionSubType(subType)) return {};
  if (subType == UseableFunctionSubType::HPPotion) return GetPotionString(ItemOption::HPUpRate, ItemOption::HPUp);
  if (subType == UseableFunctionSubType::MPPotion) return GetPotionString(ItemOption::MPUpRate, ItemOption::MPUp);
  return {};
}

// Writes the effect line and then the cool time. If use_1 matches neither option, the effect stays
// empty and the text starts with the line break.
std::string PotionItemWindow::GetPotionString(ItemOption rateOption, ItemOption amountOption) {
  const UseableItemInfo* usable = UsableRow();
  StringManager* texts = StringManager::Instance();
  std::string text;
  // A usable row carries its one effect as use_1.
  if (usable != nullptr && usable->use_1 == rateOption) {
    // The rate is stored as a fraction and shown in percent: 0.25 is passed on as 25.
    text = texts->GetText(OptionStringKey(rateOption), false,
                          {texts->GetDigtStringWithComma(static_cast<double>(usable->use1_value) * 100.0)});
  } else if (usable != nullptr && usable->use_1 == amountOption) {
    text = texts->GetText(OptionStringKey(amountOption), false,
                          {texts->GetDigtStringWithComma(static_cast<double>(usable->use1_value))});
  }
  text += "\n";
  text += texts->GetText("ctm_potion_txt", false,
                         {texts->GetDigtStringWithComma(static_cast<double>(Data != nullptr ? Data->CooltimeSec() : 0.0f))});
  return text;
}

void PotionItemWindow::OnClickQuickRegist() {
  UserData* user = SceneUserData();
  HeroData* hero = user != nullptr ? user->hero.get() : nullptr;
  if (Data == nullptr || hero == nullptr) return;
  const EquipSlot slot = hero->equip.GetEquipSlot(Data->Info());
  if (slot != EquipSlot::HpPotion && slot != EquipSlot::MpPotion) return;
  const int32_t current = hero->equip.Get(slot);
  CooltimeManager* cooltimes = CooltimeManager::HasInstance() ? CooltimeManager::Instance() : nullptr;
  // The potion being replaced decides, not the new one: while the registered one is cooling down
  // the slot cannot change. An empty slot (0 or less) skips the test.
  if (cooltimes != nullptr && current > 0 && !cooltimes->IsUseableItemTime(CharacterManager::MyCharacter.Get(), current)) {
    UIAlert::Pop("cannotchangeincooltime", true);
    return;
  }
  hero->equip.Set(slot, Data->no);
  NetworkManager* net = NetworkManager::HasInstance() ? NetworkManager::Instance() : nullptr;
  // The quest call stands before the network test, so its progress counts even without a
  // NetworkManager; only the save mark is then left out. The option call below follows the same
  // order.
  if (slot == EquipSlot::HpPotion &&
      hero->guideQuestInfo.OnGuideQuestEvent(ZELRA::Data::GuideQuestType::QuickSlot_Hp, Data->no, 1) && net != nullptr)
    net->AddSaveDataType({SaveType::guideQuest});
  if (hero->optionInfo.SetQuickSlotPotion(slot, Data->no) && net != nullptr)
    net->AddSaveDataType({UserSheetType::gameOptions});
  UIAlert::Pop("is_set");
  if (changeEquipItemEvent != nullptr) changeEquipItemEvent->Raise(slot, Data);
  OnClickClose();
}
