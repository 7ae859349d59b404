#pragma once
// The equipment effect asset: which skeletal clips glow on a worn item by its effect number, and
// which aura it wears by grade and step.
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "core/serializable_dictionary_new.h"
#include "model/items/item_grade.h"
#include "model/items/sub_type.h"
#include "platform/asset.h"
#include "platform/data_asset.h"

struct FxClipName {
  // The names used for items held rotated.
  struct Rotate {
    std::string bgClipName;
    std::string fgClipName;

    template <class Self = Rotate>
    static constexpr auto AssetFields() {
      return std::make_tuple(platform::Field("bgClipName", &Self::bgClipName),
                             platform::Field("fgClipName", &Self::fgClipName));
    }
  };

  // The glow behind the item and the one in front of it.
  std::string bgClipName;
  std::string fgClipName;
  Rotate r;

  bool IsEmpty() const { return bgClipName.empty() && fgClipName.empty(); }
  // Handguns and guns are held rotated and glow with their own pair of clips.
  static bool IsRotateItem(SubType itemSubType) { return itemSubType == SubType::Handgun || itemSubType == SubType::Gun; }
  // The pair for the item (the rotated one for items held rotated); false with empty names when
  // the record is empty.
  bool TryGetClipName(SubType itemSubType, std::string& bgName, std::string& fgName) const;

  template <class Self = FxClipName>
  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("bgClipName", &Self::bgClipName),
                           platform::Field("fgClipName", &Self::fgClipName), platform::Field("r", &Self::r));
  }
};

struct GradeFxData {
  ItemGrade grade = ItemGrade::None;
  int32_t step = 0;
  std::string clipName;

  static int32_t ComputeSortOrder(ItemGrade grade, int32_t step) { return static_cast<int32_t>(grade) * 100 + step; }
  int32_t SortOrder() const { return ComputeSortOrder(grade, step); }

  template <class Self = GradeFxData>
  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("grade", &Self::grade), platform::Field("step", &Self::step),
                           platform::Field("clipName", &Self::clipName));
  }
};

class HeroFxData : public platform::DataAssetOf<HeroFxData>, public platform::ISerializationCallbackReceiver {
 public:
  static constexpr const char* ADDRESS = "game_data/hero_fx_data";
  static constexpr const char* TYPE_NAME = "HeroFxData";

  // A new asset holds the shipped defaults; a loaded one replaces them with its own.
  HeroFxData();

  SerializableDictionaryNew<int32_t, FxClipName> clipTable;
  // Highest threshold first once loaded.
  std::vector<GradeFxData> gradeList;

  // The loaded asset: the resource manager's while one exists, else whatever a caller set.
  static inline HeroFxData* instance = nullptr;
  static HeroFxData* Instance();

  // The glow pair of an effect number; false with empty names without the asset (logged "not
  // loaded hero fx data"), without an entry or for an empty one.
  static bool TryClipName(int32_t effectNo, SubType itemSubType, std::string& bgClipName, std::string& fgClipName);
  // The aura of the first (highest) grade entry the item reaches; isRotate tells whether the item is
  // held rotated. False with an empty name when none qualifies or without the asset.
  static bool TryGradeClipName(ItemGrade grade, int32_t itemStep, SubType subType, bool& isRotate,
                               std::string& clipName);

  void OnBeforeSerialize() override {}
  // Sorts gradeList by sort order, highest first, so the first entry an item reaches wins.
  void OnAfterDeserialize() override;

  template <class Self = HeroFxData>
  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("clipTable", &Self::clipTable),
                           platform::Field("gradeList", &Self::gradeList));
  }
};
