/*
 * Fills option rows made of a name label and a value label, then lays them out by hand. The base
 * Refresh writes the value through the virtual GetValueString, so a derived row changes its number
 * format by overriding that alone. The derived Refresh methods set their extra parts first and
 * then hand over to the base. A row refreshed while inactive skips the layout pass and gets it
 * from OnEnable. GetOrCloneStatRow lengthens a list of detailed rows on demand.
 */
#include "ui/windows/inventory/ui_item_stat_description.h"

#include <string_view>

#include "resources/resource_manager.h"
#include "core/composite_format.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "model/items/item_option_extension.h"
#include "platform/engine.h"
#include "platform/scene_node.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_group.h"
#include "ui/framework/ui_parts.h"

namespace {

// Null for an empty name or while there is no ResourceManager, so callers have to cope with a
// missing sprite.
const platform::Sprite* UISprite(const std::string& name) {
  if (name.empty() || !ResourceManager::HasInstance()) return nullptr;
  return ResourceManager::Instance()->GetUISprite(name);
}

void SetText(platform::Label* label, const std::string& text) {
  if (label != nullptr) label->SetText(text);
}

// A part the template may leave out: no missed-part report.
platform::Label* OptionalLabel(const platform::SceneNode* root, std::string_view path) {
  const platform::SceneNode* found = root->Find(path);
  return found != nullptr ? found->GetComponent<platform::Label>() : nullptr;
}

}  // namespace

void UIItemStatDescription::Awake() {
  nameLabel = UI::FindPart<platform::Label>(node(), "Name");
  countLabel = UI::FindPart<platform::Label>(node(), "Count");
  layoutGroup = node()->GetComponentInChildren<platform::LayoutGroup>(true);
  fitters.clear();
  fitters.reserve(3);
  for (const platform::Label* label : {nameLabel, countLabel}) {
    if (label == nullptr) continue;
    if (auto* fitter = label->node()->GetComponent<platform::ContentSizeFitter>()) {
      fitter->SetEnabled(false);
      fitters.push_back(fitter);
    }
  }
}

void UIItemStatDescription::Refresh(ItemOption option, const std::string& statName, float value,
                                    std::optional<float> upgradeValue, std::optional<float> equipValue) {
  (void)upgradeValue;
  (void)equipValue;
  SetText(nameLabel, StringManager::Instance()->GetText(statName) + ":");
  SetText(countLabel, GetValueString(option, value, false));
  if (node()->activeInHierarchy()) RefreshLayout();
}

std::string UIItemStatDescription::GetValueString(ItemOption option, std::optional<float> value, bool useDecimalPoint) {
  return ItemOptionExtension::GetStringValue(option, value, useDecimalPoint, true);
}

void UIItemStatDescription::RefreshLayout() {
  // The group is off while the fitters resize the labels, so it places them once, from their final
  // widths, and not after each single change.
  if (layoutGroup != nullptr) layoutGroup->SetEnabled(false);
  for (platform::ContentSizeFitter* fitter : fitters) {
    fitter->SetEnabled(true);
    fitter->SetLayoutHorizontal();
    fitter->SetEnabled(false);
  }
  if (layoutGroup != nullptr) {
    layoutGroup->SetEnabled(true);
    layoutGroup->SetLayoutHorizontal();
  }
}

void UIItemStatDescriptionDetail::Awake() {
  UIItemStatDescription::Awake();
  statChangeImg = UI::FindPart<platform::Image>(node(), "Change/Img");
  upgradeImg = UI::FindNode(node(), "Upgrade");
  upgradeLabel = UI::FindPart<platform::Label>(node(), "UpgradeLabel");
  txtUpValue = OptionalLabel(node(), "UpValue");
  equipCountLabel = OptionalLabel(node(), "EquipCount");
}

void UIItemStatDescriptionDetail::SetChangePicture(const std::string& spriteName) {
  if (statChangeImg == nullptr) return;
  // The name alone decides whether the parent node shows. Native size is applied only with a
  // sprite, since the size is taken from it.
  const platform::Sprite* sprite = spriteName.empty() ? nullptr : UISprite(spriteName);
  statChangeImg->SetSprite(sprite);
  if (sprite != nullptr) statChangeImg->SetNativeSize();
  if (platform::SceneNode* parent = statChangeImg->node()->parent()) parent->SetActive(!spriteName.empty());
}

void UIItemStatDescriptionDetail::Refresh(ItemOption option, const std::string& statName, float value,
                                          std::optional<float> upgradeValue, std::optional<float> equipValue) {
  // 1. The change against the worn item.
  std::string change;
  // Against a worn value of 10, a value of 12 picks up, 8 picks down and 10 picks equal. With
  // nothing worn the name stays empty, which hides the picture.
  if (equipValue) change = value < *equipValue ? statChangeSprite.down : (value > *equipValue ? statChangeSprite.up : statChangeSprite.equal);
  SetChangePicture(change);
  // 2. Nothing worn: an upgrade shows as a rise of its own.
  const bool upgrades = upgradeValue && *upgradeValue > 0.0f;
  // This has to follow step 1, which has just hidden the picture because nothing is worn; the
  // second call brings it back with the up sprite.
  if (!equipValue && upgrades && txtUpValue != nullptr) {
    SetChangePicture(statChangeSprite.up);
    txtUpValue->SetText(GetValueString(option, upgradeValue, true));
  }
  // 3, 4.
  if (upgradeImg != nullptr) upgradeImg->SetActive(upgrades);
  if (equipCountLabel != nullptr) equipCountLabel->SetText(GetValueString(option, equipValue.value_or(0.0f), true));
  // 5.
  if (countLabel != nullptr) {
    // Equal values and a missing worn value both end in the normal colour, so a reused row doesn't
    // keep the colour of the item it showed before.
    if (equipValue && value > *equipValue)
      countLabel->SetColor(upColor);
    else if (equipValue && value < *equipValue)
      countLabel->SetColor(downColor);
    else
      countLabel->SetColor(normalColor);
  }
  // 6.
  UIItemStatDescription::Refresh(option, statName, value, upgradeValue, equipValue);
}

// The base Refresh asks for no decimals, but the request is ignored here, so the count label gets
// them as well.
std::string UIItemStatDescriptionDetail::GetValueString(ItemOption option, std::optional<float> value, bool useDecimalPoint) {
  (void)useDecimalPoint;
  return ItemOptionExtension::GetStringValue(option, value, true, true);
}

void UIItemStatDescriptionForUpgrade::Awake() {
  UIItemStatDescription::Awake();
  upgradeLabel = UI::FindPart<platform::Label>(node(), "UpgradeLabel");
}

void UIItemStatDescriptionForUpgrade::Refresh(ItemOption option, const std::string& statName, float value,
                                              std::optional<float> upgradeValue, std::optional<float> equipValue) {
  // upgradeValue is the total after the step, not the gain as in the detailed row. With value 10
  // and upgradeValue 13 the label shows the text for 3 behind a "+".
  SetText(upgradeLabel, GetValueString(option, upgradeValue.value_or(0.0f) - value, false));
  UIItemStatDescription::Refresh(option, statName, value, upgradeValue, equipValue);
}

std::string UIItemStatDescriptionForUpgrade::GetValueString(ItemOption option, std::optional<float> value,
                                                            bool useDecimalPoint) {
  // The base Refresh gets here through its virtual call, which is how the count label receives its
  // "+". The call below names the base class so that it doesn't call itself.
  return "+" + UIItemStatDescription::GetValueString(option, value, useDecimalPoint);
}

UIItemStatDescriptionDetail* GetOrCloneStatRow(std::vector<UIItemStatDescriptionDetail*>& rows, size_t index) {
  if (index < rows.size()) return rows[index];
  if (rows.empty() || rows.front() == nullptr) return nullptr;
  UIItemStatDescriptionDetail* first = rows.front();
  // The new rows go into the caller's list, so later calls find them there. With 3 rows and index
  // 4 the loop adds rows 3 and 4. It stops with null as soon as a clone has no row component.
  while (rows.size() <= index) {
    LogUtil::LogWarning(core::Format("스텟 설명 라벨 오브젝트가 부족합니다.{0} labelIndex : {1}", "UIItemStatDescriptionDetail", rows.size()));
    platform::SceneNode* made = platform::Instantiate(*first->node(), first->node()->parent());
    UIItemStatDescriptionDetail* row = made != nullptr ? made->GetComponent<UIItemStatDescriptionDetail>() : nullptr;
    if (row == nullptr) return nullptr;
    rows.push_back(row);
  }
  return rows[index];
}
