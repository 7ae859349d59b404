#pragma once
// Which way a warp between two field maps goes: up to the previous map, down to the next one.
#include <cstdint>

enum class WarpDirection : int32_t { Up = 0, Down = 1 };
