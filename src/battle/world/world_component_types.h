#pragma once
// The world templates' component types: the field world and the map loader it holds.
void RegisterWorldComponentTypes();
