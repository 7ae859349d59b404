#pragma once
// The character component types that content names: the kinds, the hero look with its parts,
// equipment parts and attach points, and the single-skeleton looks.
void RegisterCharacterComponentTypes();
