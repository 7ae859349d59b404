#pragma once
// A sprite by the name of its atlas (the atlas's own name, not its address) and its own name.
#include <cstdint>
#include <string>
#include <string_view>

struct SpriteKey {
  std::string atlasName;
  std::string spriteName;

  bool operator==(const SpriteKey& other) const = default;

  // FNV-1a over the UTF-8 bytes.
  static int32_t TextHash(std::string_view text) {
    uint32_t hash = 2166136261u;
    for (const unsigned char c : text) hash = (hash ^ c) * 16777619u;
    return static_cast<int32_t>(hash);
  }
  // -1 when a name is missing; else hash(atlas) * 10000 + hash(sprite), wrapping in 32 bits.
  int32_t GetHashCode() const {
    if (atlasName.empty() || spriteName.empty()) return -1;
    const uint32_t atlas = static_cast<uint32_t>(TextHash(atlasName));
    const uint32_t sprite = static_cast<uint32_t>(TextHash(spriteName));
    return static_cast<int32_t>(atlas * 10000u + sprite);
  }
  std::string ToString() const { return "SpriteKey: atlas-" + atlasName + ", name-" + spriteName; }

  // The cache table's equality and hash.
  struct Comparer {
    size_t operator()(const SpriteKey& key) const { return static_cast<size_t>(static_cast<uint32_t>(key.GetHashCode())); }
    bool operator()(const SpriteKey& a, const SpriteKey& b) const { return a == b; }
  };
};
