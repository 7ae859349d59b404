#pragma once
// Builders of game-log records: rewards received, mission-pass rewards, stat changes, and goods and
// item changes added to the pending list. Record codes are the names players read: item names in
// the current language, goods, stat and grade titles of LogDefine.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/items/goods_type.h"
#include "model/items/item_grade.h"
#include "net/log_goods_data.h"

class CharacterStat;
class HeroData;
class LogSingleTon;

namespace Item {
class RewardItemData;
class MissionPassRewardItemData;
}  // namespace Item

class LogExtension {
 public:
  using RewardMatch = std::function<bool(const Item::RewardItemData&)>;

  // One record per item or goods reward, in order; "<br>" in item names becomes a space.
  static std::vector<LogGoodsData> Log_AddRewards(const HeroData& hero, std::span<const Item::RewardItemData> rewards);
  // The rewards that match, those of one kind and number (and goods type) added up first; then as
  // above.
  static std::vector<LogGoodsData> Log_AddRewards(const HeroData& hero, std::span<const Item::RewardItemData> rewards,
                                                  const RewardMatch& match);
  // The record of one reward with the prefix before its code; the empty record for any other kind.
  static LogGoodsData Log_Reward(const HeroData& hero, const Item::RewardItemData& reward, std::string_view prefix);
  static std::vector<LogGoodsData> Log_MissionPassRewards(const HeroData& hero,
                                                          std::span<const Item::MissionPassRewardItemData> rewards,
                                                          std::string_view prefix);
  // A record per basic stat that changed, in the order str, con, dex, wis, wil, luc.
  static std::vector<LogGoodsData> Log_AddStats(const CharacterStat& origin, const CharacterStat& after);

  static void AddGoodsLog(LogSingleTon& log, GoodsType goodsType, int64_t preQty, int64_t incDecQty, int64_t nowQty,
                          std::string etc, bool merge);
  // Always merged and without etc (those two arguments are not read). An unknown item is logged
  // and adds nothing; an item below minGrade adds nothing. A stat stone's code starts with its
  // grade title.
  static void AddItemLog(LogSingleTon& log, int32_t itemNo, int64_t preQty, int64_t incDecQty, int64_t nowQty,
                         const std::string& etc, bool merge, std::optional<ItemGrade> minGrade = std::nullopt);

 private:
  // The record of an item or goods reward, its code after the prefix; none for any other kind.
  static std::optional<LogGoodsData> RewardRecord(const HeroData& hero, const Item::RewardItemData& reward,
                                                  std::string_view prefix, bool spaceForBreaks);
};
