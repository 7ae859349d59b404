/*
 * Connects the UI's item data assets to the resource manager and looks up pictures by item grade.
 * RegisterLoads queues the loader for the main data step, and the getters later fetch the assets
 * by address. The sprite methods go from grade to data entry, from there to a sprite name, and
 * then to the manager's UI sprite. No state is held here, so each call sees what the manager has
 * at that moment.
 */
#include "ui/framework/ui_item_assets.h"

#include <string>

#include "resources/resource_manager.h"
#include "ui/hud/bitmap_font_data.h"
#include "ui/windows/inventory/ui_item_frame_data.h"
#include "ui/windows/inventory/ui_item_grade_data.h"
#include "ui/windows/inventory/ui_item_icon_scale_data.h"

namespace {

using ScriptableData = ResourceManager::Address::ScriptableData;

// The FRAME, GRADE and ICON_SCALE addresses are the same ones the getters below ask for, so change
// both sides together.
void LoadMainAssets(ResourceManager& resources) {
  resources.LoadScriptableData(ScriptableData::FRAME);
  resources.LoadScriptableData(ScriptableData::GRADE);
  resources.LoadScriptableData(ScriptableData::ICON_SCALE);
  resources.LoadScriptableData(BitmapFontData::ADDRESS);
}

}  // namespace

void UIItemAssets::RegisterLoads() {
  ResourceManager::AddBatchLoad(ResourceManager::BatchStep::MainData, "ui", &LoadMainAssets);
}

UIItemGradeData* UIItemAssets::GetUIItemGradeData(ResourceManager& resources) {
  return resources.GetScriptableData<UIItemGradeData>(ScriptableData::GRADE);
}

UIItemFrameData* UIItemAssets::GetUIItemFrameData(ResourceManager& resources) {
  return resources.GetScriptableData<UIItemFrameData>(ScriptableData::FRAME);
}

UIItemIconScaleData* UIItemAssets::GetUIItemIconScaleData(ResourceManager& resources) {
  return resources.GetScriptableData<UIItemIconScaleData>(ScriptableData::ICON_SCALE);
}

// Missing data, a grade without an entry and an empty name all end in nullptr, and the manager is
// not asked for a sprite in those cases.
const platform::Sprite* UIItemAssets::GetItemGradeSprite(ResourceManager& resources, ItemGrade grade) {
  const UIItemGradeData* data = GetUIItemGradeData(resources);
  const std::string* name = data != nullptr ? data->Item(grade) : nullptr;
  return name != nullptr && !name->empty() ? resources.GetUISprite(*name) : nullptr;
}

std::pair<const platform::Sprite*, const platform::Sprite*> UIItemAssets::GetItemFrameSprites(ResourceManager& resources,
                                                                                              ItemGrade grade) {
  const UIItemFrameData* data = GetUIItemFrameData(resources);
  const UIItemFrameData::FrameData* frame = data != nullptr ? data->Item(grade) : nullptr;
  if (frame == nullptr) return {nullptr, nullptr};
  // Each name is resolved on its own, so a grade may have a background without a foreground, or
  // the reverse.
  const auto sprite = [&resources](const std::string& name) { return name.empty() ? nullptr : resources.GetUISprite(name); };
  return {sprite(frame->frameBg), sprite(frame->frameFg)};
}
