#pragma once
// The HP or MP potion: its effect and cool time described, and its registration into the potion
// quick slot of its kind.
//
// The template's parts: those of UsableItemWndow; its buttons are bound to OnClickQuickRegist and
// OnClickClose.
#include <map>
#include <string>

#include "model/items/item_option.h"
#include "ui/windows/inventory/usable_item_wndow.h"

class GameEventEquipItem;

class PotionItemWindow : public UsableItemWndow {
 public:
  static constexpr const char* ClassName = "PotionItemWindow";

  void OnCreate(GameScene* scene) override;
  std::string GetDescriptionString() override;
  void OnClickQuickRegist();

  // The equipment-change channel; the window manager's unless set otherwise.
  GameEventEquipItem* changeEquipItemEvent = nullptr;
  std::map<ItemOption, std::string> optionStringKeyTable;

 private:
  std::string GetPotionString(ItemOption rateOption, ItemOption amountOption);
  const std::string& OptionStringKey(ItemOption option);
};
