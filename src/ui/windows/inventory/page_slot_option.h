#pragma once
// The slot-option page of the inventory window: two preset tabs (a closed preset is bought for
// gems, switching presets asks first and saves), one row per slot with its current lines, and
// the dice counter. A tap on a row opens the dice popup for the shown preset and that slot.
//
// The template's parts: "listTogglePreset" (its children's toggles, one per preset, in order),
// "listObjPresetLock" (its children, the lock overlay of each tab), "listSlotOption" (its
// children's rows, in the order of HeroSlotOptionData::PRESET_EQUIP_CLASSIFICATION) and the dice
// counter's parts (SlotOptionDiceCounter).
#include <cstdint>
#include <memory>
#include <vector>

#include "core/game_event_channels.h"
#include "core/ordered_dictionary.h"
#include "model/items/equip_slot.h"
#include "model/items/goods_type.h"
#include "platform/component.h"
#include "platform/ui/toggle.h"
#include "ui/windows/inventory/slot_option_dice_counter.h"

class UiEquipSlotOption;

class PageSlotOption : public platform::Component {
 public:
  static constexpr const char* ClassName = "PageSlotOption";
  static constexpr const char* GAME_LOG_TITLE = "슬롯 옵션";
  using Spend = core::OrderedDictionary<GoodsType, int64_t>;

  PageSlotOption() = default;
  // A copy keeps nothing of the original's parts or state.
  PageSlotOption(const PageSlotOption& other) : platform::Component(other) {}

  void Refresh();
  void Refresh(int32_t indexPreset);
  void onTab(bool isOn);
  int32_t GetEnableIndex() const;
  void ShowBuyAddPreset(int32_t presetIndex);
  void OnConfirmAddPreset(bool confirm, std::shared_ptr<Spend> spend);
  void OnSaveForAddPreset();
  void ShowWarningSelectPreset(int32_t indexPreset);
  void OnSave();
  void OnBtnEquipSlot(EquipSlot equipSlot);
  void OnUpdateInfo(bool update);
  void UpdateUiWealthExpansion(const WealthChangeData& change) { diceCounter.UpdateUiWealthExpansion(change); }
  void ShowDiceCountToolTip() { diceCounter.ShowDiceCountToolTip(); }
  void HideTooltip() { diceCounter.HideTooltip(); }
  void SetTextTooltip() { diceCounter.SetTextTooltip(); }
  void ResetTooltipFrame() { diceCounter.ResetTooltipFrame(); }

  int32_t ActiveToggleIndex() const { return activeToggleIndex; }

  SlotOptionDiceCounter diceCounter;
  std::vector<platform::Toggle*> listTogglePreset;
  std::vector<platform::SceneNode*> listObjPresetLock;
  std::vector<UiEquipSlotOption*> listSlotOption;
  int32_t idServerWaitWindow = -1;
  int32_t activeToggleIndex = -1;
  int32_t buyPresetIndex = 0;

 protected:
  void Awake() override;

 private:
  // The tab of activeToggleIndex: its rows when it is on, else it is switched on.
  void BackToActiveTab();
  // The tab of a preset: its rows when it is on, else it is switched on (which reaches onTab).
  void ShowTab(int32_t index);
  platform::Toggle* Tab(int32_t index) const;
};
