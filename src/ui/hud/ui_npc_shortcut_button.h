#pragma once
// The button over an NPC the hero stands near: a tap opens the NPC's feature. It follows the NPC on
// screen and stays pinned inside the screen edge while the NPC is off screen.
#include <functional>

#include "battle/world/npc_type.h"
#include "core/object_pool.h"
#include "platform/component.h"
#include "platform/math_types.h"
#include "platform/object.h"

class Character;

class UINpcShortcutButton : public platform::Component, public IPoolItem {
 public:
  using WorldToUIPosition = std::function<platform::Vector3(platform::Vector3)>;

  UINpcShortcutButton() = default;
  UINpcShortcutButton(const UINpcShortcutButton& other) : platform::Component(other), IPoolItem(other) {}

  void OnCreat() override;
  void OnPop() override {}
  void OnPush() override { Target.Reset(); }
  void OnPoolDestroy() override { Target.Reset(); }

  void Refresh(Character* npc, WorldToUIPosition worldToUIPosition);
  void UpdatePosition();
  // Template binding of the button.
  void OnClick();
  static void Shortcut(NPCType type);

  platform::Vector2 offset{0.0f, -10.0f};
  platform::Vector2 margin{100.0f, 100.0f};
  // The NPC (any character with NPC data).
  platform::ObjectRef<Character> Target;
  NPCType NpcType = NPCType::None;
  WorldToUIPosition worldToUIPosition;
};

class UINpcShortcutButtonPool : public ComponentPool<UINpcShortcutButton> {};
