#pragma once
// The summon window: the bottom window of kind Summon, with an equipment page and a stat-stone
// page switched by its tabs. Each page summons through the summon service and opens the result
// window with what came out.
//
// The template's parts: the toggles under "Tabs" in page order (there may be more toggles than
// pages) and the pages "PageEquipment" (SummonPageEquipment) and "PageStone" (SummonPageStone).
// The tabs are bound on the template to OnTabPage.
#include <vector>

#include "platform/enum_names.h"
#include "ui/framework/bottom_window.h"
#include "ui/hud/hud_channel_listener.h"

namespace platform {
class Toggle;
}
struct WealthChangeData;
class SummonPage;

class SummonWindow : public UI::Battle::BottomWindow {
 public:
  static constexpr const char* ClassName = "SummonWindow";

  enum class PageType : int { Equipment = 0, StatStone = 1, None = 2 };
  friend constexpr auto DescribeEnum(PageType) {
    using enum PageType;
    return platform::MakeEnumTable<PageType>("PageType", {{"Equipment", Equipment}, {"StatStone", StatStone}, {"None", None}});
  }

  // The sound effects the result window plays, loaded when the window is made.
  static constexpr const char* PRELOAD_SOUNDS[] = {"summon/box_flip", "summon/start_sound", "summon/twinkle_sound"};

  SummonWindow() = default;
  SummonWindow(const SummonWindow& other) : UI::Battle::BottomWindow(other) {}

  WindowType Type() const override { return WindowType::Summon; }
  void OnCreate(GameScene* scene) override;
  void Refresh() override;
  using UI::Battle::BottomWindow::Refresh;

  void OnTabPage(bool isOn);
  void OnSelectPage(PageType type);
  void OnWealthChange(const WealthChangeData& data);

  PageType CurrentPageType() const { return currentPageType; }
  SummonPage* CurrentPage() const { return currentPage; }
  const std::vector<SummonPage*>& Pages() const { return pages; }
  const std::vector<platform::Toggle*>& ToggleList() const { return toggleList; }

  // One summon of this window at a time: set from a press until its result window exists (or the
  // summon is refused), so a second press cannot overwrite the summon service's shared results.
  bool IsSummoning() const { return summoning; }
  void SetSummoning(bool value) { summoning = value; }

  std::vector<SummonPage*> pages;
  std::vector<platform::Toggle*> pageToggles;

 protected:
  void Awake() override;

 private:
  PageType currentPageType = PageType::None;
  SummonPage* currentPage = nullptr;
  std::vector<platform::Toggle*> toggleList;
  bool summoning = false;
  UI::HudChannels channels_;
};
