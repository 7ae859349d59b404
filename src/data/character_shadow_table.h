#pragma once
// Ground shadows of monsters, NPCs and creatures: for an image and a drawing scale, the shadow's
// size and the target point's scale. A scale not listed is derived once from the image's first row,
// or from the default size, and filed for later requests.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "data/table/csv_data.h"
#include "data/table/table.h"
#include "data/table/table_asset.h"
#include "platform/data_asset.h"
#include "platform/math_types.h"

class CharacterShadowInfo {
 public:
  int32_t id = 0;
  std::string skin;
  float scale = 0.0f;
  platform::Vector2 shadowScale;
  platform::Vector2 targetPointScale;

  template <class Self = CharacterShadowInfo>
  static constexpr auto AssetFields() {
    using M = Self;
    using platform::Field;
    return std::make_tuple(Field("id", &M::id), Field("skin", &M::skin), Field("scale", &M::scale),
                           Field("shadowScale", &M::shadowScale), Field("targetPointScale", &M::targetPointScale));
  }
};

class OrgCharacterShadowInfo : public IOriginTableData<CharacterShadowInfo> {
 public:
  static constexpr CSVData CSV_DATA{"CharacterShadowTable", "id"};

  int32_t id = 0;
  std::string skin;
  float scale = 0.0f;
  float shadow_x = 0.0f;
  float shadow_y = 0.0f;
  float target_x = 0.0f;
  float target_y = 0.0f;

  std::shared_ptr<CharacterShadowInfo> ToData() override;
  // id, skin, scale, shadow width and height, target x and y, joined by ",".
  std::string GetDataCheckString(CharacterShadowInfo& data) override;

  template <class Self = OrgCharacterShadowInfo>
  static constexpr auto AssetFields() {
    using M = Self;
    using platform::Field;
    return std::make_tuple(Field("id", &M::id), Field("skin", &M::skin), Field("scale", &M::scale),
                           Field("shadow_x", &M::shadow_x), Field("shadow_y", &M::shadow_y),
                           Field("target_x", &M::target_x), Field("target_y", &M::target_y));
  }
};

class CharacterShadowTable : public Table<CharacterShadowInfo> {
 public:
  using Table<CharacterShadowInfo>::Table;

  static constexpr platform::Vector3 DefaultSize{200.0f, 200.0f, 1.0f};

  // Files every row under its image and scale; a pair filed twice keeps the first (logged).
  void OnLoad() override;
  // (shadow width, shadow height, 0), with the target point's scale.
  platform::Vector3 GetShadowSize(const std::string& skinImg, float scale, platform::Vector2& targetPointScale);

  // Image name to scale to row: loaded rows and rows derived later.
  std::unordered_map<std::string, std::vector<std::pair<float, std::shared_ptr<CharacterShadowInfo>>>> infoTable;
};

class CharacterShadowTableAsset
    : public KeyedTableAsset<CharacterShadowInfo, CharacterShadowTable, &CharacterShadowInfo::id,
                             TableAssetHasConvertClass<CharacterShadowInfo, CharacterShadowTable, OrgCharacterShadowInfo>> {
 public:
  ~CharacterShadowTableAsset() override;
  // skin + "_" + scale.
  std::string GetAssetKey(CharacterShadowInfo& row) override;
};

extern template class IOriginTableData<CharacterShadowInfo>;
extern template class Table<CharacterShadowInfo>;
extern template class TableAsset<CharacterShadowInfo, CharacterShadowTable>;
extern template class TableAssetHasConvertClass<CharacterShadowInfo, CharacterShadowTable, OrgCharacterShadowInfo>;
extern template class KeyedTableAsset<
    CharacterShadowInfo, CharacterShadowTable, &CharacterShadowInfo::id,
    TableAssetHasConvertClass<CharacterShadowInfo, CharacterShadowTable, OrgCharacterShadowInfo>>;
