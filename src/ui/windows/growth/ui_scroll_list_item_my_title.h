/*
 * Binds the generic recycling scroll to the title row, its context and its pool, and adds no
 * behaviour of its own.
 */
#pragma once
// The titles page's recycling list of rows.
#include "ui/framework/infinity_scroll_rect.h"
#include "ui/windows/growth/list_item_my_title.h"
#include "ui/windows/growth/pool_list_item_my_title.h"

class UIScrollListItemMyTitle
    : public UI::InfinityScrollRect<ListItemMyTitle, ListItemMyTitle::Context, PoolListItemMyTitle> {
 public:
  static constexpr const char* ClassName = "UIScrollListItemMyTitle";
  using Base = UI::InfinityScrollRect<ListItemMyTitle, ListItemMyTitle::Context, PoolListItemMyTitle>;

  UIScrollListItemMyTitle() = default;
  UIScrollListItemMyTitle(const UIScrollListItemMyTitle& other) : Base(other) {}
};

// Keeps including files from instantiating the template themselves; the matching .cpp provides the
// definition.
extern template class UI::InfinityScrollRect<ListItemMyTitle, ListItemMyTitle::Context, PoolListItemMyTitle>;
