#pragma once
// The stone list of the wear, level-up and decompose pages: three sub-type tabs over a recycling
// list of the owned stones of that sub-type, worn and locked ones first.
//
// The template's parts: "Tabs" (one Toggle per sub-type, P, S, E) and "Scroll" (UIStonItemScroll).
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/component.h"
#include "model/items/sub_type.h"

namespace Item {
class ItemData;
}
namespace platform {
class Toggle;
}
class UIItemStone;
class UIStonItemScroll;

class UIPanelStoneList : public platform::Component {
 public:
  static constexpr const char* ClassName = "UIPanelStoneList";

  UIPanelStoneList() = default;
  UIPanelStoneList(const UIPanelStoneList& other) : platform::Component(other) {}

  void Refresh(std::function<void(UIItemStone*)> callback);
  void Refresh(int subType);
  void OnClickListItem(UIItemStone* item);
  void Select(const Item::ItemData* item);
  void OnChangeItems(const std::vector<int>& itemNos);
  void onTab(bool isOn);
  int GetEnableIndex() const;

  static bool IsEquip(const Item::ItemData& item);
  static int64_t GetSortValue(const Item::ItemData& item);
  // value(b) - value(a): negative when a goes first.
  static int64_t SortCompairItem(const Item::ItemData& a, const Item::ItemData& b);

  std::vector<platform::Toggle*> listToggle;
  UIStonItemScroll* uiScroll = nullptr;
  std::vector<const Item::ItemData*> listData;
  std::function<void(UIItemStone*)> callback;
  StoneSubType SelectedTabType = StoneSubType::P_Stone;

 protected:
  void Awake() override;

 private:
  // The inventory's view, reused between rebuilds.
  std::vector<Item::ItemData*> shown_;
};
