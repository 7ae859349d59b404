#pragma once
// The component pool of the titles page's rows.
#include "core/object_pool.h"
#include "ui/windows/growth/list_item_my_title.h"

class PoolListItemMyTitle : public ComponentPool<ListItemMyTitle> {
 public:
  static constexpr const char* ClassName = "PoolListItemMyTitle";
};
