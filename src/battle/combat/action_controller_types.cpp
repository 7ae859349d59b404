#include "battle/combat/action_controller_types.h"

#include "battle/combat/creature_action_controller.h"
#include "battle/combat/hero_action_controller.h"
#include "battle/combat/monster_action_controller.h"
#include "battle/combat/npc_action_controller.h"
#include "platform/component_types.h"

void RegisterActionControllerComponentTypes() {
  using platform::ComponentTypes;
  ComponentTypes::Register<HeroActionController>("HeroActionController");
  ComponentTypes::Register<MonsterActionController>("MonsterActionController");
  ComponentTypes::Register<CreatureActionController>("CreatureActionController");
  ComponentTypes::Register<NPCActionController>("NPCActionController");
}
