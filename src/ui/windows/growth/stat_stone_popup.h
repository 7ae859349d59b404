#pragma once
// The stat-stone window: four pages behind four tabs (wear, level-up, decompose, shop, in
// StatStonePageType order), the stone-piece counter with its tooltip. The hero's stats are
// recomputed at the close, and only when a page reported a change of the worn stones.
//
// The template's parts: "Popup/Tabs" (one Toggle per page, with a ToggleGroup), "Popup/Pages" (the
// PageStatStone components in page order), "Popup/PieceCounter" (Image, the tooltip's anchor; its
// Button is bound to ShowStonePieceCountToolTip) with "TxtCount" (Label).
#include <cstdint>
#include <vector>

#include "core/game_event_channels.h"
#include "ui/framework/ui_window.h"
#include "ui/hud/hud_channel_listener.h"
#include "ui/windows/growth/stat_stone_page_type.h"

namespace platform {
class Image;
class Label;
class Toggle;
}  // namespace platform
class PageStatStone;

class StatStonePopup : public UI::UIWindow {
 public:
  static constexpr const char* ClassName = "StatStonePopup";

  StatStonePopup() = default;
  StatStonePopup(const StatStonePopup& other) : UI::UIWindow(other) {}

  // Refused while one is being created, and with a toast while stat stones are content-locked.
  static void Show();
  static bool IsLoading() { return isLoading; }
  static void ResetLoading() { isLoading = false; }

  bool Reusable() const override { return true; }
  void OnCreate(GameScene* scene) override;
  void Refresh() override;
  using UI::UIWindow::Refresh;
  void OnClose() override;

  void SetPage(int page);
  void onTab(bool isOn);
  int GetEnableIndex() const;
  void SetStonePieceCount(int64_t count);
  void UpdateUiWealthExpansion(WealthChangeData change);
  void OnChangeItems(const std::vector<int>& itemNos);
  void ShowStonePieceCountToolTip();

  StatStonePageType CurrentPage() const { return currentPage; }
  PageStatStone* Page(StatStonePageType page) const;
  bool IsStatChange() const { return isStatChnage; }

  std::vector<platform::Toggle*> listToggle;
  std::vector<PageStatStone*> listPage;
  platform::Label* txtStonePieceCount = nullptr;
  platform::Image* imgFrameTooltip = nullptr;

 protected:
  void Awake() override;

 private:
  StatStonePageType currentPage = StatStonePageType::None;
  bool isStatChnage = false;
  UI::HudChannels channels_;
  static inline bool isLoading = false;
};
