/*
 * Runs a drop-down from its list of texts. Awake resolves the template's paths, then Initialize
 * takes one pooled row per option and hands each a callback into OnSelectItem, which moves the
 * selection, repaints the two rows concerned and raises onValueChanged. An option's index is also
 * its row's index in itemList, and the value is that index or -1 for no selection.
 */
#include "ui/framework/ui_drop_down.h"

#include "core/log_util.h"
#include "core/string_manager.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle_group.h"
#include "ui/framework/ui_drop_down_item.h"
#include "ui/framework/ui_drop_down_option_view.h"

namespace UI {
namespace {

template <class T>
T* Link(T* current, const platform::SceneNode* from, const std::string& path) {
  // A pointer set beforehand wins over the path. An empty path, a path that finds no node and a
  // node without a T all end in null, so users of these links test them first.
  if (current != nullptr || path.empty()) return current;
  const platform::SceneNode* found = from->Find(path);
  return found != nullptr ? found->GetComponent<T>() : nullptr;
}

}  // namespace

void UIDropDown::Awake() {
  selectLabel = Link(selectLabel, node(), selectLabelPath);
  butotn = Link(butotn, node(), buttonPath);
  pool = Link(pool, node(), poolPath);
  if (itemScrollContent == nullptr && !contentPath.empty()) itemScrollContent = node()->Find(contentPath);
}

std::string UIDropDown::NoSelectionText() const { return StringManager::Instance()->GetText("select_filter"); }

void UIDropDown::Initialize(const std::vector<std::string>& texts, int selectIndex) {
  options = texts;
  const int count = static_cast<int>(options.size());
  // A second call gives the rows back first, so they are reused and none is left behind.
  if (pool != nullptr) {
    for (UIDropDownItem* row : itemList) pool->Push(row);
    if (!poolReady_) {
      pool->Initialize(count, true, false);
      poolReady_ = true;
    } else if (pool->PoolSize < count) {
      // The pool only grows: 5 options and then 8 raise PoolSize to 8, and a later call with 3
      // leaves it there.
      pool->PoolSize = count;
    }
  }
  itemList.clear();
  // Sets the value without raising onValueChanged, so filling the list is not reported as a pick.
  SetValue(selectIndex);
  platform::ToggleGroup* group = GetComponent<platform::ToggleGroup>();
  optionView = node()->GetComponentInChildren<UIDropDownOptionView>(true);
  if (optionView != nullptr) optionView->Initalize(this);
  if (group != nullptr) group->SetAllowSwitchOff(false);
  itemList = {};
  for (int index = 0; index < count; ++index) {
    UIDropDownItem* row = pool != nullptr ? pool->Pop(itemScrollContent) : nullptr;
    // With no pool, or no row from it, itemList ends up shorter than options; RefreshItem
    // therefore checks the index against itemList.
    if (row == nullptr) break;
    row->Initialize(group, [this](UIDropDownItem* picked) { OnSelectItem(picked); });
    itemList.push_back(row);
    RefreshItem(index, index == selectIndex);
  }
  if (selectLabel != nullptr)
    selectLabel->SetText(selectIndex == -1 || selectIndex >= count ? NoSelectionText() : options[selectIndex]);
}

bool UIDropDown::Contains(const UIDropDownItem* item) const {
  for (const UIDropDownItem* row : itemList)
    if (row == item) return true;
  return false;
}

void UIDropDown::RefreshItem(int index, bool isSelect) {
  if (index < 0 || index >= static_cast<int>(itemList.size())) return;
  const ItemData& data = isSelect ? select : normal;
  // The toggle is put back to off even for the selected row, which is marked by its look alone. A
  // further tap can then turn it on again and reach OnSelectItem.
  itemList[index]->Refresh(options[index], false, data.bgSprite, data.bgColor, data.textColor);
}

void UIDropDown::OnSelectItem(UIDropDownItem* row) {
  if (selectOnHide && optionView != nullptr) optionView->Hide();
  int index = -1;
  for (size_t i = 0; i < itemList.size(); ++i)
    if (itemList[i] == row) index = static_cast<int>(i);
  if (index < 0) {
    LogUtil::LogError("not find item index");
    return;
  }
  if (index == Value()) {
    RefreshItem(index, true);
    return;
  }
  // The old row is repainted before SetValue, because afterwards Value() names the new one. Going
  // from 2 to 4, row 2 gets the normal look, the value becomes 4 and row 4 gets the select look.
  // At -1 there is no old row.
  if (Value() != -1) RefreshItem(Value(), false);
  SetValue(index);
  RefreshItem(index, true);
  if (selectLabel != nullptr) selectLabel->SetText(options[Value()]);
  onValueChanged.Invoke(Value());
}

void UIDropDown::SelectClear() {
  if (Value() == -1) return;
  RefreshItem(Value(), false);
  SetValue(-1);
  if (selectLabel != nullptr) selectLabel->SetText(NoSelectionText());
  onValueChanged.Invoke(-1);
}

void UIDropDown::OnClickButton() {
  // Before the first Initialize there is no option view to open.
  if (optionView != nullptr) optionView->Show();
}

}  // namespace UI
