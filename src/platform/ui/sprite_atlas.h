#pragma once
// A sprite atlas of the content: its own name and the sprites packed into it, read from JSON
// ({"name", "texture", "sprites": [{"name", "pixelsPerUnit", "rect": [w, h], "position": [x, y],
// "vertices": [[x, y], ...]}]}). "texture" names the atlas's picture (a BMP, relative to the content
// folder; a sprite may name its own) and "position" each sprite's top-left corner in it; optional.
// "border": [left, bottom, right, top] in pixels marks the edges a sliced image keeps unstretched.
// Images that name an atlas not bound yet ask for it through the atlas-requested notice.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/asset.h"
#include "platform/callback_list.h"
#include "platform/ui/sprite_renderer.h"

namespace platform {

class SpriteAtlas : public Asset {
 public:
  static constexpr const char* TYPE_NAME = "SpriteAtlas";

  const std::string& atlasName() const { return atlasName_; }
  // The picture file, empty for none.
  const std::string& texture() const { return texture_; }
  size_t spriteCount() const { return sprites_.size(); }
  // Every sprite in packing order; an entry may be missing (nullptr) when the atlas lost an image.
  std::vector<const Sprite*> GetSprites() const;
  // The sprite of that name, or nullptr.
  const Sprite* GetSprite(const std::string& name) const;

  void ReadAsset(const AssetJson& json) override;
  std::string WriteAssetText() override;

  // Tests and tools build atlases directly.
  void SetAtlasName(std::string name) { atlasName_ = std::move(name); }
  void AddSprite(Sprite sprite) { sprites_.push_back(std::make_unique<Sprite>(std::move(sprite))); }
  void AddMissingSprite() { sprites_.push_back(nullptr); }

 private:
  std::string atlasName_;
  std::string texture_;
  std::vector<std::unique_ptr<Sprite>> sprites_;
};

// The late-binding notices: an image showing a sprite of an atlas not yet bound raises
// atlasRequested with the atlas name and a callback that binds it; a bound atlas raises
// atlasRegistered.
class SpriteAtlasManager {
 public:
  using Bind = std::function<void(SpriteAtlas*)>;
  static CallbackList<std::string, Bind>& atlasRequested();
  static CallbackList<SpriteAtlas*>& atlasRegistered();
  static void RequestAtlas(const std::string& atlasName, Bind bind) { atlasRequested().Invoke(atlasName, bind); }
};

}  // namespace platform
