/*
 * Gathers the parts of a shop tab row and runs a single category tab. A tab listens to its own
 * Toggle from Awake on and passes itself to the stored callback when it turns on. set_toogle only
 * replaces the id, title key and callback, so a tab can be bound again without adding a second
 * listener.
 */
#include "ui/windows/shop/ui_shop_category_toggle.h"

#include "core/string_manager.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"
#include "ui/framework/ui_parts.h"

// Appends without clearing the vectors. A child without a Toggle is skipped before any push, so
// one index means the same tab in all three, though it may differ from the child index.
void CollectShopTabs(platform::SceneNode* tabs, std::vector<platform::Toggle*>& toggles,
                     std::vector<platform::SceneNode*>& badges, std::vector<platform::Label*>& titles) {
  if (tabs == nullptr) return;
  auto* group = tabs->GetComponent<platform::ToggleGroup>();
  for (size_t i = 0; i < tabs->childCount(); ++i) {
    platform::SceneNode* tab = tabs->GetChild(i);
    auto* toggle = tab->GetComponent<platform::Toggle>();
    if (toggle == nullptr) continue;
    if (group != nullptr) toggle->SetGroup(group);
    toggles.push_back(toggle);
    badges.push_back(UI::FindNode(tab, "NotiBadge"));
    titles.push_back(UI::FindPart<platform::Label>(tab, "Label"));
  }
}

void UIShopCategoryToggle::Awake() {
  toggle = UI::FindPart<platform::Toggle>(node(), "");
  titleLabel = UI::FindPart<platform::Label>(node(), "Label");
  if (toggle != nullptr) {
    // The listener holds an object reference instead of a bare this, so a toggle event that comes
    // after the tab is destroyed does nothing.
    const platform::ObjectRef<UIShopCategoryToggle> self(this);
    toggle->onValueChanged().AddListener([self](bool isActive) {
      if (UIShopCategoryToggle* tab = self.Get()) tab->OnToggle(isActive);
    });
  }
}

void UIShopCategoryToggle::OnEnable() {
  // A tab not bound yet has no key and keeps the text of its template.
  if (!_title_str_key.empty()) SetTitle();
}

void UIShopCategoryToggle::set_toogle(const std::string& categoryId, const std::string& titleKey, Callback callback) {
  category_ = categoryId;
  _title_str_key = titleKey;
  _callback = std::move(callback);
  SetTitle();
}

void UIShopCategoryToggle::SetTitle() {
  if (titleLabel != nullptr) titleLabel->SetText(StringManager::Instance()->GetText(_title_str_key));
}

bool UIShopCategoryToggle::isOn() const { return toggle != nullptr && toggle->isOn(); }

void UIShopCategoryToggle::SetIsOn(bool value) {
  if (toggle != nullptr) toggle->SetIsOn(value);
}

void UIShopCategoryToggle::OnToggle(bool isActive) {
  // Turning off is ignored, so a switch within a toggle group calls back just for the newly
  // selected tab.
  if (isActive && _callback) _callback(this);
}
