#include "ui/hud/ui_shortcut.h"

#include "core/log_util.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/sleeping_mode_canvas.h"
#include "ui/hud/ui_save.h"
#include "ui/windows/inventory/bag_window.h"

void UIShortcut::Shortcut(ShortcutType type, const std::string& subInfo) {
  if (!UI::UIManager::HasInstance()) {
    RunShortcut(type, subInfo);
    return;
  }
  UI::UIManager* manager = UI::UIManager::Instance();
  manager->StartRoutine(manager->CloseWidgetAll([type, subInfo] { RunShortcut(type, subInfo); }));
}

void UIShortcut::RunShortcut(ShortcutType type, const std::string& subInfo) {
  switch (type) {
    case ShortcutType::None:
    case ShortcutType::Training:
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
    default:
      LogUtil::LogWarning("shortcut " + platform::EnumToString(type) + " [" + subInfo + "] has no window yet");
      return;
  }
}
