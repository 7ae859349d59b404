/*
 * Places a button over an NPC and turns a tap into that NPC's shortcut. Refresh stores the target,
 * its kind and the projection, which UpdatePosition then reads on each call to follow the NPC.
 */
#include "ui/hud/ui_npc_shortcut_button.h"

#include "battle/characters/character.h"
#include "battle/world/npc_data.h"
#include "platform/scene_node.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/screen_point_placement.h"
#include "ui/hud/ui_shortcut.h"

void UINpcShortcutButton::OnCreat() {
  offset = {0.0f, -10.0f};
  margin = {100.0f, 100.0f};
}

void UINpcShortcutButton::Refresh(Character* npc, WorldToUIPosition projection) {
  Target = platform::ObjectRef<Character>(npc);
  // Missing or non-NPC data gives null, so NpcType becomes None.
  const auto* data = npc != nullptr ? dynamic_cast<const NPCData*>(npc->Data) : nullptr;
  NpcType = data != nullptr ? data->type : NPCType::None;
  worldToUIPosition = std::move(projection);
  UpdatePosition();
}

void UINpcShortcutButton::UpdatePosition() {
  const Character* npc = Target.Get();
  if (!worldToUIPosition || npc == nullptr || npc->node() == nullptr) return;
  const platform::Vector3 projected = worldToUIPosition(npc->node()->position());
  // With the default offset, a projected point (300, 200) becomes (300, 190) before the screen
  // test.
  platform::Vector2 at{projected.x + offset.x, projected.y + offset.y};
  if (UI::UIManager::HasInstance()) {
    const UI::UIManager* ui = UI::UIManager::Instance();
    if (!ui->ContainsUIPosition(at)) at = ui->GetContainsUIPosition(at, margin);
  }
  node()->SetPosition({at.x, at.y, 0.0f});
  // World z 0 can still be a non-zero local z under a shifted parent, so local z is flattened
  // separately.
  const platform::Vector3 local = node()->localPosition();
  node()->SetLocalPosition({local.x, local.y, 0.0f});
  UI::PlaceRectAt(node(), at);
}

void UINpcShortcutButton::OnClick() { Shortcut(NpcType); }

void UINpcShortcutButton::Shortcut(NPCType type) {
  // The NPC kinds are the first shortcut kinds, number for number.
  UIShortcut::Shortcut(static_cast<UIShortcut::ShortcutType>(static_cast<int>(type)));
}
