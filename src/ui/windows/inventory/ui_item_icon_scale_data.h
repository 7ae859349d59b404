#pragma once
// The icon scale asset: the scale of an item icon by its picture name, with a default.
#include <string>
#include <tuple>

#include "core/serializable_dictionary_new.h"
#include "platform/asset.h"
#include "platform/data_asset.h"
#include "platform/math_types.h"

class UIItemIconScaleData : public platform::DataAssetOf<UIItemIconScaleData> {
 public:
  static constexpr const char* ADDRESS = "ui_data/item_icon_scale";
  static constexpr const char* TYPE_NAME = "UIItemIconScaleData";

  SerializableDictionaryNew<std::string, float> table;
  platform::Vector3 defaultScale = platform::Vector3::one();

  // (s, s, 1) for a listed picture of scale s, else the default scale.
  platform::Vector3 GetIconScale(const std::string& name) const {
    const auto it = table.find(name);
    if (it == table.end()) return defaultScale;
    return {it->second, it->second, 1.0f};
  }

  template <class Self = UIItemIconScaleData>
  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("table", &Self::table),
                           platform::Field("defaultScale", &Self::defaultScale));
  }
};
