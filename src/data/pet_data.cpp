/*
 * Converts a parsed pet line into a stored row and builds the text used to check that row. ToData
 * seeds the two fixed stats before AddStat adds the named ones, so all four share one set of
 * option keys. The end of the code instantiates the table templates and registers the asset type
 * by name.
 */
#include "data/pet_data.h"

#include <cmath>
#include <limits>

#include "core/enum_helper.h"
#include "data/table/row_import_error.h"
#include "data/table/table_types.h"

namespace {

// An empty or unknown option name adds nothing. try_emplace keeps the first value and reports the
// clash, which becomes an error naming the column and the pet.
void AddStat(PetData& row, const char* column, const std::string& text, float value) {
  if (text.empty()) return;
  ItemOption option = ItemOption::None;
  if (!EnumHelper<ItemOption>::TryParse(text, option)) return;
  if (!row.dicStat.try_emplace(option, value).second)
    throw RowImportError(column, "pet " + std::to_string(row.id) + " gives " + platform::EnumToString(option) +
                                     " a second value");
}

// Truncation toward zero, held inside the 32-bit range.
int32_t TruncateToInt(float value) {
  // Casting NaN or an out-of-range float to an integer is undefined in C++, so those cases are
  // answered before the cast.
  if (std::isnan(value)) return 0;
  // The literal rounds to 2147483648 as a float; the next float below it, 2147483520, still fits.
  if (value >= 2147483647.0f) return std::numeric_limits<int32_t>::max();
  if (value <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

}  // namespace

std::shared_ptr<PetData> OriginPetData::ToData() {
  auto row = std::make_shared<PetData>();
  row->id = id;
  row->name = name;
  row->sort = sort;
  row->spineAddress = SPINE_ADDRESS_PREFIX + img;
  row->thumbnail = thumbnail;
  row->grade = static_cast<ItemGrade>(grade);
  row->open = open == 1;
  row->priceId = price_id;
  row->priceValue = price_value;
  row->sound = sound;
  // Stored even when 0, so a stat1 or stat2 of MagnetRange or MoveSpeed is a second value and
  // throws.
  row->dicStat.try_emplace(ItemOption::MagnetRange, static_cast<float>(magnet_range));
  row->dicStat.try_emplace(ItemOption::MoveSpeed, static_cast<float>(move_speed));
  AddStat(*row, "stat1", stat1, stat1_value);
  AddStat(*row, "stat2", stat2, static_cast<float>(stat2_value));
  return row;
}

std::string OriginPetData::GetDataCheckString(PetData& data) {
  platform::AssetJson map = platform::AssetJson::object();
  map["base"] = platform::ToAssetJson(data);
  map["priceValue"] = static_cast<int32_t>(data.priceValue);
  // 2.9 becomes 2 and -2.9 becomes -2.
  for (const auto& [option, value] : data.dicStat) map[platform::EnumToString(option)] = TruncateToInt(value);
  return map.dump();
}

std::vector<const PetData*> PetDataTable::GetLIst() const {
  std::vector<const PetData*> rows;
  rows.reserve(Count());
  for (const auto& entry : Entries()) rows.push_back(entry.row.get());
  return rows;
}

PetDataTableAsset::~PetDataTableAsset() = default;

template class Table<PetData>;
template class TableAsset<PetData, PetDataTable>;
template class TableAssetHasConvertClass<PetData, PetDataTable, OriginPetData>;
template class TableAssetHasCheckedConvertClass<PetData, PetDataTable, OriginPetData>;
template class KeyedTableAsset<PetData, PetDataTable, &PetData::id,
                               TableAssetHasCheckedConvertClass<PetData, PetDataTable, OriginPetData>>;

void RegisterPetDataTableTypes() { TableTypes::Add<PetDataTableAsset>("PetDataTableAsset"); }
