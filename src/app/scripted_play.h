#pragma once
// A short scripted play of the hero once the battle scene is up, standing in for the field: kills
// reported to the missions and guide quests, the first-clear drop group supplied, experience over
// several levels, the map cleared and the next one entered. It prints what changed.
#include "platform/routine.h"

class UserData;

namespace app {

void RunScriptedPlay(UserData& user);
// Purchases of each price type and two weapon summons, run over the following frames; it prints
// what happened when it ends. A handle that runs nothing when there is no player or manager.
platform::RoutineHandle RunShopPlay(UserData& user);

}  // namespace app
