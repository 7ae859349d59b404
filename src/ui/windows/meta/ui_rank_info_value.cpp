/*
 * Writes a name and a value into two labels, which are looked up once, by Awake or by a Refresh
 * that runs before it.
 */
#include "ui/windows/meta/ui_rank_info_value.h"

#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_parts.h"

void UIRankInfoValue::Awake() { FindParts(); }

void UIRankInfoValue::FindParts() {
  if (found) return;
  found = true;
  txtName = UI::FindPart<platform::Label>(node(), "Name");
  txtValue = UI::FindPart<platform::Label>(node(), "Value");
}

void UIRankInfoValue::Refresh(const std::string& name, const std::string& value) {
  FindParts();
  UIHelper::SetText(txtName, name);
  UIHelper::SetText(txtValue, value);
}
