#pragma once
// The recycling list of the list-style quick move: one group per chapter, each as tall as its open
// state makes it.
#include <cstdint>

#include "ui/framework/infinity_scroll_irregular_rect.h"
#include "ui/windows/dungeon/quick_move_window.h"
#include "ui/windows/dungeon/ui_map_group_item.h"

class UIMapScroll : public UI::InfinityScrollIrregularRect<UIMapGroupItem, QuickMoveData, UIMapGroupItemPool> {
 public:
  static constexpr const char* ClassName = "UIMapScroll";
  using Base = UI::InfinityScrollIrregularRect<UIMapGroupItem, QuickMoveData, UIMapGroupItemPool>;
  using Base::Refresh;

  UIMapScroll() = default;
  UIMapScroll(const UIMapScroll& other) : Base(other) {}

  void SetFocus(int32_t mapNo);

  platform::Vector2 GetUISize(const QuickMoveData& data) override;
  platform::Vector2 GetPivotBaseSize() override;
};

extern template class UI::InfinityScrollRect<UIMapGroupItem, QuickMoveData, UIMapGroupItemPool>;
extern template class UI::InfinityScrollIrregularRect<UIMapGroupItem, QuickMoveData, UIMapGroupItemPool>;
