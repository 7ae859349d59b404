#pragma once
// The option rows of item descriptions: the plain row (name and value), the detailed row that
// compares with a worn item and marks an upgrade, and the upgrade row that shows what the next step
// adds.
//
// The template's parts: "Name" and "Count" (Label, each with its ContentSizeFitter). The detailed
// row adds "Change/Img" (Image; "Change" is shown only with a picture), "Upgrade" (the upgrade
// mark), "UpgradeLabel" (Label), and the optional "UpValue" and "EquipCount" (Label). The upgrade
// row adds "UpgradeLabel" (Label).
#include <optional>
#include <string>
#include <vector>

#include "model/items/item_option.h"
#include "platform/color.h"
#include "platform/component.h"

namespace platform {
class ContentSizeFitter;
class Image;
class Label;
class LayoutGroup;
class SceneNode;
}  // namespace platform

class UIItemStatDescription : public platform::Component {
 public:
  UIItemStatDescription() = default;
  // A copy links its own parts when it loads.
  UIItemStatDescription(const UIItemStatDescription& other) : platform::Component(other) {}

  // The name row shows the text of statName with ":", the value row GetValueString.
  virtual void Refresh(ItemOption option, const std::string& statName, float value,
                       std::optional<float> upgradeValue = std::nullopt, std::optional<float> equipValue = std::nullopt);
  // The option's display text without sign; an absent value counts as 0.
  virtual std::string GetValueString(ItemOption option, std::optional<float> value, bool useDecimalPoint);
  // One horizontal pass: the label fitters first, then the layout group.
  void RefreshLayout();

  platform::Label* nameLabel = nullptr;
  platform::Label* countLabel = nullptr;
  platform::LayoutGroup* layoutGroup = nullptr;
  // Kept switched off: they run only in RefreshLayout.
  std::vector<platform::ContentSizeFitter*> fitters;

 protected:
  void Awake() override;
  void OnEnable() override { RefreshLayout(); }
};

class UIItemStatDescriptionDetail : public UIItemStatDescription {
 public:
  struct StatChangeSprite {
    std::string up;
    std::string down;
    std::string equal;
  };

  UIItemStatDescriptionDetail() = default;
  UIItemStatDescriptionDetail(const UIItemStatDescriptionDetail& other)
      : UIItemStatDescription(other),
        statChangeSprite(other.statChangeSprite),
        upColor(other.upColor),
        downColor(other.downColor),
        normalColor(other.normalColor) {}

  // Without an equipped value there is no change picture, unless an upgrade value above 0 shows
  // the up picture beside its own label.
  void Refresh(ItemOption option, const std::string& statName, float value,
               std::optional<float> upgradeValue = std::nullopt,
               std::optional<float> equipValue = std::nullopt) override;
  // Always with decimals.
  std::string GetValueString(ItemOption option, std::optional<float> value, bool useDecimalPoint) override;

  platform::Image* statChangeImg = nullptr;
  // Sprite names of the UI atlas.
  StatChangeSprite statChangeSprite;
  platform::SceneNode* upgradeImg = nullptr;
  platform::Label* upgradeLabel = nullptr;
  platform::Label* txtUpValue = nullptr;
  platform::Label* equipCountLabel = nullptr;
  platform::Color upColor = platform::Color(0x7F / 255.0f, 0xDB / 255.0f, 0x52 / 255.0f);
  platform::Color downColor = platform::Color(1.0f, 0x2C / 255.0f, 0x2C / 255.0f);
  platform::Color normalColor = platform::Color::white();

 protected:
  void Awake() override;

 private:
  void SetChangePicture(const std::string& spriteName);
};

class UIItemStatDescriptionForUpgrade : public UIItemStatDescription {
 public:
  UIItemStatDescriptionForUpgrade() = default;
  UIItemStatDescriptionForUpgrade(const UIItemStatDescriptionForUpgrade& other) : UIItemStatDescription(other) {}

  // upgradeLabel shows the step's gain (upgradeValue - value) without decimals; both labels
  // carry a "+".
  void Refresh(ItemOption option, const std::string& statName, float value,
               std::optional<float> upgradeValue = std::nullopt,
               std::optional<float> equipValue = std::nullopt) override;
  std::string GetValueString(ItemOption option, std::optional<float> value, bool useDecimalPoint) override;

  platform::Label* upgradeLabel = nullptr;

 protected:
  void Awake() override;
};

// Row `index` of a list of option rows; past the end a row is cloned from the first one under the
// same parent, added and logged. Null for an empty list.
UIItemStatDescriptionDetail* GetOrCloneStatRow(std::vector<UIItemStatDescriptionDetail*>& rows, size_t index);
