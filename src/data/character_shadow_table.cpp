/*
 * Answers how large a ground shadow is for an image drawn at a given scale. Imported lines become
 * rows, OnLoad files the rows by image and scale, and requests search that index. A miss is
 * computed and added to the index, so a request can change the table. Loading clears the index,
 * derived rows included.
 */
#include "data/character_shadow_table.h"

#include "core/composite_format.h"
#include "core/log_util.h"
#include "data/table/table_types.h"
#include "data/table_manager.h"

std::shared_ptr<CharacterShadowInfo> OrgCharacterShadowInfo::ToData() {
  auto row = std::make_shared<CharacterShadowInfo>();
  row->id = id;
  row->skin = skin;
  row->scale = scale;
  row->shadowScale = {shadow_x, shadow_y};
  row->targetPointScale = {target_x, target_y};
  return row;
}

// Takes the two vectors apart again, so the text has the same seven values in the same order as
// the imported columns.
std::string OrgCharacterShadowInfo::GetDataCheckString(CharacterShadowInfo& data) {
  const core::FormatArg values[] = {data.id,
                                    data.skin,
                                    data.scale,
                                    data.shadowScale.x,
                                    data.shadowScale.y,
                                    data.targetPointScale.x,
                                    data.targetPointScale.y};
  std::string text;
  for (size_t i = 0; i < std::size(values); ++i) {
    if (i > 0) text += ',';
    text += core::ToText(values[i]);
  }
  return text;
}

namespace {

using ScaleRows = std::vector<std::pair<float, std::shared_ptr<CharacterShadowInfo>>>;

// The comparison is exact, so a scale that differs only in its last bit counts as another scale.
const CharacterShadowInfo* FindScale(const ScaleRows& rows, float scale) {
  for (const auto& [filed, row] : rows)
    if (filed == scale) return row.get();
  return nullptr;
}

std::string SizeText(const platform::Vector2& v) { return "(" + core::ToText(v.x) + ", " + core::ToText(v.y) + ")"; }

}  // namespace

void CharacterShadowTable::OnLoad() {
  Table<CharacterShadowInfo>::OnLoad();
  // Without this, a second load would report its rows as duplicates of those filed before.
  infoTable.clear();
  for (const auto& entry : Entries()) {
    const std::shared_ptr<CharacterShadowInfo>& row = entry.row;
    ScaleRows& rows = infoTable[row->skin];
    if (const CharacterShadowInfo* kept = FindScale(rows, row->scale)) {
      LogUtil::LogWarning(core::Format("duplicated info :: mobImg:{0}, scale:{1}] in table size[{2}] : {3}, current[{4}] : {5}",
                                       row->skin, row->scale, kept->id, SizeText(kept->shadowScale), row->id,
                                       SizeText(row->shadowScale)));
      // The row is left out of this index only; it remains in the table under its id.
      continue;
    }
    rows.emplace_back(row->scale, row);
  }
}

platform::Vector3 CharacterShadowTable::GetShadowSize(const std::string& skinImg, float scale,
                                                      platform::Vector2& targetPointScale) {
  auto derived = std::make_shared<CharacterShadowInfo>();
  // Derived rows live only in infoTable, not among the table's entries, and share this id.
  derived->id = -1;
  derived->skin = skinImg;
  derived->scale = scale;
  auto it = infoTable.find(skinImg);
  if (it != infoTable.end() && !it->second.empty()) {
    if (const CharacterShadowInfo* row = FindScale(it->second, scale)) {
      targetPointScale = row->targetPointScale;
      return {row->shadowScale.x, row->shadowScale.y, 0.0f};
    }
    // Derived rows are appended at the end, so an image with loaded rows keeps a loaded one in
    // front.
    const CharacterShadowInfo& first = *it->second.front().second;
    LogUtil::LogFormat("not find scale. {0}::{1} apply {2} value * rate", skinImg, scale, first.scale);
    // If the first row has scale 0.5 and a shadow of 100 by 50, a request for scale 1 gives rate 2
    // and a shadow of 200 by 100.
    const float rate = scale / first.scale;
    derived->shadowScale = first.shadowScale * rate;
    derived->targetPointScale = first.targetPointScale * rate;
  } else {
    LogUtil::LogWarning(core::Format("not find scale. {0}::{1} apply default scale", skinImg, scale));
    derived->shadowScale = {DefaultSize.x * scale, DefaultSize.y * scale};
    derived->targetPointScale = {1.0f, 1.0f};
  }
  // Creates the image's list if there is none. The next request for this pair finds the row and
  // logs nothing.
  infoTable[skinImg].emplace_back(scale, derived);
  targetPointScale = derived->targetPointScale;
  return {derived->shadowScale.x, derived->shadowScale.y, 0.0f};
}

platform::Vector2 TableManager::GetShadowSize(const std::string& skinImg, float scale, platform::Vector2& targetScale) {
  auto* table = GetTable<CharacterShadowTable>();
  if (table == nullptr) {
    LogUtil::LogError("not found shadowTable");
    // Without a table the default size is returned as it is, not multiplied by the scale.
    targetScale = {1.0f, 1.0f};
    return {CharacterShadowTable::DefaultSize.x, CharacterShadowTable::DefaultSize.y};
  }
  const platform::Vector3 size = table->GetShadowSize(skinImg, scale, targetScale);
  return {size.x, size.y};
}

CharacterShadowTableAsset::~CharacterShadowTableAsset() = default;

// The id is not part of the key, so rows with the same image and scale get the same one.
std::string CharacterShadowTableAsset::GetAssetKey(CharacterShadowInfo& row) {
  return row.skin + "_" + core::ToText(row.scale);
}

template class IOriginTableData<CharacterShadowInfo>;
template class Table<CharacterShadowInfo>;
template class TableAsset<CharacterShadowInfo, CharacterShadowTable>;
template class TableAssetHasConvertClass<CharacterShadowInfo, CharacterShadowTable, OrgCharacterShadowInfo>;
template class KeyedTableAsset<CharacterShadowInfo, CharacterShadowTable, &CharacterShadowInfo::id,
                               TableAssetHasConvertClass<CharacterShadowInfo, CharacterShadowTable, OrgCharacterShadowInfo>>;

void RegisterCharacterShadowTableTypes() { TableTypes::Add<CharacterShadowTableAsset>("CharacterShadowTableAsset"); }
