#pragma once
// The bottom-menu windows (status, inventory, skill, dungeon, shop, summon): kept for reuse under
// the BottomMain root; each tells its kind.
#include <functional>

#include "platform/enum_names.h"
#include "ui/framework/ui_window.h"

namespace UI::Battle {

class BottomWindow : public UIWindow {
 public:
  enum class WindowType { None = 0, Status = 1, Inventory = 2, Skill = 3, Dungeon = 4, Shop = 5, Summon = 6 };
  friend constexpr auto DescribeEnum(WindowType) {
    using enum WindowType;
    return platform::MakeEnumTable<WindowType>("WindowType", {
        {"None", None}, {"Status", Status}, {"Inventory", Inventory}, {"Skill", Skill},
        {"Dungeon", Dungeon}, {"Shop", Shop}, {"Summon", Summon},
    });
  }

  static constexpr AttachRootType ATTACH_ROOT_TYPE = AttachRootType::BottomMain;

  AttachRootType AttachType() const override { return ATTACH_ROOT_TYPE; }
  bool Reusable() const override { return true; }
  virtual WindowType Type() const = 0;

  // Told of every bottom window that closes, before its parts close.
  static void SetOnCloseBottomWindow(std::function<void(BottomWindow*)> callback) {
    onCloseBottomWIndow = std::move(callback);
  }

  void OnClose() override {
    if (onCloseBottomWIndow) onCloseBottomWIndow(this);
    UIWindow::OnClose();
  }

 private:
  static inline std::function<void(BottomWindow*)> onCloseBottomWIndow;
};

}  // namespace UI::Battle
