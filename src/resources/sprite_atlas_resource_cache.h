#pragma once
// Every sprite of every loaded atlas by (atlas name, sprite name). A sprite an atlas lacks is looked
// for in the atlas that first held its name, else the fallback image stands in; each miss is
// resolved once and cached under the key asked for.
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "resources/resource_cache.h"
#include "resources/sprite_key.h"
#include "platform/ui/sprite_atlas.h"

class SpriteAtlasResourceCache
    : public ResourceCache<SpriteKey, const platform::Sprite*, SpriteKey::Comparer, SpriteKey::Comparer> {
 public:
  static inline const SpriteKey UndefinedImgKey{"ui_common", "undefined_image"};

  explicit SpriteAtlasResourceCache(const std::unordered_map<std::string, platform::SpriteAtlas*>& atlases);

  // Adds every sprite of the atlas under its name (the atlas's own name when none is given).
  void Add(const platform::SpriteAtlas& atlas, const std::string& atlasName = "");
  using ResourceCache::Add;
  const platform::Sprite* LoadSprite(const SpriteKey& key);
  bool TryFindSprite(const std::string& spriteName, const platform::Sprite*& sprite);

  bool HasAtlas(const std::string& atlasName) const { return loadedAtlasSet.contains(atlasName); }

 private:
  std::unordered_set<std::string> loadedAtlasSet;
  std::unordered_set<std::string> spriteNameSet;
  std::unordered_map<std::string, std::string> nameToAtalsTable;
};
