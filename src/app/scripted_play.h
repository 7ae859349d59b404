#pragma once
// A short scripted play of the hero once the battle scene is up, standing in for the field: kills
// reported to the missions and guide quests, the first-clear drop group supplied, experience over
// several levels, the map cleared and the next one entered. It prints what changed.
class UserData;

namespace app {

void RunScriptedPlay(UserData& user);
// The growth windows' steps: level-up, upgrade, transfer, select box, decomposition and a switch.
void RunGrowthPlay(UserData& user);

}  // namespace app
