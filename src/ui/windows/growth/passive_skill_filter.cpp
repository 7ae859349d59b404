/*
 * Turns a set of item options into the rows of a drop-down and maps the chosen row back to its
 * option. The sorted options are kept in a list parallel to the row texts, so the drop-down's
 * value doubles as an index into that list. Awake has to come first for the display order to
 * apply, since it loads the order that Initialize sorts with. Value changes and the opening or
 * closing of the option view both end in one button refresh, which works from current state alone.
 */
#include "ui/windows/growth/passive_skill_filter.h"

#include <algorithm>

#include "core/enum_helper.h"
#include "core/string_manager.h"
#include "data/table_manager.h"
#include "model/skills/passive_skill_info.h"
#include "platform/engine.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "resources/resource_manager.h"
#include "ui/framework/ui_drop_down_option_view.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/inventory/stat_display_order.h"

void PassiveSkillFilter::Awake() {
  UI::UIDropDown::Awake();
  selectedGroup = UI::FindNode(node(), "SelectedGroup");
  selecteFilterLabel = UI::FindPart<platform::Label>(node(), "SelectedGroup/Label");
  if (ResourceManager::HasInstance())
    statOrder = ResourceManager::Instance()->GetScriptableData<StatDisplayOrder>(
        statOrderAddress.empty() ? StatDisplayOrder::ADDRESS : statOrderAddress);
}

void PassiveSkillFilter::Initialize() {
  auto* table = TableManager::Instance()->GetTable<PassiveSkillTable>();
  Initialize(table != nullptr ? table->GetAllOptionSet() : std::set<ItemOption>{});
}

// May run again with another set: list, texts and fillers are rebuilt, while the listeners are
// added once. Without a display order the options keep the ascending order of the set.
void PassiveSkillFilter::Initialize(const std::set<ItemOption>& options) {
  const std::vector<ItemOption> given(options.begin(), options.end());
  if (statOrder != nullptr)
    statOrder->Sort(optionList, given);
  else
    optionList = given;
  std::vector<std::string> texts;
  texts.reserve(optionList.size());
  for (const ItemOption option : optionList)
    texts.push_back(StringManager::Instance()->GetText(EnumHelper<ItemOption>::GetStringKey(option)));
  // -1 is the value RefreshButtons reads as nothing chosen.
  UI::UIDropDown::Initialize(texts, -1);
  if (itemScrollContent != nullptr) {
    // A second build drops the fillers of the first.
    for (size_t i = itemScrollContent->childCount(); i-- > 0;) {
      // Counting down from the last child keeps the indexes still to be visited valid after a
      // child is destroyed.
      platform::SceneNode* child = itemScrollContent->GetChild(i);
      if (child->name() == FILLER_NAME) platform::DestroyImmediate(child);
    }
    // Ten options leave a remainder of 2 and get 2 fillers, making 12 cells; eight leave 0 and get
    // none.
    const int remainder = static_cast<int>(optionList.size()) % 4;
    if (remainder != 0) {
      const int fillers = 4 - remainder;
      for (int i = 0; i < fillers; ++i) {
        const int children = static_cast<int>(itemScrollContent->childCount());
        platform::SceneNode* filler = itemScrollContent->CreateChild(FILLER_NAME);
        filler->AddComponent<platform::RectTransform>();
        filler->SetSiblingIndex(std::max(0, children - fillers));
      }
    }
  }
  // A second set of listeners would run the handlers twice for each change, hence the flag.
  if (!listening_) {
    listening_ = true;
    const platform::ObjectRef<PassiveSkillFilter> self(this);
    onValueChanged.AddListener([self](int index) {
      if (PassiveSkillFilter* filter = self.Get()) filter->OnValueChanage(index);
    });
    if (optionView != nullptr)
      optionView->onAcitveChange.AddListener([self](bool isOpen) {
        if (PassiveSkillFilter* filter = self.Get()) filter->OnOptionViewChange(isOpen);
      });
  }
  RefreshButtons();
}

// With ten options the values 0 to 9 give an option; -1 or 10 gives None.
ItemOption PassiveSkillFilter::GetSelectedOption() const {
  const int value = Value();
  if (value < 0 || value >= static_cast<int>(optionList.size())) return ItemOption::None;
  return optionList[static_cast<size_t>(value)];
}

void PassiveSkillFilter::OnValueChanage(int index) {
  if (selecteFilterLabel != nullptr) {
    const bool chosen = Value() != -1 && index < static_cast<int>(options.size()) && Value() < static_cast<int>(options.size());
    selecteFilterLabel->SetText(chosen ? options[static_cast<size_t>(Value())] : "");
  }
  RefreshButtons();
}

// An open option view hides both the group and the button. Once it is closed, a choice shows the
// group and no choice shows the button. A missing option view counts as closed.
void PassiveSkillFilter::RefreshButtons() {
  const bool open = optionView != nullptr && optionView->IsActive();
  const bool chosen = Value() != -1;
  if (selectedGroup != nullptr) selectedGroup->SetActive(!open && chosen);
  if (butotn != nullptr) butotn->node()->SetActive(!open && !chosen);
}

void PassiveSkillFilter::OnOptionViewChange(bool) { RefreshButtons(); }
void PassiveSkillFilter::OnClickClear() { SelectClear(); }
void PassiveSkillFilter::OnClickSelectedOption() { OnClickButton(); }
void PassiveSkillFilter::OnClickHideView() {
  if (optionView != nullptr) optionView->Hide();
  RefreshButtons();
}
