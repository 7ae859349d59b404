#pragma once
// The character component types that content names: the kinds (the pet and its action controller
// among them), the hero look with its parts, equipment parts, attach points and effect players, the
// single-skeleton looks, and the platform's sprite masks and mesh renderers they use.
void RegisterCharacterComponentTypes();
