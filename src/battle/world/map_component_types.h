#pragma once
// The map template component types: "Map", "Obstacle", "NpcSpawnPosition", "MonsterSpawnPosition",
// "Gate", "Equipment", "MapSpineAnimator", "MapSpineAnimatorForChild", and the collider, animator
// and camera types they stand on.
void RegisterMapComponentTypes();
