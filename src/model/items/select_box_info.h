/*
 * Describes one table in two shapes. OriginSelectBoxInfo mirrors the flat CSV row, and its ToData
 * builds a SelectBoxInfo, which holds the items as a list of varying length. SelectBoxTableInAsset
 * ties the two together and uses the box id as its key. Both row types list their fields by name
 * through AssetFields, so a field added to either has to be added to its list too.
 */
#pragma once
// Select boxes: the items a select box lets the player choose from, in order.
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "data/table/csv_data.h"
#include "data/table/table.h"
#include "data/table/table_asset.h"
#include "platform/data_asset.h"

class SelectBoxInfo {
 public:
  // The item number of the box.
  int32_t id = 0;
  // Filled by ToData with at most twelve numbers, each 1 or higher, in column order; duplicates
  // are kept.
  std::vector<int32_t> items;

  // True when the row's first item column was below 1, since conversion stops there.
  bool IsEmptyItem() const { return items.empty(); }

  // Self delays the member lookup until the function is instantiated, when the class is complete.
  template <class Self = SelectBoxInfo>
  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("id", &Self::id), platform::Field("items", &Self::items));
  }
};

// The CSV row of the select box table: up to twelve item columns.
class OriginSelectBoxInfo : public IOriginTableData<SelectBoxInfo> {
 public:
  static constexpr CSVData CSV_DATA{"SelectBoxTable", "id"};
  // Sizes the column array in ToData, so it has to agree with the item columns below: a smaller
  // number does not compile, and a larger one pads the array with zeros, which end the list.
  static constexpr int MAX_ITEM_COUNT = 12;

  int32_t id = 0;
  int32_t item_1 = 0;
  int32_t item_2 = 0;
  int32_t item_3 = 0;
  int32_t item_4 = 0;
  int32_t item_5 = 0;
  int32_t item_6 = 0;
  int32_t item_7 = 0;
  int32_t item_8 = 0;
  int32_t item_9 = 0;
  int32_t item_10 = 0;
  int32_t item_11 = 0;
  int32_t item_12 = 0;

  // The items stop before the first value below 1.
  std::shared_ptr<SelectBoxInfo> ToData() override;
  // {"id":<id>,"items":[<numbers joined by ",">]}
  std::string GetDataCheckString(SelectBoxInfo& data) override;

  // A new item column must be added here, to the members above and to the array in ToData.
  template <class Self = OriginSelectBoxInfo>
  static constexpr auto AssetFields() {
    return std::make_tuple(
        platform::Field("id", &Self::id), platform::Field("item_1", &Self::item_1),
        platform::Field("item_2", &Self::item_2), platform::Field("item_3", &Self::item_3),
        platform::Field("item_4", &Self::item_4), platform::Field("item_5", &Self::item_5),
        platform::Field("item_6", &Self::item_6), platform::Field("item_7", &Self::item_7),
        platform::Field("item_8", &Self::item_8), platform::Field("item_9", &Self::item_9),
        platform::Field("item_10", &Self::item_10),
        platform::Field("item_11", &Self::item_11),
        platform::Field("item_12", &Self::item_12));
  }
};

// A named type for the long template base, so that it can be registered under its own name; the
// member pointer picks id as the key.
class SelectBoxTableInAsset
    : public KeyedTableAsset<SelectBoxInfo, Table<SelectBoxInfo>, &SelectBoxInfo::id,
                             TableAssetHasConvertClass<SelectBoxInfo, Table<SelectBoxInfo>, OriginSelectBoxInfo>> {
 public:
  ~SelectBoxTableInAsset() override;
};

// Stops each including unit from instantiating these templates again; select_box_info.cpp provides
// them.
extern template class Table<SelectBoxInfo>;
extern template class TableAsset<SelectBoxInfo, Table<SelectBoxInfo>>;
extern template class TableAssetHasConvertClass<SelectBoxInfo, Table<SelectBoxInfo>, OriginSelectBoxInfo>;
extern template class KeyedTableAsset<SelectBoxInfo, Table<SelectBoxInfo>, &SelectBoxInfo::id,
                                      TableAssetHasConvertClass<SelectBoxInfo, Table<SelectBoxInfo>, OriginSelectBoxInfo>>;
