/*
 * Adds a coin animation to the common drop behaviour. OnCreat finds the animator and supplies its
 * frames, Refresh starts it and OnUpdate advances it, each after the DropObject version has run.
 */
#include "battle/characters/drop_gold.h"

#include "resources/resource_manager.h"
#include "battle/characters/sprite_animator.h"
#include "platform/scene_node.h"

void DropGold::OnCreat() {
  DropObject::OnCreat();
  if (spriteAnimator == nullptr && node() != nullptr)
    spriteAnimator = node()->GetComponentInChildren<WorldSpriteAnimator>(true);
  // An animator that already has sprites keeps them, so creating the drop again does not append
  // the frames twice.
  if (spriteAnimator == nullptr || !spriteAnimator->sprites.empty() || frameNames.empty()) return;
  ResourceManager* resources = ResourceManager::Instance();
  if (resources == nullptr) return;
  // Frames play in the order of the names; a name without a sprite is skipped.
  for (const std::string& name : frameNames)
    if (const platform::Sprite* sprite = resources->GetSprite(frameAtlas, name)) spriteAnimator->sprites.push_back(sprite);
}

void DropGold::OnDestroy() {
  DropObject::OnDestroy();
  spriteAnimator = nullptr;
}

void DropGold::Refresh(int amount) {
  DropObject::Refresh(amount);
  if (spriteAnimator != nullptr) spriteAnimator->Play();
}

bool DropGold::OnUpdate(float deltaTime) {
  const bool finished = DropObject::OnUpdate(deltaTime);
  if (!finished && spriteAnimator != nullptr) spriteAnimator->OnUpdate(deltaTime);
  return finished;
}

void DropGold::SetAlpha(float alpha) {
  DropObject::SetAlpha(alpha);
  if (spriteAnimator != nullptr) spriteAnimator->SetAlpha(alpha);
}
