#pragma once
// One row of the passive stat summary: the option's name and its summed value, and the pool the
// rows come from (its row template is the child named by the pool's property prefab).
#include <string>

#include "core/object_pool.h"
#include "model/items/item_option.h"
#include "platform/component.h"

namespace platform {
class Label;
}

class UIPassiveSkillStatDescription : public platform::Component, public IPoolItem {
 public:
  static constexpr const char* ClassName = "UIPassiveSkillStatDescription";

  UIPassiveSkillStatDescription() = default;
  UIPassiveSkillStatDescription(const UIPassiveSkillStatDescription& other) : platform::Component(other) {}

  void Refresh(ItemOption option, float value);

  void OnCreat() override {}
  void OnPop() override {}
  void OnPush() override { Clear(); }
  void OnPoolDestroy() override { Clear(); }

  platform::Label* titleLabel = nullptr;
  platform::Label* valueLabel = nullptr;

 protected:
  // Parts: "Title" and "Value" (labels).
  void Awake() override;

 private:
  void Clear();
};

class UIPassiveSkillStatDescriptionPool : public ComponentPool<UIPassiveSkillStatDescription> {
 public:
  static constexpr const char* ClassName = "UIPassiveSkillStatDescriptionPool";

  UIPassiveSkillStatDescriptionPool() = default;
  UIPassiveSkillStatDescriptionPool(const UIPassiveSkillStatDescriptionPool& other)
      : ComponentPool<UIPassiveSkillStatDescription>(other), prefabPath(other.prefabPath) {}

  std::string prefabPath;

 protected:
  void Awake() override;
};
