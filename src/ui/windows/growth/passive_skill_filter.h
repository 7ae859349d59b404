#pragma once
// The stat filter of the passive tree: a drop-down of every option the passive skills give, in
// display order, padded with empty cells to rows of four. While a stat is chosen its group shows
// the stat in place of the drop-down's button.
//
// The template's parts: those of UIDropDown, and "SelectedGroup" with its label "SelectedGroup/Label".
// Template property: statOrder (address, the shared order when missing). The option view's opening
// and closing reach OnOptionViewChange; the buttons are bound to OnClickClear, OnClickSelectedOption
// and OnClickHideView.
#include <set>
#include <string>
#include <vector>

#include "model/items/item_option.h"
#include "ui/framework/ui_drop_down.h"

class StatDisplayOrder;

class PassiveSkillFilter : public UI::UIDropDown {
 public:
  static constexpr const char* ClassName = "PassiveSkillFilter";
  static constexpr const char* FILLER_NAME = "empty_obj";

  PassiveSkillFilter() = default;
  PassiveSkillFilter(const PassiveSkillFilter& other) : UI::UIDropDown(other), statOrderAddress(other.statOrderAddress) {}

  // The options of the passive skill table.
  void Initialize();
  void Initialize(const std::set<ItemOption>& options);
  ItemOption GetSelectedOption() const;
  void OnValueChanage(int index);
  void RefreshButtons();

  void OnOptionViewChange(bool isOpen);
  void OnClickClear();
  void OnClickSelectedOption();
  void OnClickHideView();

  const std::vector<ItemOption>& OptionList() const { return optionList; }

  StatDisplayOrder* statOrder = nullptr;
  platform::SceneNode* selectedGroup = nullptr;
  platform::Label* selecteFilterLabel = nullptr;
  std::string statOrderAddress;

 protected:
  void Awake() override;

 private:
  std::vector<ItemOption> optionList;
  bool listening_ = false;
};
