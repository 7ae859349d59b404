/*
 * Keeps a badge in step with one mark type: enabling asks the channel for the current state, later
 * events update it, and disabling hides it. Awake must link the badge and bind the response before
 * either path can show anything.
 */
#include "ui/hud/ui_new_mark_handler.h"

#include "core/game_event_new_mark.h"
#include "platform/scene_node.h"

std::string UINewMarkHandler::TypeName(Type type) { return platform::EnumToString(type); }

UINewMarkHandler::UINewMarkHandler(const UINewMarkHandler& other)
    : GameEventListener(other),
      type(other.type),
      newObj(other.newObj),
      newObjPath(other.newObjPath) {
  // The entry at this index captures the original's this, so a copied one would drive the wrong
  // handler. boundResponse_ itself stays empty here.
  if (other.boundResponse_ && *other.boundResponse_ < response.size())
    response.erase(response.begin() + static_cast<std::ptrdiff_t>(*other.boundResponse_));
}

void UINewMarkHandler::Awake() {
  if (newObj.Get() == nullptr && !newObjPath.empty()) newObj = node()->Find(newObjPath);
  // Taken before the push, the size is the new entry's index: with two responses present it is 2.
  boundResponse_ = response.size();
  response.push_back([this](platform::Vector2Int e) { OnNewEvent(e); });
}

void UINewMarkHandler::OnEnable() {
  GameEventListener::OnEnable();
  ShowBadge(IsNewOnChannel(type));
}

void UINewMarkHandler::OnDisable() {
  GameEventListener::OnDisable();
  ShowBadge(false);
}

void UINewMarkHandler::RefreshType(Type newType) {
  if (newType == type) return;
  type = newType;
  ShowBadge(type != Type::None && IsNewOnChannel(type));
}

void UINewMarkHandler::OnNewEvent(platform::Vector2Int e) {
  // A handler of type None reacts to every mark: event (5, 1) shows its badge and that of type 5.
  if (type == Type::None || static_cast<int>(type) == e.x) ShowBadge(e.y == 1);
}

bool UINewMarkHandler::enable_badge() const {
  const platform::SceneNode* badge = newObj.Get();
  return badge != nullptr && badge->activeSelf();
}

bool UINewMarkHandler::IsNewOnChannel(Type markType) const {
  const auto* channel = dynamic_cast<const GameEventNewMark*>(gameEvent.Get());
  return channel != nullptr && channel->IsNew(markType);
}

void UINewMarkHandler::ShowBadge(bool show) {
  if (platform::SceneNode* badge = newObj.Get()) badge->SetActive(show);
}
