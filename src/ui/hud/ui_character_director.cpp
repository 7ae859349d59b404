/*
 * Places an arrow and a marker on screen for a followed character. Refresh takes the target, hero
 * and camera, and OnUpdate then calls UpdatePosition, whose result tells the owner whether the
 * director is finished. Both world positions are projected to the screen first, and the arrow's
 * place and angle come from those two points.
 */
#include "ui/hud/ui_character_director.h"

#include <cmath>

#include "core/game_context.h"
#include "battle/characters/character.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/hero.h"
#include "platform/scene_node.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"

void UICharacterDirector::FindParts() {
  if (root == nullptr) root = UI::FindNode(node(), "Root");
  if (directionRoot == nullptr) directionRoot = UI::FindNode(node(), "Root/Direction");
  if (topRoot == nullptr) topRoot = UI::FindNode(node(), "Top");
}

Character* UICharacterDirector::Target() const { return target.Get(); }

void UICharacterDirector::Refresh(Character* newTarget) {
  FindParts();
  target = platform::ObjectRef<Character>(newTarget);
  // The hero and camera are taken here and kept until the next Refresh or OnClose; a change in
  // between is not picked up.
  hero = CharacterManager::MyCharacter;
  worldCam = platform::ObjectRef<platform::Camera>(GameContext::MainCam());
  if (node() != nullptr) node()->SetActive(newTarget != nullptr);
  // Places everything before the first update. The result can be ignored, since the next OnUpdate
  // asks again.
  UpdatePosition();
}

bool UICharacterDirector::UpdatePosition() {
  Character* followed = target.Get();
  Hero* mine = hero.Get();
  if (followed == nullptr || mine == nullptr || worldCam.Get() == nullptr || !followed->IsLive()) return true;
  const platform::Vector3 to = followed->node()->position();
  const platform::Vector3 from = mine->node()->position();
  const float dx = to.x - from.x, dy = to.y - from.y, dz = to.z - from.z;
  // Squares are compared, so no root is needed. An offset of (30, 0, 39) gives 2421 and hides the
  // arrow; (30, 0, 40) gives exactly 2500 and shows it.
  if (dx * dx + dy * dy + dz * dz < MIN_DISTANCE) {
    // Only the arrow is switched off, not the whole node, so the marker goes on following the
    // target.
    if (root != nullptr) root->SetActive(false);
    UpdateTopPosition();
    return false;
  }
  if (root != nullptr) root->SetActive(true);
  const platform::Vector3 targetPoint = WorldPositionToUIPosition(to);
  const platform::Vector3 heroPoint = WorldPositionToUIPosition(from);
  // Measured between screen points, not world points, so the arrow agrees with what the camera
  // shows.
  const platform::Vector2 direction =
      platform::Vector2{targetPoint.x - heroPoint.x, targetPoint.y - heroPoint.y}.normalized();
  // With the target at (900, 400) and the hero straight to its left, the direction is (1, 0) and
  // the arrow stands at (780, 400).
  platform::Vector2 at = platform::Vector2{targetPoint.x, targetPoint.y} - direction * PULL_BACK;
  if (UI::UIManager::HasInstance()) {
    const UI::UIManager* ui = UI::UIManager::Instance();
    // The margins come into play only when the pulled-back point lies outside the screen area.
    if (!ui->ContainsUIPosition(at)) at = ui->GetContainsUIPosition(at, margin);
  }
  node()->SetPosition({at.x, at.y, 0.0f});
  if (directionRoot != nullptr) {
    // The signed angle from the screen's up to the direction, about the screen's normal.
    constexpr float kDegrees = 180.0f / 3.14159265358979323846f;
    // Up (0, 1) gives 0 degrees, right (1, 0) gives -90 and left (-1, 0) gives 90, so positive
    // angles turn counterclockwise.
    const float angle = std::atan2(-direction.x, direction.y) * kDegrees;
    directionRoot->SetRotation(platform::Quaternion::AngleAxis(angle, {0.0f, 0.0f, 1.0f}));
  }
  // Comes after the node has moved: the marker sits below that node and would be carried along if
  // it were placed earlier.
  UpdateTopPosition();
  return false;
}

void UICharacterDirector::UpdateTopPosition() {
  Character* followed = target.Get();
  if (topRoot == nullptr || followed == nullptr) return;
  topRoot->SetPosition(WorldPositionToUIPosition(followed->GetStatusBarWorldPosition()));
}

platform::Vector3 UICharacterDirector::WorldPositionToUIPosition(platform::Vector3 worldPosition) const {
  const platform::Camera* camera = worldCam.Get();
  if (camera == nullptr) return {};
  platform::Vector3 point = camera->WorldToScreenPoint(worldPosition);
  point.z = 0.0f;
  return point;
}

bool UICharacterDirector::OnUpdate(float deltaTime) {
  // The container's own result is not used; UpdatePosition alone decides when the director ends.
  UIContainer::OnUpdate(deltaTime);
  return UpdatePosition();
}

void UICharacterDirector::OnClose(UI::UIWidget* parentWidget) {
  UIContainer::OnClose(parentWidget);
  // With the references dropped, UpdatePosition reports finished until the next Refresh.
  target.Reset();
  hero.Reset();
  worldCam.Reset();
  if (node() != nullptr) node()->SetActive(false);
}
