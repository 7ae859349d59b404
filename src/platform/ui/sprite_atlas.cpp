/*
 * Converts an atlas between JSON and a list of sprites it owns. ReadAsset takes the name first,
 * because the error texts use it, and the atlas texture before the sprites, because they inherit
 * it; each entry is checked before AddSprite stores it. Null entries stay as empty slots in both
 * directions, so sprites keep their positions through a write and a read. WriteAssetText leaves
 * out values that reading fills in again. The two notice lists at the end are shared by the whole
 * process.
 */
#include "platform/ui/sprite_atlas.h"

#include "platform/asset_json_read.h"
#include "platform/data_asset.h"

namespace platform {

// The pointers stay owned by the atlas. Adding sprites keeps them valid, since each sprite has its
// own allocation, but ReadAsset or destroying the atlas ends them.
std::vector<const Sprite*> SpriteAtlas::GetSprites() const {
  std::vector<const Sprite*> sprites;
  sprites.reserve(sprites_.size());
  for (const auto& sprite : sprites_) sprites.push_back(sprite.get());
  return sprites;
}

// Searches in packing order, skipping empty slots; when two sprites share a name the first one is
// returned.
const Sprite* SpriteAtlas::GetSprite(const std::string& name) const {
  for (const auto& sprite : sprites_)
    if (sprite && sprite->name == name) return sprite.get();
  return nullptr;
}

namespace {

// Accepts exactly two numbers. The text in what names the sprite and field, so the error points to
// the bad entry.
Vector2 ReadPair(const AssetJson& value, const std::string& what) {
  if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
    throw AssetFormatError(what + " is not a pair of numbers");
  return Vector2(FloatValue(value[0], what), FloatValue(value[1], what));
}

}  // namespace

void SpriteAtlas::ReadAsset(const AssetJson& json) {
  if (!json.is_object() || !json.contains("name") || !json["name"].is_string())
    throw AssetFormatError("sprite atlas: no \"name\"");
  atlasName_ = json["name"].get<std::string>();
  // Reading into an atlas already filled replaces its sprites instead of adding to them, and a
  // file without "texture" must not keep the old one.
  sprites_.clear();
  texture_.clear();
  if (json.contains("texture")) {
    if (!json["texture"].is_string()) throw AssetFormatError("sprite atlas " + atlasName_ + ": \"texture\" is not a text");
    texture_ = json["texture"].get<std::string>();
  }
  if (!json.contains("sprites")) return;
  if (!json["sprites"].is_array()) throw AssetFormatError("sprite atlas " + atlasName_ + ": \"sprites\" is not a list");
  for (const AssetJson& entry : json["sprites"]) {
    // The slot is kept so that later sprites do not shift: in [a, null, b] b stays at index 2.
    if (entry.is_null()) {
      AddMissingSprite();
      continue;
    }
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string())
      throw AssetFormatError("sprite atlas " + atlasName_ + ": a sprite without a name");
    Sprite sprite;
    sprite.name = entry["name"].get<std::string>();
    const std::string what = "sprite atlas " + atlasName_ + ": sprite " + sprite.name;
    if (entry.contains("pixelsPerUnit")) {
      if (!entry["pixelsPerUnit"].is_number()) throw AssetFormatError(what + " pixelsPerUnit is not a number");
      sprite.pixelsPerUnit = FloatValue(entry["pixelsPerUnit"], what + " pixelsPerUnit");
    }
    if (entry.contains("rect")) sprite.rectSize = ReadPair(entry["rect"], what + " rect");
    if (entry.contains("vertices"))
      for (const AssetJson& vertex : entry["vertices"]) sprite.vertices.push_back(ReadPair(vertex, what + " vertex"));
    // The atlas texture is the default; an entry's own "texture" replaces it just below.
    sprite.texture = texture_;
    if (entry.contains("texture")) {
      if (!entry["texture"].is_string()) throw AssetFormatError(what + " texture is not a text");
      sprite.texture = entry["texture"].get<std::string>();
    }
    if (entry.contains("position")) sprite.textureOrigin = ReadPair(entry["position"], what + " position");
    // Must come after "rect", as opposite edges are added up and compared with rectSize. On a
    // sprite 10 pixels wide, left 3 and right 4 pass with 7, while left 6 and right 5 are refused
    // with 11.
    if (entry.contains("border")) {
      const AssetJson& border = entry["border"];
      if (!border.is_array() || border.size() != 4)
        throw AssetFormatError(what + " border is not [left, bottom, right, top]");
      float edge[4];
      for (size_t i = 0; i < 4; ++i) {
        if (!border[i].is_number()) throw AssetFormatError(what + " border is not [left, bottom, right, top]");
        edge[i] = FloatValue(border[i], what + " border");
        if (edge[i] < 0.0f) throw AssetFormatError(what + " border is negative");
      }
      // Borders that meet or cross leave no middle to stretch.
      if (edge[0] + edge[2] > sprite.rectSize.x || edge[1] + edge[3] > sprite.rectSize.y)
        throw AssetFormatError(what + " border is wider than the sprite");
      sprite.borderLeft = edge[0];
      sprite.borderBottom = edge[1];
      sprite.borderRight = edge[2];
      sprite.borderTop = edge[3];
    }
    AddSprite(std::move(sprite));
  }
}

std::string SpriteAtlas::WriteAssetText() {
  AssetJson sprites = AssetJson::array();
  for (const auto& sprite : sprites_) {
    // Writes null for an empty slot, which ReadAsset turns back into a missing sprite.
    if (!sprite) {
      sprites.push_back(nullptr);
      continue;
    }
    AssetJson vertices = AssetJson::array();
    for (const Vector2& v : sprite->vertices) vertices.push_back({v.x, v.y});
    AssetJson entry{{"name", sprite->name},
                    {"pixelsPerUnit", sprite->pixelsPerUnit},
                    {"rect", {sprite->rectSize.x, sprite->rectSize.y}},
                    {"vertices", vertices}};
    // Written only when it differs from the atlas texture, since ReadAsset gives each sprite that
    // one by default.
    if (sprite->texture != texture_) entry["texture"] = sprite->texture;
    // The corner means something only within a picture, so a sprite without a texture is written
    // without it.
    if (!sprite->texture.empty()) entry["position"] = {sprite->textureOrigin.x, sprite->textureOrigin.y};
    if (sprite->hasBorder())
      entry["border"] = {sprite->borderLeft, sprite->borderBottom, sprite->borderRight, sprite->borderTop};
    sprites.push_back(std::move(entry));
  }
  AssetJson atlas{{"name", atlasName_}};
  if (!texture_.empty()) atlas["texture"] = texture_;
  atlas["sprites"] = sprites;
  return atlas.dump();
}

// The list is a static inside the function, so it is built on the first call and is ready even for
// code that runs during static initialisation. Each caller gets the same list.
CallbackList<std::string, SpriteAtlasManager::Bind>& SpriteAtlasManager::atlasRequested() {
  static CallbackList<std::string, Bind> list;
  return list;
}

CallbackList<SpriteAtlas*>& SpriteAtlasManager::atlasRegistered() {
  static CallbackList<SpriteAtlas*> list;
  return list;
}

}  // namespace platform
