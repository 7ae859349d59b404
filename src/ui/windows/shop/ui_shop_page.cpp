/*
 * Turns a shop type into a list of group keys, a bar of tabs and a pool of group views. Refresh
 * works out the keys at once and leaves the building to RefreshListGroup, which spreads it over
 * frames with the size fitting off and then goes through ShowGroup to resetLayout, where one group
 * is left visible. A tab press enters at onTab and takes that same last step. Keys, tabs, badges
 * and group views share one index, so position 0 is the all-groups view whenever there is more
 * than one key. Purchases come back through OnItemUpdate.
 */
#include "ui/windows/shop/ui_shop_page.h"

#include <algorithm>

#include "core/log_util.h"
#include "core/string_manager.h"
#include "data/shop_data.h"
#include "data/table_manager.h"
#include "platform/engine.h"
#include "platform/enum_names.h"
#include "platform/scene_node.h"
#include "platform/time.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/shop/ui_shop_category_toggle.h"
#include "ui/windows/shop/ui_shop_group.h"

namespace {

const ShopDataTable* ShopTable() {
  return TableManager::HasInstance() ? TableManager::Instance()->GetTable<ShopDataTable>() : nullptr;
}

}  // namespace

void UIShopPage::Awake() {
  objToggleGroup = UI::FindNode(node(), "ToggleGroup");
  CollectShopTabs(objToggleGroup, listToggle, listToggleNotiBadge, listTextToggle);
  groupParent = UI::FindNode(node(), "Scroll/Groups");
  groupTemplate = UI::FindNode(node(), "Scroll/Groups/GroupTemplate");
  if (groupTemplate != nullptr) groupTemplate->SetActive(false);
  if (groupParent != nullptr) {
    sizeFitter = groupParent->GetComponent<platform::ContentSizeFitter>();
    groupLayout = groupParent->GetComponent<platform::LayoutGroup>();
  }
  // The listeners hold a reference that is looked up on each call, not a bare this, so a toggle
  // event that comes after the page is gone does nothing.
  const platform::ObjectRef<UIShopPage> self(this);
  for (platform::Toggle* toggle : listToggle)
    toggle->onValueChanged().AddListener([self](bool isOn) {
      if (UIShopPage* page = self.Get()) page->onTab(isOn);
    });
  awoken = true;
}

void UIShopPage::OnEnable() {
  // Until Awake has run to its end the fitter and layout are not known, so there is nothing to
  // switch.
  if (awoken) StartRoutine(UpdateEnable());
}

void UIShopPage::SetSizeFitting(bool on) {
  if (sizeFitter != nullptr) sizeFitter->SetEnabled(on);
  // The groups' stacking waits with the fitting: laid out once when both come back on, not in every
  // frame of the rebuild.
  if (groupLayout != nullptr) groupLayout->SetEnabled(on);
}

void UIShopPage::Refresh(ShopType type, Callback callback) {
  // 1.
  callbackUpdate = std::move(callback);
  // Has to be set before the steps below: CleanUpListGroup and UpdateNotiBadge read the member,
  // not the argument.
  shopType = type;
  // 2.
  const ShopDataTable* table = ShopTable();
  std::vector<std::string> groups = table != nullptr ? table->GetGroupList(shopType) : std::vector<std::string>{};
  // 3.
  CleanUpListGroup(groups);
  // 4.
  listGroup.clear();
  // The key for all groups is added only after the clean-up, so it counts open groups: A and B
  // give three tabs (all, A, B), while A alone gives one key and no tab bar.
  if (groups.size() > 1) listGroup.emplace_back(UIShopGroup::ALL_GROUP_KEY);
  listGroup.insert(listGroup.end(), groups.begin(), groups.end());
  // More groups than the template has tabs: the tabs take those that fit; the all-groups view
  // still lists the rows of every group.
  if (listGroup.size() > 1 && listGroup.size() > listToggle.size()) {
    LogUtil::LogWarning("shop page " + platform::EnumToString(shopType) + " has " +
                        std::to_string(listGroup.size()) + " tabs for " + std::to_string(listToggle.size()) +
                        " group toggles; the last ones are left out");
    // With keys for all, A, B, C, D and four toggles, the list is cut to all, A, B, C. The lower
    // bound of 1 keeps the all-groups view when the template has no toggles.
    listGroup.resize(std::max<size_t>(1, listToggle.size()));
  }
  // 5.
  const bool tabs = listGroup.size() > 1;
  if (objToggleGroup != nullptr) objToggleGroup->SetActive(tabs);
  if (tabs) RefreshToggle(listGroup);
  else UpdateNotiBadge(listGroup);
  // 6.
  StartRoutine(RefreshListGroup(listGroup));
}

void UIShopPage::CleanUpListGroup(std::vector<std::string>& list) const {
  const ShopDataTable* table = ShopTable();
  if (table == nullptr) return;
  // Drops the groups the table reports as not available for this shop type; the order of the rest
  // is kept, and with it the order of the tabs.
  std::erase_if(list, [&](const std::string& group) { return !table->AvailableGroup(shopType, group); });
}

void UIShopPage::RefreshToggle(const std::vector<std::string>& list) {
  // Switched off first because a shop type shown earlier may have used more tabs than this one.
  for (platform::Toggle* toggle : listToggle) toggle->node()->SetActive(false);
  for (size_t i = 0; i < list.size() && i < listToggle.size(); ++i) {
    listToggle[i]->node()->SetActive(true);
    if (platform::Label* label = listTextToggle[i]) label->SetText(StringManager::Instance()->GetText(list[i]));
  }
  UpdateNotiBadge(list);
}

void UIShopPage::UpdateNotiBadge(const std::vector<std::string>& list) {
  // 1.
  if (list.empty() || listToggleNotiBadge.empty()) return;
  const ShopDataTable* table = ShopTable();
  // 4. A single group lights nothing.
  if (list.size() == 1) {
    if (listToggleNotiBadge[0] != nullptr) listToggleNotiBadge[0]->SetActive(false);
    return;
  }
  // 2.
  bool any = false;
  // Starts at 1 because tab 0 stands for all groups: it has no state of its own and is lit below
  // if at least one of the others is.
  for (size_t i = 1; i < list.size() && i < listToggleNotiBadge.size(); ++i) {
    const bool lit = table != nullptr && table->NotiBadge(shopType, list[i]);
    if (listToggleNotiBadge[i] != nullptr) listToggleNotiBadge[i]->SetActive(lit);
    any = any || lit;
  }
  // 3.
  if (listToggleNotiBadge[0] != nullptr) listToggleNotiBadge[0]->SetActive(any);
}

// Grows the pool of group views up to the index and never shrinks it, so later shop types reuse
// the copies. Null when the template or its parent is missing, or when the copy has no
// UIShopGroup, which is then destroyed.
UIShopGroup* UIShopPage::GroupAt(size_t index) {
  while (listShopGroup.size() <= index) {
    if (groupTemplate == nullptr || groupParent == nullptr) return nullptr;
    platform::SceneNode* made = platform::Instantiate(*groupTemplate, groupParent);
    auto* group = made->GetComponent<UIShopGroup>();
    if (group == nullptr) {
      platform::Destroy(made);
      return nullptr;
    }
    listShopGroup.push_back(group);
  }
  return listShopGroup[index];
}

// The list is taken by value on purpose: the routine goes on after Refresh has returned, and a
// reference to listGroup would follow a later Refresh that changes it halfway through.
platform::Routine UIShopPage::RefreshListGroup(std::vector<std::string> list) {
  // 1.
  SetSizeFitting(false);
  co_await platform::NextFrame{};
  // 2. The groups past the list hide; those listed are shown below in this frame, so hiding them
  // first would switch every cell off and on again.
  for (size_t i = 0; i < listShopGroup.size(); ++i) {
    if (i >= list.size()) listShopGroup[i]->node()->SetActive(false);
    // Clears the type on the hidden groups too; those listed get theirs again from the Refresh
    // below.
    listShopGroup[i]->shopType = ShopType::None;
  }
  const platform::ObjectRef<UIShopPage> self(this);
  for (size_t i = 0; i < list.size(); ++i) {
    UIShopGroup* group = GroupAt(i);
    if (group == nullptr) break;
    group->node()->SetActive(true);
    group->Refresh(shopType, list[i], [self] {
      if (UIShopPage* page = self.Get()) page->OnItemUpdate();
    });
  }
  // Read by resetLayout to tell a fresh build from a tab press.
  builtFrame = platform::Time::frameCount();
  currentGroupIndex = 0;
  // Puts the tab bar in step with index 0. The explicit ShowGroup below is still needed, as a
  // toggle that is already on may report no change, and a single group has no tab to press.
  if (list.size() >= 2 && !listToggle.empty()) listToggle[0]->SetIsOn(true);
  if (!list.empty()) ShowGroup(currentGroupIndex);
  co_await platform::NextFrame{};
  // 3.
  SetSizeFitting(true);
}

void UIShopPage::ShowGroup(int index) {
  currentGroupIndex = index;
  StartRoutine(resetLayout(index));
}

platform::Routine UIShopPage::resetLayout(int index) {
  // 1.
  SetSizeFitting(false);
  co_await platform::NextFrame{};
  const bool valid =
      index >= 0 && index < static_cast<int>(listShopGroup.size()) && index < static_cast<int>(listGroup.size());
  // 2. The group to show stays up if it is: switching it off here and on next frame would cascade
  // over every one of its cells twice for nothing. Cells the build drew in the previous frame are
  // redrawn only where their row's state changed since.
  const bool justBuilt = builtFrame >= 0 && platform::Time::frameCount() <= builtFrame + 1;
  for (size_t k = 0; k < listShopGroup.size(); ++k) {
    UIShopGroup* group = listShopGroup[k];
    if (!valid || k != static_cast<size_t>(index)) group->node()->SetActive(false);
    group->Refresh(justBuilt);
  }
  SetSizeFitting(true);
  co_await platform::NextFrame{};
  // 3.
  if (valid) listShopGroup[static_cast<size_t>(index)]->node()->SetActive(true);
}

platform::Routine UIShopPage::UpdateEnable() {
  co_await platform::NextFrame{};
  SetSizeFitting(false);
  co_await platform::NextFrame{};
  SetSizeFitting(true);
}

// The first toggle that is on gives the index; 0 if none is.
int UIShopPage::GetEnableIndex() const {
  for (size_t i = 0; i < listToggle.size(); ++i)
    if (listToggle[i]->isOn()) return static_cast<int>(i);
  return 0;
}

void UIShopPage::onTab(bool isOn) {
  // A change of tab reports the old toggle going off as well as the new one going on; only the
  // latter may start a layout.
  if (!isOn) return;
  ShowGroup(GetEnableIndex());
}

void UIShopPage::OnItemUpdate() {
  // The badges are worked out again before the callback, so the owner finds the page up to date
  // when it is told of the purchase.
  UpdateNotiBadge(listGroup);
  if (callbackUpdate) callbackUpdate();
}

// Goes by the active flags, not currentGroupIndex. During a tab change there is a frame with no
// group up, as resetLayout hides the old one before it shows the new, and the result is then null.
UIShopGroup* UIShopPage::ShownGroup() const {
  for (UIShopGroup* group : listShopGroup)
    if (group->node()->activeSelf()) return group;
  return nullptr;
}
