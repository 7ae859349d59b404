/*
 * Adds up what a step of several levels costs and ties a row to the parts of its template. Awake
 * looks the parts up once by path and keeps the pointers, which SetIcon and derived rows then use,
 * so neither has anything to work on before Awake has run.
 */
#include "ui/framework/levelled_option_row.h"

#include "platform/scene_node.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "resources/resource_manager.h"
#include "ui/framework/ui_parts.h"

LevelledOptionRow::StepCost LevelledOptionRow::CostOfStep(int32_t step, int32_t level, const PriceOf& priceOf) {
  StepCost cost;
  int64_t price = 0;
  // The count is tested first, so priceOf is never asked about a level past the step. A step of 0
  // or less, or an empty priceOf, gives 0 levels at price 0. With level 5, step 3 and prices 10
  // for level 5, 20 for level 6 and none for level 7, the result is 2 levels for 30.
  while (cost.levels < step && priceOf && priceOf(level + cost.levels, price)) {
    cost.price += price;
    ++cost.levels;
  }
  return cost;
}

void LevelledOptionRow::Awake() {
  platform::Component::Awake();
  listImgIcon.clear();
  for (const char* path : {"Icon", "Lock/Icon"})
    if (auto* image = UI::FindPart<platform::Image>(node(), path)) listImgIcon.push_back(image);
  txtTitle = UI::FindPart<platform::Label>(node(), "Title");
  txtMaxValue = UI::FindPart<platform::Label>(node(), "MaxValue");
  txtCurrentValue = UI::FindPart<platform::Label>(node(), "CurrentValue");
  objNextArrow = UI::FindNode(node(), "NextArrow");
  txtNextValue = UI::FindPart<platform::Label>(node(), "NextValue");
  priceLabel_ = UI::FindPart<platform::Label>(node(), "BtnUpgrade/Price");
  objLock = UI::FindNode(node(), "Lock");
  lockLabel_ = UI::FindPart<platform::Label>(node(), "Lock/Condition");
}

void LevelledOptionRow::SetIcon(const std::string& imgId) {
  ResourceManager* resources = ResourceManager::HasInstance() ? ResourceManager::Instance() : nullptr;
  // Without a resource manager the images are given a null sprite, so they don't keep the previous
  // icon.
  for (platform::Image* image : listImgIcon)
    if (image != nullptr) image->SetSprite(resources != nullptr ? resources->GetUISprite(imgId) : nullptr);
}
