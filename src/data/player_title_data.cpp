/*
 * Turns title rows read from CSV into the rows the game looks up by id, and registers their asset
 * type. The checked import calls ToData row by row and swaps in the new list only after the last
 * row has converted, so a RowImportError thrown here leaves the asset's old rows in place.
 */
#include "data/player_title_data.h"

#include "core/enum_helper.h"
#include "data/stat_value_format.h"
#include "data/table/row_import_error.h"
#include "data/table/table_lookup.h"
#include "data/table/table_types.h"

namespace {

bool TryOption(const std::string& text, ItemOption& option) { return EnumHelper<ItemOption>::TryParse(text, option); }

}  // namespace

std::shared_ptr<PlayerTitleData> OriginPlayerTitleData::ToData() {
  auto row = std::make_shared<PlayerTitleData>();
  row->id = id;
  row->titleName = title_name;
  row->grade = static_cast<ItemGrade>(grade);
  row->txtColor = txt_color;
  // The flag marks success because the value cannot: checkPlay starts as None, so an unmatched
  // text would otherwise pass for a title without a condition.
  bool named = false;
  for (const auto& member : platform::kEnumTable<CheckPlay>.members) {
    if (member.name == check) {
      row->checkPlay = member.value;
      named = true;
      break;
    }
  }
  if (!named) throw RowImportError("check", "title " + std::to_string(id) + ": \"" + check + "\" names no CheckPlay member");
  row->checkValue = check_value;
  row->getTxt = get_txt;
  ItemOption option = ItemOption::None;
  // A zero value drops the effect before its text is parsed, so the text beside a zero is not
  // looked at. A text that names no option drops the effect too, without an error.
  if (have_effect_1_value != 0.0f && TryOption(have_effect_1, option)) row->listHaveEffect.emplace_back(option, have_effect_1_value);
  if (have_effect_2_value != 0.0f && TryOption(have_effect_2, option)) row->listHaveEffect.emplace_back(option, have_effect_2_value);
  // Unlike the owned effects, a zero value is kept here. A text that does not parse leaves the
  // default effect, None with 0.
  if (TryOption(equip_effect, option)) row->equipEffect = PlayerTitleEffect(option, equip_effect_value);
  return row;
}

std::string OriginPlayerTitleData::GetDataCheckString(PlayerTitleData& data) {
  platform::AssetJson equip = platform::AssetJson::array();
  equip.push_back(static_cast<int32_t>(data.equipEffect.itemOption));
  equip.push_back(platform::ToAssetJson(data.equipEffect.value));
  platform::AssetJson have = platform::AssetJson::object();
  for (PlayerTitleEffect& effect : data.listHaveEffect) {
    const std::string key = std::to_string(static_cast<int32_t>(effect.itemOption));
    // The first effect of an option wins: (4, 0.1) followed by (4, 0.2) gives {"4": 0.1}.
    if (!have.contains(key)) have[key] = platform::ToAssetJson(effect.value);
  }
  return IOriginTableDataExtension::GetJsonStringCommmon(
      &data, {{"checkValue", platform::AssetJson(data.checkValue)}, {"equipEffect", std::move(equip)}, {"listHaveEffect", std::move(have)}});
}

std::string PlayerTitleEffect::GetValueFormat() const { return stat_value_format::Of(itemOption); }

const PlayerTitleData* PlayerTitleDataTable::GetValue(int32_t id) const {
  return table_lookup::GetOrLog(*this, id, "Not exist PlayerTitleData id : {0}");
}

PlayerTitleDataTableAsset::~PlayerTitleDataTableAsset() = default;

// These definitions back the extern template lines in the header; without them, other units that
// use the templates would fail to link.
template class Table<PlayerTitleData>;
template class TableAsset<PlayerTitleData, PlayerTitleDataTable>;
template class TableAssetHasConvertClass<PlayerTitleData, PlayerTitleDataTable, OriginPlayerTitleData>;
template class TableAssetHasCheckedConvertClass<PlayerTitleData, PlayerTitleDataTable, OriginPlayerTitleData>;
template class KeyedTableAsset<PlayerTitleData, PlayerTitleDataTable, &PlayerTitleData::id,
                               TableAssetHasCheckedConvertClass<PlayerTitleData, PlayerTitleDataTable, OriginPlayerTitleData>>;

void RegisterPlayerTitleTableTypes() { TableTypes::Add<PlayerTitleDataTableAsset>("PlayerTitleDataTableAsset"); }
