#pragma once
// The drop objects' component and asset types that content names: the three drop kinds, their
// sensors and sprites, and the motion settings asset.
void RegisterDropComponentTypes();
