#pragma once
// The named constants of the game: one row per text key, with a declared value type and the value,
// converted once on the data build into the typed field that the table's getters read. Every getter
// reads its row afresh; a missing row gives 0, the empty text or an empty list.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "core/table_dictionaries.h"
#include "data/table/csv_data.h"
#include "data/table/table_asset.h"
#include "data/table/table_by_string_key.h"
#include "data/table/table_id_generator.h"
#include "model/items/item_grade.h"
#include "model/items/item_type.h"
#include "platform/data_asset.h"

// The CSV row of the constants table: three text columns.
namespace Item {
class ItemData;
}  // namespace Item

class OrgContantData {
 public:
  static constexpr CSVData CSV_DATA{"ConstantDataTable", "id"};

  std::string id;
  std::string value_type;
  std::string value;

  template <class Self = OrgContantData>
  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("id", &Self::id),
                           platform::Field("value_type", &Self::value_type),
                           platform::Field("value", &Self::value));
  }
};

class ConstantData {
 public:
  // Keeps the three texts and fills the typed field of the value type. A value that does not
  // convert logs "convert error. id : ..."; what was filled before the failure stays. Returns the
  // failure's message, or nothing when the value converted.
  std::optional<std::string> init(const std::string& id, const std::string& value_type, const std::string& value);

  const std::string& idx() const { return _id; }
  const std::string& value_type() const { return _value_type; }
  const std::string& value_string() const { return _value; }
  int32_t value_int() const { return _value_int; }
  float value_float() const { return _value_float; }

  Dic_ItemGrade_Int value_dic_ItemGrade_int;
  Dic_Int_String value_dic_int_string;
  std::vector<int32_t> value_array_int;

  template <class Self = ConstantData>
  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("_id", &Self::_id),
                           platform::Field("_value_type", &Self::_value_type),
                           platform::Field("_value", &Self::_value),
                           platform::Field("_value_int", &Self::_value_int),
                           platform::Field("_value_float", &Self::_value_float),
                           platform::Field("value_dic_ItemGrade_int", &Self::value_dic_ItemGrade_int),
                           platform::Field("value_dic_int_string", &Self::value_dic_int_string),
                           platform::Field("value_array_int", &Self::value_array_int));
  }

 private:
  std::string _id;
  std::string _value_type;
  std::string _value;
  int32_t _value_int = 0;
  float _value_float = 0.0f;
};

class ConstantDataTable : public TableByStringKey<ConstantData> {
 public:
  using TableByStringKey<ConstantData>::TableByStringKey;

  std::string GetStringKey(const ConstantData& row) const override { return row.idx(); }

  // The loaded constants table, or null (logged) before the load.
  static ConstantDataTable* Table();
  // The row of a key, or null.
  const ConstantData* GetValue(std::string_view key) const { return TryGetValue(key); }

  static int32_t ActiveSkillResetPrice();
  static int32_t PassiveSkillResetPrice();
  static int32_t SkillPointPerLevel();
  static int32_t RebirthGemPrice();
  // Item types 1 to 5 read the equipment caps, stat stones (10) the stone caps, any other type 0.
  static int32_t GetItemMaxLevel(ItemType itemType, ItemGrade itemGrade);
  static int32_t EquipMaxLevelByUpgradeStep();
  static int32_t EquipUpgradeGemSubAvailableMax();
  static std::string PhotonChatRegion();
  static std::string PhotonOnlineRegion();
  static std::vector<int32_t> AutoPotionCondition();
  static int32_t CharacterStatusResetCost();
  static int32_t CharacterStatusResetCostMax();
  static int32_t CharacterStatPointPerLevel();
  static float FieldDropDisapearTime();
  static float DokkebeDropDisapearTime();
  static int32_t GoldCaveDropCoinCount();
  static float SilverMonsterSpawnRate();
  static float GoldMonsterSpawnRate();
  static int32_t TownMapMaxPlayerCount();
  static int32_t FieldMapMaxPlayerCount();
  static float FieldMapMonsterSpawnCooltime();
  static int32_t OfflineMonsterSpawnSeconds();
  static int32_t OfflineMonsterSpawnCount();
  static int32_t OfflineBossSpawnSeconds();
  static int32_t OfflineBossSpawnCount();
  // The list entry at index; 0 outside the list.
  static int32_t GetAutoPowerSaveingTimeSec(int32_t index);
  // The first index whose entry equals sec, otherwise the last index.
  static int32_t GetAutoPowerSaveingIndex(int32_t sec);
  static std::string TermsAndConditions();
  static std::string PrivacyPolicy();
  static std::string Youtube();
  static int32_t Chatting_msg_delay();
  static float TooltipTime();
  static int32_t EnableUnitNumber();
  static int32_t ChattingRestrictinoLevel();
  static int32_t GemSummonRestrictionLevel();
  static int32_t ResurrectionWaitTime();
  static float AttackSpeedMaxValue();
  static std::string REVIEW_URL_GOOGLE();
  static std::string REVIEW_URL();
  static std::string REVIEW_URL_ONESTORE();
  static std::string REVIEW_URL_IOS();
  static int32_t LoungeGuideFeedId();
  static int32_t LoungeFirstOpenDelayTime();
  static int32_t SlotOptionPresetPrice();
  static int32_t SlotOptionRandomPrice();
  static float SlotOptionAniTime();
  // Unix seconds; 0 when the text does not read; the local 2024-01-10 16:00:00 when the row is missing.
  static int64_t NewDropItemDropStartTime();
  // The text of the first entry, in the row's order, whose key is >= rank; empty when none is.
  static std::string GetChattingRankColorCode(int32_t rank);
  // Decomposition yield of an item of this type, grade and rank: a stat stone (type 10) takes the
  // first value of its grade's group of four, any other item the value at its rank (1 to 4). A grade
  // without a group gives 0; a rank outside its group gives 0 with an error.
  static int32_t GetDecomposeStoneCount(ItemType itemType, ItemGrade grade, int32_t rank);
  // The item forms: 0 for no item; the type, grade and rank of the item's row.
  static int32_t GetDecomposeStoneCount(const Item::ItemData* item);
  // Copies that may be decomposed: 0 for no item or a locked one; one kept when the item has reached
  // the decomposition restriction level or is worn by the current hero; otherwise every copy.
  static int32_t GetAvailableDecomposeCount(const Item::ItemData* item);
  // Copies one promotion of the item consumes: the constant for the grade of the next item
  // (itemId + 1); the int32 maximum when either row is missing.
  static int32_t EquipPromotionConsumeCount(int32_t itemId);
  static int32_t RestrictionLevelForDecompose();
  static int32_t RestrictionLevelForStoneDecompose();

 private:
  static int32_t GetEquipMaxLevelByGrade(ItemGrade itemGrade);
  static int32_t GetStoneMaxLevelByGrade(ItemGrade itemGrade);
  static const ConstantData* Row(std::string_view key);
  static int32_t Int(std::string_view key);
  static float Float(std::string_view key);
  static std::string Text(std::string_view key);
};

// The data build reads the CSV's three text columns and converts each value into its typed field.
class ConstantDataTableInAsset : public TableAsset<ConstantData, ConstantDataTable> {
 public:
  ~ConstantDataTableInAsset() override;
  std::unique_ptr<ConstantDataTable> CreateTable(int capacity) override {
    return std::make_unique<ConstantDataTable>(capacity);
  }
  // The id remembered for the row's key, else a new one from the key, remembered.
  int32_t GetKey(ConstantData& row) override;
  std::string GetAssetKey(ConstantData& row) override { return row.idx(); }
  std::string_view CsvAddress() const override { return OrgContantData::CSV_DATA.TableAddress; }

  std::unordered_map<std::string, int32_t, StringKeyHash, std::equal_to<>> keyTable;
  TableIDGenerator idGenerator;
};

extern template class Table<ConstantData>;
extern template class TableByStringKey<ConstantData>;
extern template class TableAsset<ConstantData, ConstantDataTable>;
