/*
 * Defines both forms of a pet, the parsed CSV line and the stored row, with the table and asset
 * that hold the rows. OriginPetData::ToData makes a PetData from a line, and GetDataCheckString
 * renders a row as JSON text. The extern template lines at the end keep sources that include this
 * header from instantiating the table templates again.
 */
#pragma once
// The pets by id: each one's look, price and stats.
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/table_dictionaries.h"
#include "data/table/csv_data.h"
#include "data/table/table.h"
#include "data/table/table_asset.h"
#include "model/items/item_grade.h"
#include "platform/data_asset.h"

// The stored pet. Its grade, open flag and stats are already converted from the raw columns, so
// readers need not know the CSV encoding.
class PetData {
 public:
  int32_t id = 0;
  std::string name;  // text key
  int32_t sort = 0;
  std::string spineAddress;  // the pet's skeletal animation
  std::string thumbnail;
  ItemGrade grade = ItemGrade::None;
  bool open = false;
  int32_t priceId = 0;  // item number of the goods paid with; 0 = free
  int64_t priceValue = 0;
  std::string sound;
  // One value per option. Magnet range and move speed are present in each row that ToData makes,
  // even at 0; other options only when stat1 or stat2 names them.
  Dic_ItemOption_Float dicStat;

  template <class Self = PetData>
  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("id", &Self::id), platform::Field("name", &Self::name),
                           platform::Field("sort", &Self::sort), platform::Field("spineAddress", &Self::spineAddress),
                           platform::Field("thumbnail", &Self::thumbnail), platform::Field("grade", &Self::grade),
                           platform::Field("open", &Self::open), platform::Field("priceId", &Self::priceId),
                           platform::Field("priceValue", &Self::priceValue), platform::Field("sound", &Self::sound),
                           platform::Field("dicStat", &Self::dicStat));
  }
};

// One CSV line, with members named after the columns. Enums and flags stay raw numbers or text
// here until ToData converts them.
class OriginPetData : public IOriginTableData<PetData> {
 public:
  static constexpr CSVData CSV_DATA{"PetDataTable", "id"};
  // Put before img, so "cat" becomes "spine/pet/cat"; the column holds only the part after the
  // prefix.
  static constexpr const char* SPINE_ADDRESS_PREFIX = "spine/pet/";

  int32_t id = 0;
  std::string name;
  int32_t sort = 0;
  std::string img;
  std::string thumbnail;
  int32_t grade = 0;
  // Only 1 opens the pet; 0, 2 or a negative number leaves it closed.
  int32_t open = 0;
  int32_t price_id = 0;
  int64_t price_value = 0;
  std::string sound;
  int32_t magnet_range = 0;
  int32_t move_speed = 0;
  // An empty name, or one that is no ItemOption, leaves the stat out and its value unused.
  std::string stat1;
  float stat1_value = 0.0f;
  std::string stat2;
  // A whole number, unlike stat1_value, so a fraction such as 0.5 can be given only through stat1.
  int32_t stat2_value = 0;

  // The stats in order: magnet range, move speed, then stat1 and stat2 when they name an option. An
  // option met twice can hold one value only: a RowImportError.
  std::shared_ptr<PetData> ToData() override;
  // {"base": row, "priceValue": price cut to 32 bits, "<option name>": stat truncated, ...}.
  std::string GetDataCheckString(PetData& data) override;

  template <class Self = OriginPetData>
  static constexpr auto AssetFields() {
    return std::make_tuple(
        platform::Field("id", &Self::id), platform::Field("name", &Self::name),
        platform::Field("sort", &Self::sort), platform::Field("img", &Self::img),
        platform::Field("thumbnail", &Self::thumbnail), platform::Field("grade", &Self::grade),
        platform::Field("open", &Self::open), platform::Field("price_id", &Self::price_id),
        platform::Field("price_value", &Self::price_value), platform::Field("sound", &Self::sound),
        platform::Field("magnet_range", &Self::magnet_range),
        platform::Field("move_speed", &Self::move_speed), platform::Field("stat1", &Self::stat1),
        platform::Field("stat1_value", &Self::stat1_value), platform::Field("stat2", &Self::stat2),
        platform::Field("stat2_value", &Self::stat2_value));
  }
};

class PetDataTable : public Table<PetData> {
 public:
  using Table<PetData>::Table;

  // The row, or null (no log).
  const PetData* GetValue(int32_t id) const { return TryGetValue(id); }
  // Every row, in table order.
  std::vector<const PetData*> GetLIst() const;
};

// The key comes from PetData::id through the template argument, so no GetKey is written here.
class PetDataTableAsset
    : public KeyedTableAsset<PetData, PetDataTable, &PetData::id,
                             TableAssetHasCheckedConvertClass<PetData, PetDataTable, OriginPetData>> {
 public:
  ~PetDataTableAsset() override;
};

// Each extern line is paired with an explicit instantiation in src/data/pet_data.cpp; removing
// only that one can leave members undefined at link time.
extern template class Table<PetData>;
extern template class TableAsset<PetData, PetDataTable>;
extern template class TableAssetHasConvertClass<PetData, PetDataTable, OriginPetData>;
extern template class TableAssetHasCheckedConvertClass<PetData, PetDataTable, OriginPetData>;
extern template class KeyedTableAsset<PetData, PetDataTable, &PetData::id,
                                      TableAssetHasCheckedConvertClass<PetData, PetDataTable, OriginPetData>>;
