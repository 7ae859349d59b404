// A map template read the way the resource manager loads "map/<img>", then used the way a field uses
// it: copied into the running scene, one frame run, and destroyed. A text that reads writes back text
// that reads the same, and the copy has the template's name and children.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "fuzz_support.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/scene_node.h"
#include "platform/template_asset.h"

namespace {

platform::Engine& FieldEngine() {
  // Lives as long as the run, like the game's engine.
  static auto* engine = new platform::Engine(std::make_unique<platform::ManualClock>());
  return *engine;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::RegisterTypesOnce();
  platform::Engine& engine = FieldEngine();
  const std::string typeName = platform::TemplateAsset::TYPE_NAME;
  std::string error;
  std::unique_ptr<platform::Asset> asset = fuzz::ReadAsset(typeName, fuzz::Text(data, size), error);
  if (!asset) return 0;
  const platform::SceneNode* root = static_cast<platform::TemplateAsset&>(*asset).root();
  fuzz::Check(root != nullptr, "a map template read without its root");
  fuzz::CheckAssetRoundTrip(typeName, *asset);

  platform::SceneNode* map = engine.Instantiate(*root, nullptr);
  fuzz::Check(map != nullptr, "a map template that read could not be copied", root->name());
  fuzz::Check(map->name() == root->name() && map->childCount() == root->childCount(),
              "a map copy differs from its template", root->name());
  fuzz::Check((map->Find("StartPosition") != nullptr) == (root->Find("StartPosition") != nullptr),
              "a map copy lost its start position", root->name());
  engine.RunFrame(1.0f / 60.0f);
  engine.DestroyImmediate(map);
  return 0;
}
