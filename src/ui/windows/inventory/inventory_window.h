#pragma once
// The inventory: the bottom window of kind Inventory, with two pages switched by its tabs, the
// equipment page (0) and the slot-option page (1).
//
// The template's parts: the Toggles under "Tabs" in order, "objEquipment" (shown with the
// equipment page), "PageEquipment" (PageEquipment), "PageSlotOption" (PageSlotOption).
#include <any>
#include <vector>

#include "platform/enum_names.h"
#include "ui/framework/bottom_window.h"

namespace platform {
class SceneNode;
class Toggle;
}  // namespace platform
class PageEquipment;

class InventoryWIndow : public UI::Battle::BottomWindow {
 public:
  static constexpr const char* ClassName = "InventoryWIndow";

  enum class InvenPage : int { None = -1, PageEquipment = 0, PageSlotOption = 1 };
  friend constexpr auto DescribeEnum(InvenPage) {
    using enum InvenPage;
    return platform::MakeEnumTable<InvenPage>(
        "InvenPage", {{"None", None}, {"PageEquipment", PageEquipment}, {"PageSlotOption", PageSlotOption}});
  }

  InventoryWIndow() = default;
  InventoryWIndow(const InventoryWIndow& other) : UI::Battle::BottomWindow(other) {}

  WindowType Type() const override { return WindowType::Inventory; }
  void Refresh() override;
  // Payload InvenPage: shows that page; any other payload closes the window.
  void Refresh(const std::any& data) override;
  void OnClose() override;

  void onTab(bool isOn);
  int GetEnableIndex() const;
  void OnChangeItemWhenSleep(const std::vector<int>& itemNos);

  InvenPage ActivePage() const { return activePage; }

  std::vector<platform::Toggle*> listToggle;
  platform::SceneNode* objEquipment = nullptr;
  PageEquipment* pageEquipment = nullptr;
  platform::SceneNode* pageSlotOption = nullptr;
  InvenPage activePage = InvenPage::None;

 protected:
  void Awake() override;

 private:
  void ShowPage(InvenPage page);
};
