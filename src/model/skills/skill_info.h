#pragma once
// The fields every skill row starts with.
#include <cstdint>
#include <string>
#include <tuple>

#include "model/items/item_grade.h"
#include "platform/data_asset.h"

class SkillInfo {
 public:
  int32_t no = 0;
  ItemGrade grade = ItemGrade::None;
  std::string name;  // text key
  std::string icon;
  int32_t max_level = 0;
  std::string explain;  // text key of a format text filled with the explanation parameters

  template <class Self = SkillInfo>
  static constexpr auto SkillInfoFields() {
    return std::make_tuple(platform::Field("no", &Self::no), platform::Field("grade", &Self::grade),
                           platform::Field("name", &Self::name), platform::Field("icon", &Self::icon),
                           platform::Field("max_level", &Self::max_level), platform::Field("explain", &Self::explain));
  }
};
