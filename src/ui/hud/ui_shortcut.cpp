#include "ui/hud/ui_shortcut.h"

#include "core/composite_format.h"
#include "core/log_util.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/battle_bottom_widget.h"
#include "ui/hud/sleeping_mode_canvas.h"
#include "ui/hud/ui_save.h"
#include "ui/windows/inventory/bag_window.h"
#include "ui/windows/inventory/decompose_window.h"
#include "ui/windows/shop/costume_window.h"

void UIShortcut::Shortcut(ShortcutType type, const std::string& subInfo) {
  if (!UI::UIManager::HasInstance()) {
    RunShortcut(type, subInfo);
    return;
  }
  UI::UIManager* manager = UI::UIManager::Instance();
  manager->StartRoutine(manager->CloseWidgetAll([type, subInfo] { RunShortcut(type, subInfo); }));
}

void UIShortcut::Shortcut(NPCType type) {
  switch (type) {
    case NPCType::UpGold:
    case NPCType::Inventory:
    case NPCType::Skill:
    case NPCType::Training:
    case NPCType::Dungeon:
      Shortcut(static_cast<ShortcutType>(type));
      return;
    case NPCType::Shop:
      Shortcut(ShortcutType::Shop, "Normal");
      return;
    default:
      return;
  }
}

void UIShortcut::Shortcut(TopWindowType type) {
  const int value = static_cast<int>(type);
  if (value < static_cast<int>(TopWindowType::Quest) || value > static_cast<int>(TopWindowType::Stone)) {
    LogUtil::LogWarning(core::Format("not defeind topWindowType shortcurt! {0}", platform::EnumToString(type)));
    return;
  }
  Shortcut(static_cast<ShortcutType>(value + 7));
}

void UIShortcut::RunShortcut(ShortcutType type, const std::string& subInfo) {
  switch (type) {
    case ShortcutType::None:
    case ShortcutType::Training:
      return;
    case ShortcutType::UpGold:
      BattleBottomWidget::Pop(BattleBottomWidget::WindowType::Status, subInfo);
      return;
    case ShortcutType::Skill:
      BattleBottomWidget::Pop(BattleBottomWidget::WindowType::Skill, subInfo);
      return;
    case ShortcutType::Shop:
      BattleBottomWidget::Pop(BattleBottomWidget::WindowType::Shop, subInfo);
      return;
    case ShortcutType::Dungeon:
      BattleBottomWidget::Pop(BattleBottomWidget::WindowType::Dungeon, subInfo);
      return;
    case ShortcutType::Summon:
      BattleBottomWidget::Pop(BattleBottomWidget::WindowType::Summon, subInfo);
      return;
    case ShortcutType::ViewOff:
      if (SleepingModeCanvas* canvas = SleepingModeCanvas::Instance()) canvas->Show();
      return;
    case ShortcutType::Bag: {
      if (UI::UIManager::HasInstance() && UI::UIManager::Instance()->isActiveWidget<BagWindow>()) return;
      // The tab's name, matched exactly; anything else opens the All tab.
      BagCategoryType category = BagCategoryType::None;
      for (const BagCategoryType tab : {BagCategoryType::Box, BagCategoryType::Potion, BagCategoryType::Normal})
        if (platform::EnumToString(tab) == subInfo) category = tab;
      BagWindow::Show(category);
      return;
    }
    case ShortcutType::Save:
      UISave::GetOrCreateShared().TrySave(nullptr);
      return;
    case ShortcutType::Inventory:
      BattleBottomWidget::Pop(BattleBottomWidget::WindowType::Inventory, subInfo);
      return;
    case ShortcutType::Decompose:
      DecomposeWindow::Show();
      return;
    case ShortcutType::Costume:
      if (UI::UIManager::HasInstance() && UI::UIManager::Instance()->isActiveWidget<CostumeWindow>()) return;
      CostumeWindow::Show();
      return;
    default:
      LogUtil::LogWarning("shortcut " + platform::EnumToString(type) + " [" + subInfo + "] has no window yet");
      return;
  }
}
