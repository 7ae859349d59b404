/*
 * Shows a map's name with a tween and a sound, then closes once the tween ends if closeOnTweenEnd
 * is set. OnCreate finds the parts and hooks the tween's end; Refresh fills and plays them.
 */
#include "ui/hud/map_name_window.h"

#include "sound/sound_manager.h"
#include "battle/world/map_info.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_sequence_handler.h"

void MapNameWindow::OnCreate(GameScene* scene) {
  UIWindow::OnCreate(scene);
  if (mapNameLabel == nullptr) mapNameLabel = UI::FindPart<platform::Label>(node(), "Pop/Hide/MapName");
  if (tweenAni == nullptr) {
    tweenAni = UI::FindPart<UI::UISequenceHandler>(node(), "");
    if (tweenAni != nullptr && closeOnTweenEnd) {
      const platform::ObjectRef<MapNameWindow> self(this);
      // Added only when the handler is first found, so a repeated OnCreate does not stack
      // callbacks; the ObjectRef is checked before each use.
      tweenAni->onComplete.push_back([self] {
        if (MapNameWindow* banner = self.Get()) banner->OnTweenEnd();
      });
    }
  }
}

void MapNameWindow::Refresh(const std::any& uiData) {
  UIWindow::Refresh(uiData);
  const MapInfo* row = nullptr;
  // The cast matches the exact pointer type, so const and mutable rows are tried separately; a
  // held null counts as no row.
  if (const auto* held = std::any_cast<const MapInfo*>(&uiData)) row = *held;
  else if (const auto* mutableHeld = std::any_cast<MapInfo*>(&uiData)) row = *mutableHeld;
  if (row != nullptr) {
    if (mapNameLabel != nullptr) mapNameLabel->SetText(row->GetMapName());
    if (tweenAni != nullptr) tweenAni->Play();
    if (SoundManager::HasInstance()) SoundManager::Instance()->PlaySFX(SoundManager::SFXType::Effect_move_field);
    return;
  }
  if (mapNameLabel != nullptr) mapNameLabel->SetText("");
  Close();
}

void MapNameWindow::OnTweenEnd() {
  if (IsActive()) Close();
}
