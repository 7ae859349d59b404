#pragma once
// The item grade asset: the badge picture of each grade, named by its sprite name.
#include <string>
#include <tuple>

#include "core/enum_equility_comparer.h"
#include "core/serializable_dictionary.h"
#include "model/items/item_grade.h"
#include "platform/asset.h"
#include "platform/data_asset.h"

class UIItemGradeData : public platform::DataAssetOf<UIItemGradeData>, public platform::ISerializationCallbackReceiver {
 public:
  static constexpr const char* TYPE_NAME = "UIItemGradeData";
  static constexpr int GRADE_COUNT = 7;

  SerializableDictionary<ItemGrade, std::string, core::EnumComparerHash<ItemGradeComparer>,
                         core::EnumComparerEqual<ItemGradeComparer>>
      table;

  // The grade's badge picture, or nullptr when it has none.
  const std::string* Item(ItemGrade grade) const;

  void OnBeforeSerialize() override {}
  // A table of fewer than seven entries gets the grades of Normal to Legend2 it lacks, without
  // pictures; a full one stays as it is.
  void OnAfterDeserialize() override;

  template <class Self = UIItemGradeData>
  static constexpr auto AssetFields() { return std::make_tuple(platform::Field("table", &Self::table)); }
};
