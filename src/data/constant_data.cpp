/*
 * Keeps the game's settings as named rows and answers typed questions about them. init parses a
 * row's text once, by its declared type, into the matching field. The static getters reach the
 * loaded table through TableManager, fetch a row by key and return a fixed fallback when it is
 * absent, so they give configured values only after loading. The later rules combine constants
 * with an item's type, grade, rank or level, and in one case with what the current hero wears.
 */
#include "data/constant_data.h"

#include <limits>
#include <stdexcept>

#include "core/game_context.h"
#include "core/string_parse.h"
#include "core/invariant_number.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "data/table/table_types.h"
#include "data/table_manager.h"
#include "model/items/item_data.h"
#include "model/player/hero_data.h"
#include "platform/engine.h"
#include "platform/ticks.h"

namespace {

// Braces only help the reader of the data: "{3,x},{10,y}" becomes the flat list "3,x,10,y", and
// the order of the parts alone tells keys from values.
std::string RemoveBraces(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (c != '{' && c != '}') out.push_back(c);
  return out;
}

// Splits at each comma, empty parts kept.
std::vector<std::string> SplitParts(const std::string& text) {
  // The result always has at least one part: an empty text gives one empty part, and "1,2," gives
  // three, the last one empty.
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t comma = text.find(',', start);
    parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return parts;
}

// Throws rather than returning a default, so that one bad part ends the parse of the row and init
// can report the text at fault.
int32_t ToInt(const std::string& text) {
  if (auto value = core::ParseInvariantInteger<int32_t>(text)) return *value;
  throw std::invalid_argument("'" + text + "' is not a 32-bit integer");
}

float ToFloat(const std::string& text) {
  if (auto value = core::ParseInvariantFloat(text)) return *value;
  throw std::invalid_argument("'" + text + "' is not a number");
}

// Guards against an entry that ends early; owner is the text of its key, used in the message. The
// returned reference points into parts and is valid only as long as that list.
const std::string& Part(const std::vector<std::string>& parts, size_t index, const std::string& owner) {
  if (index >= parts.size()) throw std::out_of_range("the entry of " + owner + " is cut short");
  return parts[index];
}

// On a repeated key the first value stays in the map and the exception ends the parse.
template <class Dic, class K, class V>
void AddEntry(Dic& dic, const K& key, V value, const std::string& keyText) {
  if (!dic.try_emplace(key, std::move(value)).second) throw std::invalid_argument("the key " + keyText + " is given twice");
}

}  // namespace

// Returns nothing on success and the error text on failure. The raw texts are stored first, so
// they survive a failed conversion, and so do the entries parsed before the bad part. The
// containers are added to and not cleared, so call this on a fresh row. A type name that matches
// no branch counts as success, with only the text kept.
std::optional<std::string> ConstantData::init(const std::string& id, const std::string& value_type, const std::string& value) {
  _id = id;
  _value_type = value_type;
  _value = value;
  try {
    if (value_type == "string") {
      // The getter returns the text itself.
    } else if (value_type == "int") {
      _value_int = ToInt(value);
    } else if (value_type == "float") {
      _value_float = ToFloat(value);
    } else if (value_type == "Dic_ItemGrade_Int") {
      const auto parts = SplitParts(RemoveBraces(value));
      // Parts are read in pairs, a grade and then its number. An odd count makes Part throw at the
      // last grade.
      for (size_t i = 0; i < parts.size(); i += 2) {
        const ItemGrade grade = core::ConvertStringToType<ItemGrade>(parts[i]);
        AddEntry(value_dic_ItemGrade_int, grade, ToInt(Part(parts, i + 1, parts[i])), parts[i]);
      }
    } else if (value_type == "Dic_Int_String") {
      const auto parts = SplitParts(RemoveBraces(value));
      // From "3,x,10,y" this files x under 3 and y under 10. A text value cannot hold a comma or a
      // brace, because both are used up before this loop.
      for (size_t i = 0; i < parts.size(); i += 2) {
        const int32_t key = ToInt(parts[i]);
        AddEntry(value_dic_int_string, key, Part(parts, i + 1, parts[i]), parts[i]);
      }
    } else if (value_type == "Array_int") {
      // Braces are not removed for this type; the value is a bare list such as "30,60".
      for (const std::string& part : SplitParts(value)) value_array_int.push_back(ToInt(part));
    } else if (value_type == "Dic_ItemGrade_IntArray4") {
      const auto parts = SplitParts(RemoveBraces(value));
      // An entry is five parts: a grade and four numbers. The numbers go to the end of
      // value_array_int, and the map keeps the position of the first. The second entry has its
      // grade at part 5 and its numbers at array positions 4 to 7, so 4 is stored.
      for (size_t i = 0; i < parts.size(); i += 5) {
        const ItemGrade grade = core::ConvertStringToType<ItemGrade>(parts[i]);
        // Must be read before the four numbers are added, or it would point past them.
        const auto start = static_cast<int32_t>(value_array_int.size());
        for (size_t k = 1; k <= 4; ++k) value_array_int.push_back(ToInt(Part(parts, i + k, parts[i])));
        AddEntry(value_dic_ItemGrade_int, grade, start, parts[i]);
      }
    }
  } catch (const std::exception& e) {
    LogUtil::LogError("convert error. id : " + id + " error : " + e.what());
    return std::string(e.what());
  }
  return std::nullopt;
}

ConstantDataTable* ConstantDataTable::Table() {
  return TableManager::Instance()->GetTable<ConstantData, ConstantDataTable>();
}

// Callers get the same null for a missing table and a missing key, so one test covers both.
const ConstantData* ConstantDataTable::Row(std::string_view key) {
  ConstantDataTable* table = Table();
  return table ? table->GetValue(key) : nullptr;
}

// A missing constant looks the same to the caller as one set to 0.
int32_t ConstantDataTable::Int(std::string_view key) {
  const ConstantData* row = Row(key);
  return row ? row->value_int() : 0;
}

float ConstantDataTable::Float(std::string_view key) {
  const ConstantData* row = Row(key);
  return row ? row->value_float() : 0.0f;
}

std::string ConstantDataTable::Text(std::string_view key) {
  const ConstantData* row = Row(key);
  return row ? row->value_string() : std::string();
}

int32_t ConstantDataTable::ActiveSkillResetPrice() { return Int("active_skill_reset_price"); }
int32_t ConstantDataTable::PassiveSkillResetPrice() { return Int("passive_skill_reset_price"); }
int32_t ConstantDataTable::SkillPointPerLevel() { return Int("skill_point_per_level"); }
int32_t ConstantDataTable::RebirthGemPrice() { return Int("rebirth_gem_price"); }

int32_t ConstantDataTable::GetEquipMaxLevelByGrade(ItemGrade itemGrade) {
  const ConstantData* row = Row("equip_max_level_by_grade");
  if (!row) return 0;
  const auto it = row->value_dic_ItemGrade_int.find(itemGrade);
  return it == row->value_dic_ItemGrade_int.end() ? 0 : it->second;
}

int32_t ConstantDataTable::GetStoneMaxLevelByGrade(ItemGrade itemGrade) {
  const ConstantData* row = Row("stone_max_level_by_grade");
  if (!row) return 0;
  const auto it = row->value_dic_ItemGrade_int.find(itemGrade);
  return it == row->value_dic_ItemGrade_int.end() ? 0 : it->second;
}

// Equipment and stones have separate limits per grade. The 0 for other types is also what a grade
// without an entry gives.
int32_t ConstantDataTable::GetItemMaxLevel(ItemType itemType, ItemGrade itemGrade) {
  if (IsEquipment(itemType)) return GetEquipMaxLevelByGrade(itemGrade);
  if (itemType == ItemType::Stone) return GetStoneMaxLevelByGrade(itemGrade);
  return 0;
}

int32_t ConstantDataTable::EquipMaxLevelByUpgradeStep() { return Int("equip_max_level_by_upgrade_step"); }
int32_t ConstantDataTable::EquipUpgradeGemSubAvailableMax() { return Int("equip_upgrade_gem_sub_available_max"); }
std::string ConstantDataTable::PhotonChatRegion() { return Text("photon_chat_region"); }
std::string ConstantDataTable::PhotonOnlineRegion() { return Text("photon_pun_region"); }

// Returns a copy, so a caller may change the list without altering the constant.
std::vector<int32_t> ConstantDataTable::AutoPotionCondition() {
  const ConstantData* row = Row("auto_potion_condition");
  return row ? row->value_array_int : std::vector<int32_t>{};
}

int32_t ConstantDataTable::CharacterStatusResetCost() { return Int("CHARACTER_STATUS_RESET_COST"); }
int32_t ConstantDataTable::CharacterStatusResetCostMax() { return Int("CHARACTER_STATUS_RESET_COST_MAX"); }
int32_t ConstantDataTable::CharacterStatPointPerLevel() { return Int("CHARACTER_STAT_POINT_PER_LEVEL"); }
float ConstantDataTable::FieldDropDisapearTime() { return Float("field_drop"); }
float ConstantDataTable::DokkebeDropDisapearTime() { return Float("dokkebe_drop"); }
int32_t ConstantDataTable::GoldCaveDropCoinCount() { return Int("goldcave_drop_coin_count"); }
float ConstantDataTable::SilverMonsterSpawnRate() { return Float("silver_ahng"); }
float ConstantDataTable::GoldMonsterSpawnRate() { return Float("gold_ahng"); }
int32_t ConstantDataTable::TownMapMaxPlayerCount() { return Int("town_map_max_player"); }
int32_t ConstantDataTable::FieldMapMaxPlayerCount() { return Int("field_map_max_player"); }
float ConstantDataTable::FieldMapMonsterSpawnCooltime() { return Float("field_monster_spawn_cooltime"); }
int32_t ConstantDataTable::OfflineMonsterSpawnSeconds() { return Int("offline_monster_spawn_seconds"); }
int32_t ConstantDataTable::OfflineMonsterSpawnCount() { return Int("offline_monster_spawn_count"); }
int32_t ConstantDataTable::OfflineBossSpawnSeconds() { return Int("offline_boss_spawn_seconds"); }
int32_t ConstantDataTable::OfflineBossSpawnCount() { return Int("offline_boss_spawn_count"); }

int32_t ConstantDataTable::GetAutoPowerSaveingTimeSec(int32_t index) {
  const ConstantData* row = Row("auto_power_saving_time");
  // The sign is tested before the cast, since a negative index would turn into a huge unsigned
  // number.
  if (!row || index < 0 || static_cast<size_t>(index) >= row->value_array_int.size()) return 0;
  return row->value_array_int[static_cast<size_t>(index)];
}

// The reverse of GetAutoPowerSaveingTimeSec. A time that is not listed gives the last index, not
// the nearest: with 60, 180 and 300, asking for 100 gives 2. An empty list gives -1, just as a
// missing row does.
int32_t ConstantDataTable::GetAutoPowerSaveingIndex(int32_t sec) {
  const ConstantData* row = Row("auto_power_saving_time");
  if (!row) return -1;
  const std::vector<int32_t>& list = row->value_array_int;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] == sec) return static_cast<int32_t>(i);
  return static_cast<int32_t>(list.size()) - 1;
}

std::string ConstantDataTable::TermsAndConditions() { return Text("mirelsoft_terms_and_conditions"); }
std::string ConstantDataTable::PrivacyPolicy() { return Text("mirelsoft_privacy_policy"); }
std::string ConstantDataTable::Youtube() { return Text("mirelsoft_youtube_url"); }
int32_t ConstantDataTable::Chatting_msg_delay() { return Int("chatting_msg_delay"); }
float ConstantDataTable::TooltipTime() { return Float("tooltip_time"); }
int32_t ConstantDataTable::EnableUnitNumber() { return Int("enable_number_unit"); }
int32_t ConstantDataTable::ChattingRestrictinoLevel() { return Int("chatting_restriction_level"); }
int32_t ConstantDataTable::GemSummonRestrictionLevel() { return Int("summon_restriction_level"); }
int32_t ConstantDataTable::ResurrectionWaitTime() { return Int("resurrection_wait_time"); }
float ConstantDataTable::AttackSpeedMaxValue() { return Float("a_spd_max_value"); }
std::string ConstantDataTable::REVIEW_URL_GOOGLE() { return Text("review_url_google"); }
std::string ConstantDataTable::REVIEW_URL() { return REVIEW_URL_GOOGLE(); }
std::string ConstantDataTable::REVIEW_URL_ONESTORE() { return Text("review_url_onestore"); }
std::string ConstantDataTable::REVIEW_URL_IOS() { return Text("review_url_apple"); }
int32_t ConstantDataTable::LoungeGuideFeedId() { return Int("lounge_guide_feedId"); }
int32_t ConstantDataTable::LoungeFirstOpenDelayTime() { return Int("lounge_first_open_delay_time"); }
int32_t ConstantDataTable::SlotOptionPresetPrice() { return Int("slot_exchange_freeset"); }
int32_t ConstantDataTable::SlotOptionRandomPrice() { return Int("slot_exchange_option_reset"); }
float ConstantDataTable::SlotOptionAniTime() { return Float("slot_option_ani_time"); }

// Not read through Int, because an "int" constant is limited to 32 bits; the text of the row is
// parsed here as 64 bits on each call.
int64_t ConstantDataTable::NewDropItemDropStartTime() {
  const ConstantData* row = Row("new_item_drop_start_time");
  if (!row) {
    // 2024-01-10 16:00:00 on the device's clock, as Unix seconds.
    const platform::Engine* engine = platform::Engine::Current();
    const int64_t offset = engine ? engine->clock().UtcOffsetTicks() : 0;
    // FromDate knows no time zone, so the local offset is taken off to reach UTC: at an offset of
    // nine hours, 16:00 local time is 07:00 UTC. Without an engine the offset counts as 0.
    return platform::ticks::ToUnixSeconds(platform::ticks::FromDate(2024, 1, 10, 16) - offset);
  }
  // A row whose text is not an integer gives 0, not the date used for a missing row.
  return core::ParseInvariantInteger<int64_t>(row->value_string()).value_or(0);
}

// Each key is the last rank its colour covers. With keys 1, 3 and 10 visited in rising order, rank
// 2 gets the code of 3, and rank 11 gets an empty text.
std::string ConstantDataTable::GetChattingRankColorCode(int32_t rank) {
  const ConstantData* row = Row("chatting_rank_color_code");
  if (!row) return {};
  for (const auto& [key, code] : row->value_dic_int_string)
    if (key >= rank) return code;
  return {};
}

// Reads the layout that init builds for Dic_ItemGrade_IntArray4: the map gives the position of a
// grade's numbers in value_array_int. Equipment picks one of the four by rank; a stone takes the
// first and ignores its rank.
int32_t ConstantDataTable::GetDecomposeStoneCount(ItemType itemType, ItemGrade grade, int32_t rank) {
  const bool stone = itemType == ItemType::Stone;
  const ConstantData* row = Row(stone ? "docompose_stone_info" : "docompose_info");
  if (!row) return 0;
  const auto it = row->value_dic_ItemGrade_int.find(grade);
  if (it == row->value_dic_ItemGrade_int.end()) return 0;
  // Widened to 64 bits because the rank is checked only after the sum, which could overflow 32
  // bits. With start 4, rank 3 reads index 6.
  const int64_t start = it->second;
  // Each grade holds four values, one per rank; any other rank would read a neighbour's value.
  const int64_t index = stone ? start : start + static_cast<int64_t>(rank) - 1;
  const bool rankFits = stone || (rank >= 1 && rank <= 4);
  // The size test also catches a row declared as Dic_ItemGrade_Int, whose map holds plain values
  // instead of positions and whose array is empty.
  if (!rankFits || index < 0 || index >= static_cast<int64_t>(row->value_array_int.size())) {
    LogUtil::LogError("decompose count index out of range. grade : " + platform::EnumToString(grade) +
                      " rank : " + std::to_string(rank) + " index : " + std::to_string(index));
    return 0;
  }
  return row->value_array_int[static_cast<size_t>(index)];
}

int32_t ConstantDataTable::GetDecomposeStoneCount(const Item::ItemData* item) {
  if (item == nullptr) return 0;
  return GetDecomposeStoneCount(item->Type(), item->Grade(), item->Rank());
}

// Tells how many pieces of a stack may be broken down. One is held back when the item's level has
// reached the restriction level or the hero wears it, and still only one when both hold: a worn
// stack of 5 gives 4. If the restriction constant is missing it reads as 0, so an unworn item at
// level 0 or above also keeps one piece.
int32_t ConstantDataTable::GetAvailableDecomposeCount(const Item::ItemData* item) {
  if (item == nullptr || item->lockDecompose) return 0;
  const bool stone = item->Type() == ItemType::Stone;
  const int32_t restriction = stone ? RestrictionLevelForStoneDecompose() : RestrictionLevelForDecompose();
  // Stays false without a current hero, which leaves the level as the only reason to hold a piece
  // back.
  bool worn = false;
  if (const HeroData* hero = GameContext::GetCurrentHeroData()) {
    EquipSlot slot = EquipSlot::None;
    worn = stone ? hero->equip.IsFittedStone(item->no, slot) : hero->equip.IsFitted(item->no);
  }
  return item->level >= restriction || worn ? item->count - 1 : item->count;
}

// Takes the item with the following id as the result of the promotion, so the ids of a chain must
// be consecutive; the count needed depends on that next item's grade. The largest int32_t means
// that no promotion exists, so a caller must not add to it. A missing constant or grade gives 0
// instead.
int32_t ConstantDataTable::EquipPromotionConsumeCount(int32_t itemId) {
  constexpr int32_t kNever = std::numeric_limits<int32_t>::max();
  TableManager* tables = TableManager::Instance();
  if (tables->Get<Item::ItemInfo>(itemId) == nullptr) return kNever;
  const Item::ItemInfo* next = tables->Get<Item::ItemInfo>(itemId + 1);
  if (next == nullptr) return kNever;
  const ConstantData* row = Row("equip_promotion_consume_count");
  if (!row) return 0;
  const auto it = row->value_dic_ItemGrade_int.find(next->Grade());
  return it == row->value_dic_ItemGrade_int.end() ? 0 : it->second;
}

int32_t ConstantDataTable::RestrictionLevelForDecompose() { return Int("restriction_level_for_decompose"); }
int32_t ConstantDataTable::RestrictionLevelForStoneDecompose() { return Int("restriction_level_for_decompose_stone"); }

int32_t ConstantDataTableInAsset::GetKey(ConstantData& row) {
  return RememberedStringKey(keyTable, idGenerator, row.idx());
}

ConstantDataTableInAsset::~ConstantDataTableInAsset() = default;

template class Table<ConstantData>;
template class TableByStringKey<ConstantData>;
template class TableAsset<ConstantData, ConstantDataTable>;

// Hands over the address of the getter, not its result, so the threshold is looked up when it is
// needed. Calling the getter here, before the table is loaded, would fix it at 0.
void RegisterConstantDataTableTypes() {
  TableTypes::Add<ConstantDataTableInAsset>("ConstantDataTableInAsset");
  // The number forms read the unit threshold of the loaded constants.
  StringManager::SetEnableUnitNumberSource(&ConstantDataTable::EnableUnitNumber);
}
