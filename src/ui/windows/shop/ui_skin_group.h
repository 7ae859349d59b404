#pragma once
// One look selector: a previous button, the label of the current choice and a next button. The
// buttons call OnClickPrev / OnClickNext through the template's EventBinding; the owner hears
// them through onClickChange and redraws the rows the change touched.
//
// The template's parts: "Text" (label). Layout value: "selectType" (a SkinSelectType name).
#include <cstdint>
#include <functional>

#include "platform/component.h"
#include "platform/enum_names.h"

class HeroPortraitData;
namespace platform {
class Label;
}  // namespace platform

class UISkinGroup : public platform::Component {
 public:
  static constexpr const char* ClassName = "UISkinGroup";

  enum class SkinSelectType : int32_t { Race = 0, FaceType = 1, SkinTone = 2, HairType = 3, HairColor = 4, FacialHair = 5 };
  friend constexpr auto DescribeEnum(SkinSelectType) {
    using enum SkinSelectType;
    return platform::MakeEnumTable<SkinSelectType>("SkinSelectType", {
        {"Race", Race}, {"FaceType", FaceType}, {"SkinTone", SkinTone},
        {"HairType", HairType}, {"HairColor", HairColor}, {"FacialHair", FacialHair},
    });
  }
  enum class ChanageDirection : int32_t { Left = -1, None = 0, Right = 1 };
  friend constexpr auto DescribeEnum(ChanageDirection) {
    using enum ChanageDirection;
    return platform::MakeEnumTable<ChanageDirection>("ChanageDirection", {{"Left", Left}, {"None", None}, {"Right", Right}});
  }

  using ChangeCallback = std::function<void(UISkinGroup* group, ChanageDirection direction)>;

  UISkinGroup() = default;
  // A copy keeps the part it edits; the label is found again and the callback is the new owner's.
  UISkinGroup(const UISkinGroup& other) : platform::Component(other), selectType(other.selectType) {}

  void Initialize(ChangeCallback callback) { onClickChange = std::move(callback); }
  // Writes the label of this row's part of the look.
  void Refresh(const HeroPortraitData& look);
  void OnClickPrev();
  void OnClickNext();

  SkinSelectType selectType = SkinSelectType::Race;
  platform::Label* textCurrent = nullptr;
  ChangeCallback onClickChange;

 protected:
  void Awake() override;
};
