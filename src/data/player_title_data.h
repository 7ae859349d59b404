/*
 * Holds a player title in two shapes: the origin row, which mirrors the CSV columns as plain
 * numbers and texts, and the converted row, which carries enums and effect objects. ToData leads
 * from the first to the second during the import, and the table then hands out converted rows by
 * id. Each row type lists its fields once more in AssetFields, so a new field has to be added
 * there as well as in the class.
 */
#pragma once
// The player titles by id: how each is earned, its effects while owned and its effect while worn.
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "data/check_play.h"
#include "data/table/csv_data.h"
#include "data/table/table.h"
#include "data/table/table_asset.h"
#include "model/items/item_grade.h"
#include "model/items/item_option.h"
#include "platform/data_asset.h"

// A stat option with its amount. It is used both for the effects of owning a title and for the
// effect of wearing it.
class PlayerTitleEffect {
 public:
  PlayerTitleEffect() = default;
  PlayerTitleEffect(ItemOption option, float v) : itemOption(option), value(v) {}

  ItemOption itemOption = ItemOption::None;
  float value = 0.0f;

  // The number format of the effect's stat: "{0:0.#%}" for fractions and multipliers, else "{0:0.##}".
  std::string GetValueFormat() const;

  // Self is a template parameter so that the member pointers are resolved when the function is
  // used, after the class is complete. The quoted names are separate from the members: renaming a
  // member does not rename its field.
  template <class Self = PlayerTitleEffect>
  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("itemOption", &Self::itemOption),
                           platform::Field("value", &Self::value));
  }
};

class PlayerTitleData {
 public:
  int32_t id = 0;
  std::string titleName;  // text key
  ItemGrade grade = ItemGrade::None;
  std::string txtColor;
  // Names the kind of condition; checkValue is the amount that goes with it.
  CheckPlay checkPlay = CheckPlay::None;
  int32_t checkValue = 0;  // the value the condition needs
  std::string getTxt;      // text key of how the title is earned
  // Filled by ToData in column order with zero to two entries, as a pair with a zero value or an
  // unknown option is left out.
  std::vector<PlayerTitleEffect> listHaveEffect;
  // Stays at None with 0 when the title's equip text names no option.
  PlayerTitleEffect equipEffect;

  template <class Self = PlayerTitleData>
  static constexpr auto AssetFields() {
    return std::make_tuple(
        platform::Field("id", &Self::id), platform::Field("titleName", &Self::titleName),
        platform::Field("grade", &Self::grade), platform::Field("txtColor", &Self::txtColor),
        platform::Field("checkPlay", &Self::checkPlay), platform::Field("checkValue", &Self::checkValue),
        platform::Field("getTxt", &Self::getTxt), platform::Field("listHaveEffect", &Self::listHaveEffect),
        platform::Field("equipEffect", &Self::equipEffect));
  }
};

// One CSV line before conversion. The effects are flat name and value pairs here, and ToData folds
// them into PlayerTitleEffect objects.
class OriginPlayerTitleData : public IOriginTableData<PlayerTitleData> {
 public:
  static constexpr CSVData CSV_DATA{"PlayerTitleDataTable", "id"};

  int32_t id = 0;
  std::string title_name;
  // The number of an ItemGrade member, cast as it stands, whereas check and the effect options are
  // given by name.
  int32_t grade = 0;
  std::string txt_color;
  std::string check;
  int32_t check_value = 0;
  std::string get_txt;
  std::string have_effect_1;
  // Zero switches the owned effect off, whatever its text says.
  float have_effect_1_value = 0.0f;
  std::string have_effect_2;
  float have_effect_2_value = 0.0f;
  std::string equip_effect;
  // Zero does not switch the worn effect off: the option is still stored, with the value 0.
  float equip_effect_value = 0.0f;

  // A check text that names no CheckPlay member (exact case) is a RowImportError.
  std::shared_ptr<PlayerTitleData> ToData() override;
  // The common origin check string with "checkValue", "equipEffect" [option, value] and
  // "listHaveEffect" {option: value}.
  std::string GetDataCheckString(PlayerTitleData& data) override;

  template <class Self = OriginPlayerTitleData>
  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("id", &Self::id),
                           platform::Field("title_name", &Self::title_name),
                           platform::Field("grade", &Self::grade),
                           platform::Field("txt_color", &Self::txt_color),
                           platform::Field("check", &Self::check),
                           platform::Field("check_value", &Self::check_value),
                           platform::Field("get_txt", &Self::get_txt),
                           platform::Field("have_effect_1", &Self::have_effect_1),
                           platform::Field("have_effect_1_value", &Self::have_effect_1_value),
                           platform::Field("have_effect_2", &Self::have_effect_2),
                           platform::Field("have_effect_2_value", &Self::have_effect_2_value),
                           platform::Field("equip_effect", &Self::equip_effect),
                           platform::Field("equip_effect_value", &Self::equip_effect_value));
  }
};

class PlayerTitleDataTable : public Table<PlayerTitleData> {
 public:
  using Table<PlayerTitleData>::Table;

  // The row, or null with the log "Not exist PlayerTitleData id : {0}".
  const PlayerTitleData* GetValue(int32_t id) const;
};

// Takes its key from the id member given as template argument. The checked base stops at the first
// row that ToData refuses and leaves the current rows untouched.
class PlayerTitleDataTableAsset
    : public KeyedTableAsset<PlayerTitleData, PlayerTitleDataTable, &PlayerTitleData::id,
                             TableAssetHasCheckedConvertClass<PlayerTitleData, PlayerTitleDataTable, OriginPlayerTitleData>> {
 public:
  ~PlayerTitleDataTableAsset() override;
};

// Keeps units that include this header from instantiating these templates implicitly;
// player_title_data.cpp holds the one explicit instantiation of each. A change to the base class
// arguments above must be repeated in both lists.
extern template class Table<PlayerTitleData>;
extern template class TableAsset<PlayerTitleData, PlayerTitleDataTable>;
extern template class TableAssetHasConvertClass<PlayerTitleData, PlayerTitleDataTable, OriginPlayerTitleData>;
extern template class TableAssetHasCheckedConvertClass<PlayerTitleData, PlayerTitleDataTable, OriginPlayerTitleData>;
extern template class KeyedTableAsset<
    PlayerTitleData, PlayerTitleDataTable, &PlayerTitleData::id,
    TableAssetHasCheckedConvertClass<PlayerTitleData, PlayerTitleDataTable, OriginPlayerTitleData>>;
