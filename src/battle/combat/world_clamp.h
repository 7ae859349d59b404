#pragma once
// Keeps a moving character inside the running map.
#include "platform/math_types.h"

// The position pulled into the current world's walkable area and out of its obstacles; the
// position itself while no world is current.
platform::Vector3 ClampIntoWorld(platform::Vector3 position);
