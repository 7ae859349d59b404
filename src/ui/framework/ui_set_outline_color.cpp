/*
 * Hands the label and colour to the outline helper, taking the label from its own object when none
 * is set.
 */
#include "ui/framework/ui_set_outline_color.h"

#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_helper.h"

namespace UI {

void UISetOutlineColor::OnEnable() {
  if (label == nullptr) label = GetComponent<platform::Label>();
  Refresh();
}

void UISetOutlineColor::Refresh() { UIHelper::SetOutlineColor(label, outlineColor); }

}  // namespace UI
