#pragma once
// One row of the growth page's detail list: the name and final value of one display type, coloured
// by how the preview compares with the hero's current stats, with an up marker for a rise and a
// tooltip telling how far a capped stat went past its cap.
//
// Template values: the part paths label, labelValue, objUpValue and labelUpValue. The page sets
// statType. OnClickStat is bound to the row's button.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/component.h"
#include "ui/hud/ui_stat_description.h"

class CharacterData;
class CharacterRuntimeStat;
namespace platform {
class Label;
class SceneNode;
}  // namespace platform

class UICharacterStat : public platform::Component {
 public:
  static constexpr const char* ClassName = "UICharacterStat";
  using StatDisplayType = UIStatDescription::StatDisplayType;

  static constexpr uint32_t CHANGED_COLOR = 1036287;
  static constexpr uint32_t BONUS_COLOR = 2804778;
  static constexpr uint32_t MAX_COLOR = 13249228;

  UICharacterStat() = default;
  UICharacterStat(const UICharacterStat& other)
      : platform::Component(other), labelPath(other.labelPath), labelValuePath(other.labelValuePath),
        objUpValuePath(other.objUpValuePath), labelUpValuePath(other.labelUpValuePath) {}

  virtual void Refresh(const CharacterRuntimeStat& statValue);
  // The comparison row: the preview's final stats against the hero's current ones.
  void Refresh(CharacterData* virtualData, const CharacterRuntimeStat& currentStat);
  void SetUpValue(CharacterData* virtualData, const CharacterRuntimeStat& currentStat);
  void OnClickStat();
  void SetMaxValue(std::string_view title, double max);
  void SetValue(StatType statType, double current);
  void SetLongValue(std::string_view title, double current);
  void SetLongValueFormat(std::string_view formatString, double current);
  void SetDoubleValue(std::string_view title, double value);
  bool DisplayUnit() const { return true; }

  StatDisplayType statType = StatDisplayType::MaxHP;
  std::string labelPath;
  std::string labelValuePath;
  std::string objUpValuePath;
  std::string labelUpValuePath;
  platform::Label* label = nullptr;
  platform::Label* labelValue = nullptr;
  platform::SceneNode* objUpValue = nullptr;
  platform::Label* labelUpValue = nullptr;
  double overStatValue = 0.0;

 protected:
  void Awake() override;
};
