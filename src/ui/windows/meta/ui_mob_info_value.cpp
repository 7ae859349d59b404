/*
 * Shows one name and value pair; Awake looks up both labels, so it has to run before Refresh for
 * the texts to reach them.
 */
#include "ui/windows/meta/ui_mob_info_value.h"

#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_parts.h"

void UIMobInfoValue::Awake() {
  platform::Component::Awake();
  txtName = UI::FindPart<platform::Label>(node(), "Name");
  txtValue = UI::FindPart<platform::Label>(node(), "Value");
}

void UIMobInfoValue::Refresh(std::string_view name, std::string_view value) {
  UIHelper::SetText(txtName, name);
  UIHelper::SetText(txtValue, value);
}
