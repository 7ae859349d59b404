/*
 * Fills one dice popup line from a preset line. The grade pictures and the value text come from
 * UiEquipSlotOptionItem's static helpers, so both kinds of line are drawn alike; the value range
 * and the highlight frame are added here. Awake finds the parts by name, and Refresh skips those
 * that are null.
 */
#include "ui/windows/inventory/ui_equip_slot_option_dice_popup_item.h"

#include "model/player/zelra_statics.h"
#include "core/composite_format.h"
#include "data/slot_option_data.h"
#include "data/table_manager.h"
#include "model/player/hero_slot_option_data.h"
#include "platform/scene_node.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/inventory/ui_equip_slot_option_item.h"

void UiEquipSlotOptionDicePopupItem::Awake() {
  imgGradeBG = UI::FindPart<platform::Image>(node(), "imgGradeBG");
  imgGrade = UI::FindPart<platform::Image>(node(), "imgGrade");
  txtName = UI::FindPart<platform::Label>(node(), "txtName");
  txtValue = UI::FindPart<platform::Label>(node(), "txtValue");
  txtRandomValue = UI::FindPart<platform::Label>(node(), "txtRandomValue");
  objTopGradeEffectFrame = UI::FindNode(node(), "objTopGradeEffectFrame");
}

const UIItemFrameData* UiEquipSlotOptionDicePopupItem::FrameData() { return UiEquipSlotOptionItem::FrameData(); }

void UiEquipSlotOptionDicePopupItem::Refresh(const HeroSlotOptionPresetItemData& line, bool topGradeEffect) {
  SetGrade(line.grade);
  if (txtName != nullptr) txtName->SetText(ZELRA::ZELRAStatics::ToTextName(line.stat));
  SetValue(line.value);
  if (txtRandomValue != nullptr) {
    const SlotOptionDataTable* table = TableManager::Instance()->GetTable<SlotOptionDataTable>();
    const SlotOptionData* row = table != nullptr ? table->GetValue(line.grade, line.stat) : nullptr;
    if (row != nullptr) {
      // Dividing as floats keeps the fraction: were the reference 100, a minimum of 150 would give
      // 1.5, not 1.
      const float reference = static_cast<float>(HeroSlotOptionData::STAT_VALUE_REFERENCE);
      txtRandomValue->SetText(core::Format(RANDOM_VALUE_FORMAT, static_cast<float>(row->stat_min_value) / reference,
                                           static_cast<float>(row->stat_max_value) / reference));
    }
    // Without a table row for this grade and stat the label is hidden, so the range of an earlier
    // line can't stay on screen.
    txtRandomValue->node()->SetActive(row != nullptr);
  }
  // Set on each refresh, so a reused widget also loses the frame. With the flag on, grade 5 shows
  // it and grade 4 does not.
  if (objTopGradeEffectFrame != nullptr) objTopGradeEffectFrame->SetActive(topGradeEffect && line.grade > 4);
}

void UiEquipSlotOptionDicePopupItem::SetGrade(int32_t grade) {
  UiEquipSlotOptionItem::ShowGradePictures(imgGradeBG, imgGrade, grade);
}

void UiEquipSlotOptionDicePopupItem::SetValue(int32_t value) { UiEquipSlotOptionItem::WriteValue(txtValue, value); }
