#pragma once
// The UI's data assets (item frames, grades and icon scales, the damage font), loaded with the
// resource manager's main batch after its atlases, and the pictures they name in the UI atlas.
#include <utility>

#include "model/items/item_grade.h"

namespace platform {
struct Sprite;
}
class ResourceManager;
class UIItemFrameData;
class UIItemGradeData;
class UIItemIconScaleData;

struct UIItemAssets {
  // Adds the loads above to the resource manager's main batch; safe to call again.
  static void RegisterLoads();

  // nullptr (logged when the manager logs) before the asset has loaded.
  static UIItemGradeData* GetUIItemGradeData(ResourceManager& resources);
  static UIItemFrameData* GetUIItemFrameData(ResourceManager& resources);
  static UIItemIconScaleData* GetUIItemIconScaleData(ResourceManager& resources);

  // An item grade's badge, and a grade's frame background and foreground, through the sprite
  // cache; nullptr where the data names none.
  static const platform::Sprite* GetItemGradeSprite(ResourceManager& resources, ItemGrade grade);
  static std::pair<const platform::Sprite*, const platform::Sprite*> GetItemFrameSprites(ResourceManager& resources,
                                                                                         ItemGrade grade);
};
