/*
 * Registers the action controllers by name, with one shared function that reads their JSON
 * properties.
 */
#include "battle/combat/action_controller_types.h"

#include <string>

#include "battle/combat/alter_action_controller.h"
#include "battle/combat/creature_action_controller.h"
#include "battle/combat/hero_action_controller.h"
#include "battle/combat/monster_action_controller.h"
#include "battle/combat/npc_action_controller.h"
#include "core/game_event_channels.h"
#include "core/keyed_channel.h"
#include "platform/component_types.h"

namespace {

// Takes the base class, so one reader fits all the controller types registered below. An absent or
// empty useSkillEvent leaves the controller's channel as it was; otherwise the name is resolved to
// a GameEventVector2Int channel.
void ReadController(CharacterActionController& controller, const platform::AssetJson& p) {
  platform::ReadProperty(p, "bindLookEvents", controller.bindLookEvents);
  std::string useSkill;
  if (platform::ReadProperty(p, "useSkillEvent", useSkill) && !useSkill.empty())
    controller.useSkillEvent = KeptChannelOf<GameEventVector2Int>(useSkill);
}

}  // namespace

void RegisterActionControllerComponentTypes() {
  using platform::ComponentTypes;
  // The strings are the names that templates use, so renaming a class must not change its string.
  ComponentTypes::Register<HeroActionController>("HeroActionController", ReadController);
  ComponentTypes::Register<MonsterActionController>("MonsterActionController", ReadController);
  ComponentTypes::Register<CreatureActionController>("CreatureActionController", ReadController);
  ComponentTypes::Register<NPCActionController>("NPCActionController", ReadController);
  ComponentTypes::Register<ZELRA::AlterActionController>("AlterActionController", ReadController);
}
