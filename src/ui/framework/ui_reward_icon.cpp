/*
 * Shows one reward item through the icon's linked parts. Awake finds the parts not already set and
 * forwards the button to OnClick; Refresh stores the item and passes it on to each part. Parts may
 * be missing, so each use tests its pointer first.
 */
#include "ui/framework/ui_reward_icon.h"

#include <string_view>

#include "battle/characters/item_anchor.h"
#include "core/string_manager.h"
#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_item_frame.h"
#include "ui/framework/ui_item_grade.h"
#include "ui/framework/ui_parts.h"

namespace {

template <class T>
void LinkOptional(const platform::SceneNode* root, T*& part, std::string_view path) {
  if (part != nullptr) return;
  if (const platform::SceneNode* found = root->Find(path)) part = found->GetComponent<T>();
}

}  // namespace

void UIRewardIcon::Awake() {
  if (countLabel == nullptr) countLabel = UI::FindPart<platform::Label>(node(), "TextCount");
  LinkOptional(node(), itemAnchor, "itemAnchor");
  LinkOptional(node(), uiFrame, "UIItemFrame");
  LinkOptional(node(), nameLabel, "TextName");
  LinkOptional(node(), uiGrade, "UIItemGrade");
  if (auto* button = GetComponent<platform::Button>()) {
    // The button keeps this listener, so it checks a reference at each click instead of holding a
    // raw this.
    const platform::ObjectRef<UIRewardIcon> self(this);
    button->onClick().AddListener([self] {
      if (UIRewardIcon* alive = self.Get()) alive->OnClick();
    });
  }
}

void UIRewardIcon::Refresh(const Item::RewardItemData& item, float scale) {
  if (data_)
    *data_ = item;
  else
    data_.emplace(item);
  // The anchor gets the address of the stored copy, not of the argument; the optional holds its
  // value in place, so that address is the same at each refresh.
  if (itemAnchor != nullptr) itemAnchor->Refresh(&*data_, scale);
  SetCountLabel(item.count);
  if (nameLabel != nullptr) nameLabel->SetText(StringManager::Instance()->GetText(item.name));
  if (uiFrame != nullptr) {
    uiFrame->Refresh(item.grade);
    uiFrame->SetActiveRankIcon(item.type() != RewardItemType::Goods);
  }
  RefreshGrade(item.grade, item.rank);
}

void UIRewardIcon::RefreshGrade(ItemGrade grade, int32_t rank) {
  if (uiGrade == nullptr) return;
  if (rank != 0) {
    // An earlier rank 0 may have hidden the node, so it is switched on again here.
    uiGrade->node()->SetActive(true);
    uiGrade->Refresh(grade, rank);
  } else {
    uiGrade->node()->SetActive(false);
    uiGrade->Clear();
  }
}

void UIRewardIcon::SetCountLabel(int64_t count) {
  if (countLabel != nullptr) countLabel->SetText(StringManager::Instance()->GetDigtStringWithComma(count));
}

void UIRewardIcon::OnClick() {
  if (onClick) onClick(this);
}
