/*
 * Fills the sprite cache one atlas at a time and answers look-ups that miss. Adding an atlas
 * stores its sprites by key and records which atlas first supplied each sprite name. LoadSprite,
 * handed to the base cache as its loader, relies on those records, so an atlas has to be added
 * before its keys are asked for.
 */
#include "resources/sprite_atlas_resource_cache.h"

#include "core/log_util.h"

SpriteAtlasResourceCache::SpriteAtlasResourceCache(const std::unordered_map<std::string, platform::SpriteAtlas*>& atlases)
    : ResourceCache([this](const SpriteKey& key) { return LoadSprite(key); }) {
  for (const auto& [name, atlas] : atlases)
    if (atlas != nullptr) Add(*atlas, name);
}

void SpriteAtlasResourceCache::Add(const platform::SpriteAtlas& atlas, const std::string& atlasName) {
  const std::string name = atlasName.empty() ? atlas.atlasName() : atlasName;
  // The name is claimed before any sprite is read, so a second atlas under the same name adds
  // nothing, even if its sprites differ.
  if (!loadedAtlasSet.insert(name).second) {
    LogUtil::LogWarning("이미 추가 된 아틀라스이므로 Sprite 로딩을 중단합니다.[" + name);
    return;
  }
  LogUtil::Log("Load Atlas Sprites. [" + name + "]");
  for (const platform::Sprite* sprite : atlas.GetSprites()) {
    if (sprite == nullptr) {
      LogUtil::LogWarning("아틀라스에 삭제된 이미지가 있습니다. 다시 패킹후 시도해주세요. atlasName [" + name + "]");
      continue;
    }
    std::string spriteName = sprite->name;
    // The suffix is 7 characters long: "icon(Clone)" has 11 and is cut to 4, leaving "icon", the
    // name that keys use.
    if (spriteName.ends_with("(Clone)")) spriteName.resize(spriteName.size() - 7);
    if (!Add(SpriteKey{name, spriteName}, sprite)) continue;
    // The first atlas to supply a name keeps it in the table; a later one is still reachable by
    // its full key.
    if (spriteNameSet.insert(spriteName).second) {
      nameToAtalsTable.emplace(spriteName, name);
    } else {
      LogUtil::LogWarning("중복된 스프라이트 이름입니다. " + spriteName);
    }
  }
}

const platform::Sprite* SpriteAtlasResourceCache::LoadSprite(const SpriteKey& key) {
  const std::string where = key.atlasName + "::" + key.spriteName;
  if (!loadedAtlasSet.contains(key.atlasName)) {
    LogUtil::LogError("로드되지 않은 아틀라스 입니다.. " + where);
    return nullptr;
  }
  // The fallback key skips this branch, which keeps the recursive call below from going deeper
  // than one level. That call repeats the atlas check, so the result is null when the fallback's
  // own atlas was not loaded.
  if (!(key == UndefinedImgKey)) {
    if (spriteNameSet.contains(key.spriteName)) {
      LogUtil::Log("해당 아틀라스에 존재하지 않는 이미지 입니다. 다른 아틀라스를 검색합니다. " + where);
      const platform::Sprite* found = nullptr;
      if (TryFindSprite(key.spriteName, found)) return found;
    }
    LogUtil::LogError("존재하지 않는 이미지 입니다. 임시 이미지로 대체 합니다. " + where);
    return LoadSprite(UndefinedImgKey);
  }
  const platform::Sprite* fallback = nullptr;
  if (TryGetValue(UndefinedImgKey, fallback)) return fallback;
  LogUtil::LogError("존재하지 않는 이미지 입니다. " + where);
  return nullptr;
}

bool SpriteAtlasResourceCache::TryFindSprite(const std::string& spriteName, const platform::Sprite*& sprite) {
  sprite = nullptr;
  const auto it = nameToAtalsTable.find(spriteName);
  if (it == nameToAtalsTable.end()) return false;
  if (!TryGetValue(SpriteKey{it->second, spriteName}, sprite) || sprite == nullptr) return false;
  LogUtil::Log("FindSprite!! " + it->second + "::" + spriteName);
  return true;
}
