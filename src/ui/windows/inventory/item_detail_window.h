#pragma once
// The read-only detail of one item or reward item: icon, name, type, category, sub-type, grade,
// charm stats and explanation, and for equipment its option rows compared with the item worn in
// the same slot (accessories are never compared). One opening at a time across all callers.
//
// The template's parts, below "Popup": "UIItemIcon" (optional), the labels "TxtName", "TxtType",
// "TxtCategory", "TxtSubType", "TxtGrade", "TxtCharm", "TxtExplain", the comparison group
// "EquipItemGroup", the option rows (every UIItemStatDescriptionDetail under "Stats", in order, at
// least three) and "BtnClose".
#include <any>
#include <memory>
#include <vector>

#include "model/items/item_data.h"
#include "model/items/item_option.h"
#include "model/items/reward_item_data.h"
#include "ui/framework/ui_window.h"

namespace platform {
class Label;
class SceneNode;
}  // namespace platform
class UIItemIcon;
class UIItemStatDescriptionDetail;

class ItemDetailWindow : public UI::UIWindow {
 public:
  static constexpr const char* ClassName = "ItemDetailWindow";
  // Rows 0 to 2 belong to the main options; the others start below them.
  static constexpr size_t SUB_OPTION_START_ROW = 3;

  ItemDetailWindow() = default;
  ItemDetailWindow(const ItemDetailWindow& other) : UI::UIWindow(other) {}

  // Both return at once while a Show is opening the window. A held item is shown as it is (its
  // new mark is cleared); a reward item through the window's own display-only item.
  static void Show(Item::ItemData* item);
  static void Show(const Item::RewardItemData& reward);
  static bool IsLoading() { return isLoading; }
  static void ResetLoading() { isLoading = false; }

  bool Reusable() const override { return true; }
  void OnCreate(GameScene* scene) override { UI::UIWindow::OnCreate(scene); }
  // The payload is an Item::ItemData* or an Item::RewardItemData; anything else is ignored.
  void Refresh(const std::any& uiData) override;
  using UI::UIWindow::Refresh;
  void OnClose() override;
  // The shown held item was changed: refreshed when the inventory still holds that very object,
  // closed when it holds none.
  void OnChanageItem(const std::vector<int>& itemNos);

  Item::ItemData* Data() const { return data_; }
  const Item::ItemData* EquipItem() const { return equipItem; }
  const std::vector<ItemOption>& MainOption() const { return mainOption; }

  UIItemIcon* icon = nullptr;
  platform::Label* nameLabel = nullptr;
  platform::Label* itemTypeLabel = nullptr;
  platform::Label* categoryLabel = nullptr;
  platform::Label* subTypeLabel = nullptr;
  platform::Label* gradeLabel = nullptr;
  platform::Label* charmLabel = nullptr;
  platform::Label* expalinLabel = nullptr;
  platform::SceneNode* equipItemGroup = nullptr;
  std::vector<UIItemStatDescriptionDetail*> statDescriptions;

 protected:
  void Awake() override;

 private:
  void ShowItem(Item::ItemData* item, bool fromReward);
  void RefreshEquipStats();

  static inline bool isLoading = false;

  // Owned by the inventory, or tmpTransData.
  Item::ItemData* data_ = nullptr;
  // What the change notice compares, without reading a record that may have left the inventory.
  int32_t shownNo_ = 0;
  bool shownFake_ = false;
  const Item::ItemData* equipItem = nullptr;
  // Kept across openings for reward items.
  std::unique_ptr<Item::FakeItemData> tmpTransData;
  std::vector<ItemOption> mainOption;
};
