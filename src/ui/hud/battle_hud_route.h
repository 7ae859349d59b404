#pragma once
// Routes the battle's HUD channel (battle/world/battle_hud_channel.h) to the death window and the
// monster remain counter; set with the HUD's types.
void RegisterBattleHudRoute();
