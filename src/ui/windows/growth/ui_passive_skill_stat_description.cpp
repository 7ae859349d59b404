/*
 * Writes an option's display name and formatted value into a summary row's two labels, and blanks
 * them again when the pool takes the row back.
 */
#include "ui/windows/growth/ui_passive_skill_stat_description.h"

#include "core/enum_helper.h"
#include "core/string_manager.h"
#include "model/items/item_option_extension.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_parts.h"

void UIPassiveSkillStatDescription::Awake() {
  titleLabel = UI::FindPart<platform::Label>(node(), "Title");
  valueLabel = UI::FindPart<platform::Label>(node(), "Value");
}

void UIPassiveSkillStatDescription::Refresh(ItemOption option, float value) {
  if (titleLabel != nullptr)
    titleLabel->SetText(StringManager::Instance()->GetText(EnumHelper<ItemOption>::GetStringKey(option)));
  if (valueLabel != nullptr) valueLabel->SetText(ItemOptionExtension::GetStringValue(option, value, true, true, false));
}

void UIPassiveSkillStatDescription::Clear() {
  if (titleLabel != nullptr) titleLabel->SetText("");
  if (valueLabel != nullptr) valueLabel->SetText("");
}

void UIPassiveSkillStatDescriptionPool::Awake() {
  // A prefab that is already set wins; the child lookup runs only when there is none and a path is
  // given.
  if (prefab == nullptr && !prefabPath.empty()) prefab = node()->Find(prefabPath);
}
