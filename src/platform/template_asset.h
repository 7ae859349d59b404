#pragma once
// Templates: node trees kept as JSON content, instantiated as deep copies under a parent.
//
//   {"name": "Window", "active": true, "position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1],
//    "components": [{"type": "Image", "color": [0, 0, 0, 1]}, {"type": "FadeWindow"}],
//    "children": [{"name": "Background", ...}]}
//
// Every member but "name" may be left out. Components are made by their registered type name
// (ComponentTypes) and read their own members.
#include <memory>
#include <string>
#include <string_view>

#include "platform/asset.h"
#include "platform/data_asset.h"
#include "platform/scene_node.h"

namespace platform {

// A template tree read from its JSON; throws AssetFormatError naming the node path and member.
std::unique_ptr<SceneNode> ReadTemplate(const AssetJson& json);
// The template in a file; nullptr, with the reason in `error`, when it cannot be read.
std::unique_ptr<SceneNode> ReadTemplateFile(const std::string& path, std::string& error);

// A template as an asset of the catalogue (type name "Template").
class TemplateAsset : public Asset {
 public:
  static constexpr const char* TYPE_NAME = "Template";

  // The template's root; owned by the asset, never run.
  SceneNode* root() const { return root_.get(); }

  void ReadAsset(const AssetJson& json) override;
  // The JSON it was read from.
  std::string WriteAssetText() override { return json_.dump(); }

 private:
  std::unique_ptr<SceneNode> root_;
  AssetJson json_;
};

// What a load by address hands out for an asset type: the asset itself, or for a template its root.
template <class T>
struct AssetResult {
  using Stored = T;
  static T* From(Stored* asset) { return asset; }
};
template <>
struct AssetResult<SceneNode> {
  using Stored = TemplateAsset;
  static SceneNode* From(TemplateAsset* asset) { return asset != nullptr ? asset->root() : nullptr; }
};

}  // namespace platform
