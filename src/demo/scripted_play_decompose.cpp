// The decomposition part of the scripted play, through the window as a player uses it: the window
// opened by the top menu's Decompose button, two of three copies of a sword tapped, counted up in
// the count popup and decomposed after the confirmation; then the stones held and the game log the loopback server stored.
#include <cstdio>
#include <functional>
#include <string>

#include "demo/scripted_play.h"
#include "demo/scripted_play_steps.h"
#include "core/wealth.h"
#include "model/items/growth_texts.h"
#include "model/items/inventory_data.h"
#include "model/items/item_data.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_common_popup.h"
#include "ui/framework/ui_manager.h"
#include "ui/windows/inventory/decompose_target_confirm_popup.h"
#include "ui/windows/inventory/decompose_window.h"
#include "ui/windows/inventory/equip_item_icon.h"
#include "ui/windows/inventory/pane_equip_list_forl_decompose.h"
#include "ui/windows/inventory/panel_decompose_equip.h"
#include "ui/windows/inventory/panel_decompose_info.h"

namespace app {

namespace {

// A Normal sword of rank 2: two break stones a copy.
constexpr int32_t kSpareSword = 30502;
// Copies added before the window opens. With two decomposed, one of the three remains, so the run
// shows a stack that is only partly used up. Copies held earlier add to the remainder.
constexpr int kHeld = 3;

// Gives the widget only while it is active and null otherwise, so the same call serves as a wait
// condition and as the lookup after it.
template <class T>
T* ActiveWidget() {
  if (!UI::UIManager::HasInstance()) return nullptr;
  T* widget = UI::UIManager::Instance()->GetActiveWidget<T>();
  return widget != nullptr && widget->IsActive() ? widget : nullptr;
}

// Presses the button at a path below the owner's node. A null owner, a missing node or a node
// without a button gives false, the same as a refused click.
bool Click(platform::Component* owner, const std::string& path) {
  platform::SceneNode* node = owner != nullptr ? owner->node()->Find(path) : nullptr;
  platform::Button* button = node != nullptr ? node->GetComponent<platform::Button>() : nullptr;
  return button != nullptr && button->Click();
}


}  // namespace

// Each step depends on the one before, so the first failure prints its line and ends the run,
// closing the window if it was already open. An empty storedLogs is allowed: the wait then looks
// only at the page, and no log is printed.
void RunDecomposePlay(UserData& user, const std::function<void()>& step,
                      const std::function<nlohmann::ordered_json()>& storedLogs) {
  HeroData* hero = user.CurrentHero();
  if (hero == nullptr || !UI::UIManager::HasInstance()) return;
  hero->inventory.AddItem(kSpareSword, kHeld);
  // Read before the decomposition for the closing "before -> after" line: at two stones a copy,
  // two copies take 10 to 14.
  const int64_t stonesBefore = hero->wealth.Get(GoodsType::BreakStone);

  // A named local lives until the function returns, so it covers the early returns too.
  ScenesRunning running;
  if (!PressTopMenuButton(TopWindowType::Decompose, step)) {
    std::printf("play: the top menu shows no Decompose button\n");
    return;
  }
  if (!StepUntil(step, [] { return ActiveWidget<DecomposeWindow>() != nullptr; })) {
    std::printf("play: the top menu's Decompose button opened no decomposition window\n");
    return;
  }
  std::printf("play: the top menu's Decompose button opens the decomposition window\n");
  DecomposeWindow* window = ActiveWidget<DecomposeWindow>();
  // An empty list or a first panel of another type both end as a null page, which then makes the
  // icon null, so the check below catches them all.
  auto* page = dynamic_cast<PanelDecomposeEquip*>(window->listContent.empty() ? nullptr : window->listContent.front());
  EquipItemIcon* icon = page != nullptr ? page->panelEquipList->GetEquipItemIcon(kSpareSword) : nullptr;
  if (icon == nullptr || icon->btnSelect == nullptr || !icon->btnSelect->Click()) {
    std::printf("play: decomposition window lists no spare %d\n", kSpareSword);
    window->OnClickClose();
    return;
  }
  if (!StepUntil(step, [] { return ActiveWidget<DecomposeTargetConfirmPopup>() != nullptr; })) {
    std::printf("play: decomposition count popup did not open\n");
    window->OnClickClose();
    return;
  }
  DecomposeTargetConfirmPopup* popup = ActiveWidget<DecomposeTargetConfirmPopup>();
  // The count text is printed after this press and before the confirmation, while the popup is
  // still open.
  Click(popup, "Popup/BtnPlus");
  std::printf("play: decomposition count %s of %d spare\n", TextOf(popup->txtItemCountInfo).c_str(), popup->Available());
  Click(popup, "Popup/BtnConfirm");
  step();
  PanelDecomposeInfo* info = page->panelInfo;
  std::printf("play: decomposition chosen %d: %s for %s break stones\n", page->panelEquipList->selectedItemId,
              TextOf(info->txtDecomposeCount).c_str(), TextOf(info->txtResultCount).c_str());
  // Serves as the mark for the wait and as the first index to print: with 7 logs stored, the wait
  // needs an eighth and the loop starts at index 7.
  const size_t logsBefore = storedLogs ? storedLogs().size() : 0;
  // The order counts: the first click brings up the confirmation popup, so it must come before
  // ConfirmPopup is asked. The chain stops at the first link that fails, so no null button is
  // clicked.
  if (info->btnDecompose == nullptr || !info->btnDecompose->Click() || info->ConfirmPopup() == nullptr ||
      info->ConfirmPopup()->OkButton() == nullptr || !info->ConfirmPopup()->OkButton()->Click()) {
    std::printf("play: decomposition was not confirmed\n");
    window->OnClickClose();
    return;
  }
  StepUntil(step, [&] {
    // Both must hold, the page no longer waiting for the server and a new log stored, before the
    // results are read.
    return page->ServerWaitBlockId() == 0 && (!storedLogs || storedLogs().size() > logsBefore);
  });
  // A null entry means no copy remains and is printed as 0.
  const Item::ItemData* left = hero->inventory.Get(kSpareSword);
  std::printf("play: decomposed through the window: %d x%d left, break stones %lld -> %lld\n", kSpareSword,
              left != nullptr ? left->count : 0, static_cast<long long>(stonesBefore),
              static_cast<long long>(hero->wealth.Get(GoodsType::BreakStone)));
  if (storedLogs) {
    const nlohmann::ordered_json logs = storedLogs();
    for (size_t i = logsBefore; i < logs.size(); ++i) {
      const nlohmann::ordered_json& log = logs[i];
      // Other logs may have been stored since the mark, so only those with the decomposition title
      // are printed, one line for each record.
      if (log.value("content", "") != growth_texts::kEquipDecomposeLog) continue;
      for (const auto& record : log["record"])
        std::printf("play: game log %s record %s %s %s -> %s\n", growth_texts::kEquipDecomposeLog,
                    record.value("code", "").c_str(), record.value("prevQty", "").c_str(),
                    record.value("incDecQty", "").c_str(), record.value("nowQty", "").c_str());
    }
  }
  window->OnClickClose();
  step();
}

}  // namespace app
