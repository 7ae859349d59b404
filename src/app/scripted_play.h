#pragma once
// A short scripted play of the hero once the battle scene is up, standing in for the field: kills
// reported to the missions and guide quests, the first-clear drop group supplied, experience over
// several levels, the map cleared and the next one entered. It prints what changed.
class UserData;

namespace app {

void RunScriptedPlay(UserData& user);
// Other players' view of the hero, the older shop's lists and (with the overlay on) the stat
// overlay's lines.
void RunScriptedPlayRecords(UserData& user);

}  // namespace app
