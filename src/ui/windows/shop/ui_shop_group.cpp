/*
 * Builds one shop group as a row of sections and keeps them for reuse. The full Refresh reads the
 * sections of a shop type and group from the table and fills them by position, copying the
 * template when too few exist and hiding the surplus. The in-place Refresh and ShownSections then
 * go by each section's active flag, so that flag decides what counts as shown.
 */
#include "ui/windows/shop/ui_shop_group.h"

#include "data/table_manager.h"
#include "model/items/goods_type.h"
#include "platform/engine.h"
#include "platform/scene_node.h"
#include "platform/ui/content_size_fitter.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/shop/ui_shop_section.h"

void UIShopGroup::Awake() {
  sectionParent = UI::FindNode(node(), "Sections");
  sectionTemplate = UI::FindNode(node(), "Sections/SectionTemplate");
  if (sectionTemplate != nullptr) sectionTemplate->SetActive(false);
  if (sectionParent != nullptr) sizeFitter = sectionParent->GetComponent<platform::ContentSizeFitter>();
}

void UIShopGroup::Refresh(ShopType type, const std::string& name, Callback callbackUpdate) {
  // 1. Sections built for another shop type are not reused.
  if (shopType != ShopType::None && shopType != type) {
    // The list must be emptied along with the nodes, because the loops over it use each entry
    // without a check.
    for (UIShopSection* section : listShopSection) platform::Destroy(section->node());
    listShopSection.clear();
  }
  // 2.
  shopType = type;
  groupName = name == ALL_GROUP_KEY ? std::string() : name;
  // 3.
  const auto* table = TableManager::Instance()->GetTable<ShopDataTable>();
  // Without the table the map is empty, and RefreshListSection then hides every section.
  ShopSectionMap sections = table != nullptr ? table->GetValue(shopType, groupName) : ShopSectionMap{};
  RefreshListSection(sections, callbackUpdate);
}

// With 5 sections built and 3 in the map, sections 3 and 4 hide while 0 to 2 are filled again.
// With 2 built, a third is made.
void UIShopGroup::RefreshListSection(ShopSectionMap& sections, const Callback& callbackUpdate) {
  // 4. Only the sections past the list hide: hiding one that shows again below in this frame would
  // switch all its cells off and on for nothing.
  for (size_t k = sections.size(); k < listShopSection.size(); ++k) listShopSection[k]->node()->SetActive(false);
  // 5.
  size_t i = 0;
  for (auto& [sectionName, rows] : sections) {
    while (listShopSection.size() <= i) {
      UIShopSection* made = GetNewUiSection();
      // No usable template: the remaining names of the map get no section.
      if (made == nullptr) return;
      listShopSection.push_back(made);
    }
    UIShopSection* section = listShopSection[i];
    section->node()->SetActive(true);
    // Only the first section, in the map's order, of a Mileage shop is given a goods type.
    const GoodsType goods = i == 0 && shopType == ShopType::Mileage ? GoodsType::Mileage : GoodsType::None;
    section->Refresh<ShopData>(sectionName, rows, goods, callbackUpdate);
    ++i;
  }
}

UIShopSection* UIShopGroup::GetNewUiSection() {
  if (sectionTemplate == nullptr || sectionParent == nullptr) return nullptr;
  platform::SceneNode* made = platform::Instantiate(*sectionTemplate, sectionParent);
  auto* section = made->GetComponent<UIShopSection>();
  // A copy without the section component would stay under the parent with nothing tracking it.
  if (section == nullptr) platform::Destroy(made);
  return section;
}

void UIShopGroup::Refresh(bool onlyChanged) {
  for (UIShopSection* section : listShopSection)
    if (section->node()->activeSelf()) section->Refresh(onlyChanged);
}

void UIShopGroup::RefreshEnable() { node()->SetActive(true); }

// Switches the size fitter off on the next frame and on again about a second later. The caller
// gets a routine, so the work is spread over frames.
platform::Routine UIShopGroup::RefreshLayout() {
  co_await platform::NextFrame{};
  if (sizeFitter != nullptr) sizeFitter->SetEnabled(false);
  co_await platform::WaitForSeconds{1.0f};
  if (sizeFitter != nullptr) sizeFitter->SetEnabled(true);
}

std::vector<UIShopSection*> UIShopGroup::ShownSections() const {
  std::vector<UIShopSection*> shown;
  for (UIShopSection* section : listShopSection)
    if (section->node()->activeSelf()) shown.push_back(section);
  return shown;
}
