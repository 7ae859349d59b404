#pragma once
// Outfits that dress a copy of the hero for a preview: up to three item numbers per row.
#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "data/table/csv_data.h"
#include "data/table/table.h"
#include "data/table/table_asset.h"
#include "platform/data_asset.h"

class HeroEquipData;
namespace Item {
class ItemInfo;
}  // namespace Item

class CharacterPreviewInfo {
 public:
  static constexpr const char* ClassName = "CharacterPreviewInfo";
  static constexpr CSVData CSV_DATA{"", "no"};

  int32_t no = 0;
  int32_t id_1 = 0;
  int32_t id_2 = 0;
  int32_t id_3 = 0;

  // The outfit's item rows in the order of the three ids, built on first use; an id without an
  // item row is left out. The rows belong to the item table.
  const std::vector<const Item::ItemInfo*>& Items() const;
  // Empties the set's slots, then puts each item in the slot it goes to; a later item for the same
  // slot replaces an earlier one, an item with no slot is not worn.
  void CopyTo(HeroEquipData& target) const;

  template <class Self = CharacterPreviewInfo>
  static constexpr auto AssetFields() {
    using R = Self;
    return std::make_tuple(platform::Field("no", &R::no), platform::Field("id_1", &R::id_1),
                           platform::Field("id_2", &R::id_2), platform::Field("id_3", &R::id_3));
  }

 private:
  mutable std::optional<std::vector<const Item::ItemInfo*>> items;
};

class CharacterPreviewTable
    : public KeyedTableAsset<CharacterPreviewInfo, Table<CharacterPreviewInfo>, &CharacterPreviewInfo::no> {
 public:
  ~CharacterPreviewTable() override;
  std::string_view CsvAddress() const override { return "CharacterPreviewTable"; }
};

extern template class Table<CharacterPreviewInfo>;
extern template class TableAsset<CharacterPreviewInfo, Table<CharacterPreviewInfo>>;
extern template class KeyedTableAsset<CharacterPreviewInfo, Table<CharacterPreviewInfo>, &CharacterPreviewInfo::no>;
