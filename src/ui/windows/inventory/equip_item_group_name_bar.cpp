/*
 * Fills a group header and passes its button press on as a sub type. Refresh stores the callback
 * and sub type that OnBtnSelect hands over; disabling the header drops the callback, so it needs a
 * new Refresh before it reports again.
 */
#include "ui/windows/inventory/equip_item_group_name_bar.h"

#include <string>

#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_parts.h"

void EquipItemGroupNameBar::Awake() {
  if (platform::SceneNode* icon = node()->Find("ImgIcon")) imgIcon = icon->GetComponent<platform::Image>();
  txtGroupName = UI::FindPart<platform::Label>(node(), "TxtGroupName");
  decoOpen = UI::FindNode(node(), "DecoOpen");
  btnOpen = UI::FindPart<platform::Button>(node(), "BtnOpen");
}

void EquipItemGroupNameBar::Refresh(SubType type, int count, Callback onOpen) {
  callback = std::move(onOpen);
  subType = type;
  if (txtGroupName != nullptr) txtGroupName->SetText(UIHelper::GetNameText(type) + "(" + std::to_string(count) + ")");
  // An empty group still shows its name, ending in "(0)", but cannot be opened.
  if (btnOpen != nullptr) btnOpen->SetInteractable(count > 0);
  if (decoOpen != nullptr) decoOpen->SetActive(count > 0);
}

void EquipItemGroupNameBar::OnBtnSelect() {
  if (callback) callback(subType);
}
