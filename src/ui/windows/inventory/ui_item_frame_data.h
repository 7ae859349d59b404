#pragma once
// The item frame asset: per grade, the frame pictures of item icons, the clip of an animated frame
// and the pictures of the rank icon. Pictures are named by their sprite names.
#include <string>
#include <tuple>
#include <vector>

#include "core/enum_equility_comparer.h"
#include "core/serializable_dictionary.h"
#include "model/items/item_grade.h"
#include "platform/asset.h"
#include "platform/data_asset.h"

namespace platform {
class Image;
class SkeletonGraphic;
struct Sprite;
}  // namespace platform
namespace UI {
class UISpriteToggleAnimator;
}

class UIItemFrameData : public platform::DataAssetOf<UIItemFrameData> {
 public:
  static constexpr const char* TYPE_NAME = "UIItemFrameData";

  struct FrameData {
    // A label for authoring.
    std::string name;
    ItemGrade grade = ItemGrade::None;
    std::string frameBg;
    std::string frameFg;
    // The clip of the animated frame; empty for none.
    std::string clipName;
    // Seconds between plays: 0 loops without a pause, -1 keeps the default of 3 s.
    float clipDelay = 0.0f;
    std::vector<std::string> icons;
    std::string iconBg;

    template <class Self = FrameData>
    static constexpr auto AssetFields() {
      return std::make_tuple(platform::Field("name", &Self::name), platform::Field("grade", &Self::grade),
                             platform::Field("frameBg", &Self::frameBg),
                             platform::Field("frameFg", &Self::frameFg),
                             platform::Field("clipName", &Self::clipName),
                             platform::Field("clipDelay", &Self::clipDelay),
                             platform::Field("icons", &Self::icons), platform::Field("iconBg", &Self::iconBg));
    }
  };

  SerializableDictionary<ItemGrade, FrameData, core::EnumComparerHash<ItemGradeComparer>,
                         core::EnumComparerEqual<ItemGradeComparer>>
      table;

  // The grade's record, or nullptr.
  const FrameData* Item(ItemGrade grade) const {
    const auto it = table.find(grade);
    return it == table.end() ? nullptr : &it->second;
  }

  // Applies the grade's record to whichever of the pictures are given (any may be null). The rank
  // icon's sprites, when it is given, are also left in `icons` if that is given.
  void RefreshFrame(platform::Image* frameBg, platform::Image* frameFgImg, platform::SkeletonGraphic* frameFgAnimator,
                    platform::Image* iconBg, UI::UISpriteToggleAnimator* iconAnimator, ItemGrade grade,
                    std::vector<const platform::Sprite*>* icons = nullptr) const;
  // The same for a record; no record clears the pictures and stops the animated frame.
  static void Refresh(const FrameData* record, platform::Image* frameBg, platform::Image* frameFgImg,
                      platform::SkeletonGraphic* frameFgAnimator, platform::Image* iconBg,
                      UI::UISpriteToggleAnimator* iconAnimator, std::vector<const platform::Sprite*>* icons = nullptr);
  // Only the animations of Refresh: the animated frame plays (or stops) and the rank icon starts
  // over through `icons`, the record's icon sprites that an earlier Refresh left.
  static void Animate(const FrameData* record, platform::SkeletonGraphic* frameFgAnimator,
                      UI::UISpriteToggleAnimator* iconAnimator, const std::vector<const platform::Sprite*>& icons);

  template <class Self = UIItemFrameData>
  static constexpr auto AssetFields() { return std::make_tuple(platform::Field("table", &Self::table)); }
};
