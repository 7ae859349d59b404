#pragma once
// A frame of item icons on the level-up page that nothing fills yet: it keeps the callback it is
// given and ignores selections.
//
// The template's parts: none; "listUiItemIcon" stays empty.
#include <functional>
#include <vector>

#include "platform/component.h"

class EquipItemIcon;
namespace Item {
class ItemData;
}

class frameListUpgradeChange : public platform::Component {
 public:
  static constexpr const char* ClassName = "frameListUpgradeChange";
  using Callback = std::function<void(Item::ItemData*)>;

  void Refresh(Item::ItemData* itemData, Callback onSelect);
  void OnSelectTargetItem(int index);

  std::vector<EquipItemIcon*> listUiItemIcon;

 private:
  Callback callback;
};
