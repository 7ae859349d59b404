/*
 * Shows one buff as a sprite and a countdown, and passes taps to a callback. OnCreat finds the
 * parts, so it has to run before Refresh can fill them; afterwards OnUpdate keeps the time
 * current. `lastRemainTime` remembers the seconds last written, with -1 standing for nothing
 * written yet.
 */
#include "ui/hud/ui_buff_icon.h"

#include "resources/resource_manager.h"
#include "model/buffs/buff_controller.h"
#include "model/buffs/buff_info.h"
#include "platform/scene_node.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_parts.h"

void UIBuffIcon::OnCreat() {
  if (partsFound_) return;
  partsFound_ = true;
  if (icon == nullptr) icon = UI::FindPart<platform::Image>(node(), iconPath);
  if (remainTimeLabel == nullptr) remainTimeLabel = UI::FindPart<platform::Label>(node(), remainTimeLabelPath);
  UI::BindClick(this, "", &UIBuffIcon::OnClick);
}

void UIBuffIcon::Refresh(const BuffData& data, std::function<void(UIBuffIcon*)> click) {
  Data = data;
  onClick = std::move(click);
  const BuffInfo* info = Data.Info();
  const platform::Sprite* sprite = nullptr;
  if (info != nullptr && !info->img.empty() && ResourceManager::HasInstance())
    sprite = ResourceManager::Instance()->GetUIBattleSprite(info->img);
  // No such sprite: the icon shows without its image.
  UIHelper::SetSprite(icon, sprite);
  // Without this a reused icon whose new buff has the same seconds left as the old one would skip
  // the write and keep an empty label.
  lastRemainTime = -1;
  RefreshRemainTime();
}

void UIBuffIcon::RefreshRemainTime() {
  if (remainTimeLabel == nullptr) return;
  // An online buff has no countdown; the label is emptied once and then left alone.
  if (Data.Type() == BuffType::Online) {
    if (!remainTimeLabel->text().empty()) remainTimeLabel->SetText("");
    return;
  }
  const int64_t seconds = BuffController::GetRemainSeconds(Data);
  if (seconds == lastRemainTime) return;
  remainTimeLabel->SetText(UIHelper::SecondsToRemain(seconds, false));
  lastRemainTime = seconds;
}

void UIBuffIcon::OnClick() {
  if (onClick) onClick(this);
}

void UIBuffIcon::OnPush() {
  // Only the cached time and the visuals are reset here; `Data` and `onClick` stay until the next
  // Refresh replaces them.
  lastRemainTime = -1;
  ClearView();
}

void UIBuffIcon::ClearView() {
  if (icon != nullptr) icon->SetSprite(nullptr);
  if (remainTimeLabel != nullptr) remainTimeLabel->SetText("");
}

void UIBuffIconPool::FindPrefab() {
  // A template that is already set wins over the path, which also makes repeated calls do nothing.
  if (prefab == nullptr && !prefabPath.empty() && node() != nullptr) prefab = node()->Find(prefabPath);
}
