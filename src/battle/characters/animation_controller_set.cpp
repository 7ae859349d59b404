/*
 * Builds a lookup table from the asset's list of keys and controllers and answers by pointer into
 * it.
 */
#include "battle/characters/animation_controller_set.h"

#include "core/log_util.h"

void AnimationControllerSet::OnEnable() {
  // Emptied first, so that enabling again does not report each key as repeated.
  table.clear();
  table.reserve(list.size());
  for (const ControllerInfo& info : list)
    if (!table.emplace(info.key, info.controller).second)
      LogUtil::LogError("AnimationControllerSet duplicated key : " + info.key);
  built = true;
}

const std::string* AnimationControllerSet::Item(const std::string& name) const {
  if (!built) return nullptr;
  auto it = table.find(name);
  return it != table.end() ? &it->second : nullptr;
}
