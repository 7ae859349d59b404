#pragma once
// An arrow at the screen edge pointing from the hero toward a far character (the boss), and a marker
// kept over that character's status bar. Near the hero the arrow hides; once the character dies or
// goes, the director is finished and its widget removes it.
//
// Parts by path: "Root" (the arrow), "Root/Direction" (turned toward the target), "Top" (the marker).
#include "platform/camera_rig.h"
#include "platform/math_types.h"
#include "platform/object.h"
#include "ui/framework/ui_container.h"

class Character;
class Hero;

namespace platform {
class SceneNode;
}

class UICharacterDirector : public UI::UIContainer {
 public:
  static constexpr const char* ClassName = "UICharacterDirector";
  // A squared world distance: within 50 units of the hero the arrow hides.
  static constexpr float MIN_DISTANCE = 2500.0f;
  // Pixels between the arrow and the target's screen point, toward the hero.
  static constexpr float PULL_BACK = 120.0f;

  UICharacterDirector() = default;
  UICharacterDirector(const UICharacterDirector& other) : UIContainer(other), margin(other.margin) {}

  bool OnUpdate(float deltaTime) override;
  void OnClose(UI::UIWidget* parentWidget) override;

  // Follows the target with the player's hero and the main camera; shown only with a target.
  void Refresh(Character* target);
  // True when there is nothing (more) to point at.
  bool UpdatePosition();
  void UpdateTopPosition();
  // The camera's screen point of a world point, at depth 0.
  platform::Vector3 WorldPositionToUIPosition(platform::Vector3 worldPosition) const;

  platform::SceneNode* root = nullptr;
  platform::SceneNode* directionRoot = nullptr;
  platform::SceneNode* topRoot = nullptr;
  // Screen-edge margins in pixels.
  platform::Vector2 margin{100.0f, 300.0f};

  Character* Target() const;

 private:
  void FindParts();

  platform::ObjectRef<Character> target;
  platform::ObjectRef<Hero> hero;
  platform::ObjectRef<platform::Camera> worldCam;
};
