/*
 * Draws one option line: grade pictures, name and value text. The drawing itself sits in static
 * functions that take the images and labels as arguments, so another widget class can use them on
 * its own parts; SetGrade and SetValue pass in this object's. The frame data is fetched from the
 * window manager on each call and not kept.
 */
#include "ui/windows/inventory/ui_equip_slot_option_item.h"

#include "resources/resource_manager.h"
#include "model/player/zelra_statics.h"
#include "core/composite_format.h"
#include "model/items/item_grade.h"
#include "model/player/hero_slot_option_data.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"

namespace {

const platform::Sprite* UISprite(const std::string& name) {
  if (name.empty() || !ResourceManager::HasInstance()) return nullptr;
  return ResourceManager::Instance()->GetUISprite(name);
}

void ShowPicture(platform::Image* image, const platform::Sprite* sprite, bool show) {
  if (image == nullptr) return;
  image->SetSprite(sprite);
  image->node()->SetActive(show);
}

}  // namespace

void UiEquipSlotOptionItem::Awake() {
  imgGradeBG = UI::FindPart<platform::Image>(node(), "imgGradeBG");
  imgGrade = UI::FindPart<platform::Image>(node(), "imgGrade");
  txtName = UI::FindPart<platform::Label>(node(), "txtName");
  txtValue = UI::FindPart<platform::Label>(node(), "txtValue");
}

const UIItemFrameData* UiEquipSlotOptionItem::FrameData() {
  return UI::UIManager::HasInstance() ? UI::UIManager::Instance()->ItemFrameData() : nullptr;
}

void UiEquipSlotOptionItem::ShowGradePictures(platform::Image* background, platform::Image* grade, int32_t gradeValue) {
  const UIItemFrameData* data = FrameData();
  const UIItemFrameData::FrameData* frame = data != nullptr ? data->Item(static_cast<ItemGrade>(gradeValue)) : nullptr;
  // A missing window manager, missing frame asset and a grade without a record all end here. Both
  // sprites are cleared as well as hidden, so a reused widget keeps nothing of its previous grade.
  if (frame == nullptr) {
    ShowPicture(background, nullptr, false);
    ShowPicture(grade, nullptr, false);
    return;
  }
  ShowPicture(background, UISprite(frame->iconBg), true);
  // Only the first rank picture is used. The list may be empty, and front() on an empty vector is
  // undefined, hence the test; the image is then active with a null sprite.
  ShowPicture(grade, frame->icons.empty() ? nullptr : UISprite(frame->icons.front()), true);
}

void UiEquipSlotOptionItem::WriteValue(platform::Label* label, int32_t value) {
  if (label == nullptr) return;
  // The float division keeps the decimals and the format writes two of them: were the reference
  // 100, a value of 1234 would read 12.34%.
  label->SetText(core::Format(VALUE_FORMAT, static_cast<float>(value) / static_cast<float>(HeroSlotOptionData::STAT_VALUE_REFERENCE)));
}

void UiEquipSlotOptionItem::Refresh(const HeroSlotOptionPresetItemData& line) {
  SetGrade(line.grade);
  if (txtName != nullptr) txtName->SetText(ZELRA::ZELRAStatics::ToTextName(line.stat));
  SetValue(line.value);
}

void UiEquipSlotOptionItem::SetGrade(int32_t grade) { ShowGradePictures(imgGradeBG, imgGrade, grade); }

void UiEquipSlotOptionItem::SetValue(int32_t value) { WriteValue(txtValue, value); }
