/*
 * Puts one character's sprite and colour on its image, and takes the sprite off again when the
 * item is popped, pushed or destroyed, so an idle image holds no font sprite.
 */
#include "ui/hud/ui_damage_font_ch.h"

#include "platform/engine.h"
#include "platform/scene_node.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

void UIDamageFontCh::Link() {
  if (img == nullptr) img = GetComponent<platform::Image>();
}

void UIDamageFontCh::Refresh(const platform::Sprite* sprite, platform::Color color) {
  Link();
  if (img == nullptr) return;
  img->SetSprite(sprite);
  // The native size follows the sprite just set, so this must come after SetSprite.
  img->SetNativeSize();
  img->SetColor(color);
}

void UIDamageFontCh::SetColor(platform::Color color) {
  if (img != nullptr) img->SetColor(color);
}

void UIDamageFontCh::SetAlpha(float alpha) {
  if (img != nullptr) img->SetAlpha(alpha);
}

void UIDamageFontCh::OnPop() {
  if (img != nullptr) img->SetSprite(nullptr);
}

void UIDamageFontCh::OnPush() {
  if (img != nullptr) img->SetSprite(nullptr);
}

void UIDamageFontCh::OnPoolDestroy() {
  if (img != nullptr) img->SetSprite(nullptr);
}

UIDamageFontCh* UIDamageFontChPool::CreateNewItem() {
  if (prefab != nullptr) return ComponentPool<UIDamageFontCh>::CreateNewItem();
  platform::Engine* engine = this->engine();
  if (engine == nullptr) return nullptr;
  platform::SceneNode* made = engine->CreateNode("UIDamageFontCh", PoolNode());
  // Link looks for the image on the character's own node, so the image is added before the
  // character.
  made->AddComponent<platform::RectTransform>();
  made->AddComponent<platform::Image>()->SetRaycastTarget(false);
  return made->AddComponent<UIDamageFontCh>();
}
