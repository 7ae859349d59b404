#pragma once
// A data asset of animation controllers by key. The game's code does not read it; the table is
// built when the asset is enabled, and a repeated key keeps its first controller.
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/asset.h"
#include "platform/data_asset.h"

class AnimationControllerSet : public platform::DataAssetOf<AnimationControllerSet>,
                               public platform::ISerializationCallbackReceiver {
 public:
  static constexpr const char* TYPE_NAME = "AnimationControllerSet";

  struct ControllerInfo {
    std::string key;
    // The controller's address.
    std::string controller;

    template <class Self = ControllerInfo>
    static constexpr auto AssetFields() {
      return std::make_tuple(platform::Field("key", &Self::key),
                             platform::Field("controller", &Self::controller));
    }
  };

  // Builds the table from the list, in order.
  void OnEnable();
  // The controller under the key; none when missing or before the table is built.
  const std::string* Item(const std::string& name) const;

  void OnBeforeSerialize() override {}
  void OnAfterDeserialize() override { OnEnable(); }

  std::vector<ControllerInfo> list;

  template <class Self = AnimationControllerSet>
  static constexpr auto AssetFields() { return std::make_tuple(platform::Field("list", &Self::list)); }

 private:
  std::unordered_map<std::string, std::string> table;
  bool built = false;
};
