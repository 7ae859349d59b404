/*
 * Fills a folding panel with one pooled row per option that the learned passive skills give.
 * Refresh reads the option values from the inventory, orders them, pops and writes the rows and
 * then applies the panel size. The toggle's listener goes through the same sizing step, so opening
 * or closing does not rebuild the rows.
 */
#include "ui/windows/growth/ui_passive_skill_stats.h"

#include "model/skills/passive_skill_inventory.h"
#include "platform/scene_node.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/toggle.h"
#include "resources/resource_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/growth/ui_passive_skill_stat_description.h"
#include "ui/windows/inventory/stat_display_order.h"

void UIPassiveSkillStats::Awake() {
  statFrame = UI::FindPart<platform::RectTransform>(node(), "Frame");
  statRoot = UI::FindNode(node(), "Frame/Scroll/Content");
  statOpenToggle = UI::FindPart<platform::Toggle>(node(), "Toggle");
  statPool = UI::FindPart<UIPassiveSkillStatDescriptionPool>(node(), "Pool");
  if (ResourceManager::HasInstance())
    statOrder = ResourceManager::Instance()->GetScriptableData<StatDisplayOrder>(
        statOrderAddress.empty() ? StatDisplayOrder::ADDRESS : statOrderAddress);
  if (statPool != nullptr) statPool->Initialize(10, false, true);
  if (statOpenToggle != nullptr) {
    // The listener holds an ObjectRef rather than a bare pointer, and does nothing when the
    // reference gives back null.
    const platform::ObjectRef<UIPassiveSkillStats> self(this);
    statOpenToggle->onValueChanged().AddListener([self](bool isOn) {
      if (UIPassiveSkillStats* stats = self.Get()) stats->OnToggleOpenStats(isOn);
    });
  }
  scrollView = statRoot != nullptr ? statRoot->GetComponentInParent<platform::ScrollRect>() : nullptr;
}

void UIPassiveSkillStats::Refresh(const PassiveSkillInventory& inventory) {
  if (statPool != nullptr) statPool->Clear();
  inventory.GetApplyedOptions(applyedOptionTable);
  std::vector<ItemOption> options;
  for (const auto& [option, value] : applyedOptionTable) options.push_back(option);
  if (statOrder != nullptr)
    statOrder->Sort(displayOrders, options);
  else
    displayOrders = options;
  for (const ItemOption option : displayOrders) {
    UIPassiveSkillStatDescription* row = statPool != nullptr ? statPool->Pop(statRoot) : nullptr;
    if (row == nullptr) break;
    // The lookup result is used directly, so displayOrders may hold only options that are in
    // applyedOptionTable.
    row->Refresh(option, applyedOptionTable.find(option)->second);
  }
  ResolveStatFrameSize();
}

void UIPassiveSkillStats::ResolveStatFrameSize() {
  // Without a toggle the panel counts as closed. At the default sizes closing takes the height
  // from 400 to 60 at the same width and hides the scroll area's node.
  const bool open = statOpenToggle != nullptr && statOpenToggle->isOn();
  if (statFrame != nullptr) statFrame->SetSizeDelta(open ? statFrameOpenedSize : statFrameClosedSize);
  if (scrollView != nullptr) scrollView->node()->SetActive(open);
}

void UIPassiveSkillStats::OnToggleOpenStats(bool) { ResolveStatFrameSize(); }
