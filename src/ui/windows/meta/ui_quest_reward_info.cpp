/*
 * Draws one reward cell by looking the item up in the table and its pictures up by name. Refresh
 * writes the amount before it checks the lookup, then either fills or clears the rest, so a reused
 * cell keeps nothing of its last item. SetGrade turns the grade into a frame record and changes
 * both frame images together.
 */
#include "ui/windows/meta/ui_quest_reward_info.h"

#include <string>

#include "core/log_util.h"
#include "core/string_manager.h"
#include "data/table_manager.h"
#include "model/items/item_info.h"
#include "platform/enum_names.h"
#include "platform/scene_node.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "resources/resource_manager.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/inventory/ui_item_frame_data.h"

namespace {

const platform::Sprite* UISprite(const std::string& name) {
  // Null without a resource manager; the callers pass that on to SetSprite, just as they do when
  // clearing.
  return ResourceManager::HasInstance() ? ResourceManager::Instance()->GetUISprite(name) : nullptr;
}

}  // namespace

void UiQuestRewardInfo::Awake() {
  imgIcon = UI::FindPart<platform::Image>(node(), "Icon");
  txtName = UI::FindPart<platform::Label>(node(), "Name");
  txtValue = UI::FindPart<platform::Label>(node(), "Value");
  imgGradeBg = UI::FindPart<platform::Image>(node(), "GradeBg");
  imgGrade = UI::FindPart<platform::Image>(node(), "Grade");
}

void UiQuestRewardInfo::Refresh(int32_t itemId, int32_t itemValue) {
  const Item::ItemInfo* row = TableManager::Instance()->Get<Item::ItemInfo>(itemId);
  if (txtValue != nullptr) txtValue->SetText(StringManager::Instance()->GetDigtStringWithComma(itemValue));
  if (row == nullptr) {
    // A reward id without an item row would otherwise keep the picture of the cell's last use.
    LogUtil::LogError("unavailable item : " + std::to_string(itemId));
    if (imgIcon != nullptr) imgIcon->SetSprite(nullptr);
    if (txtName != nullptr) txtName->SetText("");
    // None is not logged when it has no frame, so an unknown item leaves a single error.
    SetGrade(ItemGrade::None);
    return;
  }
  if (imgIcon != nullptr) imgIcon->SetSprite(UISprite(row->icon));
  if (txtName != nullptr) txtName->SetText(StringManager::Instance()->GetText(row->name));
  SetGrade(row->Grade());
}

void UiQuestRewardInfo::SetGrade(ItemGrade grade) {
  // The two images change as a pair: if either is missing, the other keeps its sprite.
  if (imgGradeBg == nullptr || imgGrade == nullptr) return;
  // Without a UI manager the frame is null too, so a real grade is then logged and cleared like
  // one lacking a record.
  const UIItemFrameData* frames = UI::UIManager::HasInstance() ? UI::UIManager::Instance()->ItemFrameData() : nullptr;
  const UIItemFrameData::FrameData* frame = frames != nullptr ? frames->Item(grade) : nullptr;
  if (frame == nullptr) {
    // Goods carry no grade and so no frame; only a real grade without its frame is a fault.
    if (grade != ItemGrade::None) LogUtil::LogError("unavailable grade : " + platform::EnumToString(grade));
    imgGradeBg->SetSprite(nullptr);
    imgGrade->SetSprite(nullptr);
    return;
  }
  imgGradeBg->SetSprite(UISprite(frame->frameBg));
  imgGrade->SetSprite(UISprite(frame->frameFg));
}
