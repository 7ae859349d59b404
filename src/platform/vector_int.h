#pragma once
// Integer vectors, used as two- and three-int event payloads and grid positions.

namespace platform {

struct Vector2Int {
  int x = 0;
  int y = 0;

  constexpr Vector2Int() = default;
  constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}

  constexpr bool operator==(const Vector2Int&) const = default;
};

struct Vector3Int {
  int x = 0;
  int y = 0;
  int z = 0;

  constexpr Vector3Int() = default;
  constexpr Vector3Int(int x_, int y_, int z_) : x(x_), y(y_), z(z_) {}

  constexpr bool operator==(const Vector3Int&) const = default;
};

}  // namespace platform
