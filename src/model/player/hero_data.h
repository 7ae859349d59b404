#pragma once
// The player's hero: a character record that owns every saved part of the player. A load refills
// the parts; it never replaces a part object, so references held elsewhere stay valid.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/characters/hero_look_data.h"
#include "model/player/wealth.h"
#include "model/player/character_data.h"
#include "model/player/hero_attendance_data.h"
#include "model/player/hero_slot_option_data.h"
#include "model/player/hero_config_data.h"
#include "model/player/hero_equip_data.h"
#include "model/player/hero_event_data.h"
#include "model/player/hero_guide_quest_data.h"
#include "model/player/hero_mission_data.h"
#include "model/player/hero_mission_pass_data.h"
#include "model/player/hero_mon_kill_data.h"
#include "model/player/hero_pet_data.h"
#include "model/player/hero_purchase_data.h"
#include "model/player/hero_rank_data.h"
#include "model/player/hero_title_info.h"
#include "model/player/hero_up_gold_data.h"
#include "model/player/map_progress.h"
#include "model/player/mode_progress.h"
#include "model/skills/active_skill_inventory.h"
#include "model/skills/passive_skill_inventory.h"
#include "model/items/reward_item_data.h"
#include "net/log_goods_data.h"
#include "net/login_data.h"
#include "net/photon_hero_data.h"
#include "net/qd_util.h"
#include "net/save_type.h"
#include "platform/routine.h"

class FieldMapInfo;
class InventoryData;
enum class MapType : int32_t;
namespace Game::Network::Server {
struct GetUserInfoDetailResponse;
}  // namespace Game::Network::Server

class HeroData : public CharacterData, public IServerDataConverter<Game::Network::Server::LoginData> {
 public:
  // The user sheet: text values by member name, in the order they were written.
  using UserSheet = Game::Network::Server::RecordMap<std::string>;

  HeroData();
  ~HeroData() override;
  HeroData(const HeroData&) = delete;
  HeroData& operator=(const HeroData&) = delete;

  // The player's user id; also the key of the hero's running cooldowns.
  std::string userId;
  // Experience gathered within the current level.
  uint64_t exp = 0;
  // The portrait and the costume.
  HeroLookData look;
  // What the hero wears, by item number.
  HeroEquipData equip;
  // The field map the hero stands on.
  int32_t lastMap = 0;

 private:
  // Held apart so that the many units that include this header without touching items need not
  // see the inventory's; `inventory` names it for its whole life.
  std::unique_ptr<InventoryData> inventoryStore_;

 public:
  // Every owned item.
  InventoryData& inventory;
  Wealth wealth;
  MapProgress progress;
  ModeProgress modeProgress;
  // Active skills and quick slots.
  ActiveSkillinventory activeSkill;
  PassiveSkillInventory passiveSkill;
  HeroPetData petInfo;
  HeroUpGoldData upGoldInfo;
  HeroTitleInfo titleInfo;
  HeroMonKillData monKillInfo;
  HeroMissionData missionInfo;
  HeroMissionPassData missionPassInfo;
  HeroAttendanceData attendanceInfo;
  // The player's options.
  HeroConfigData optionInfo;
  // Purchase counts per shop row.
  HeroPurchaseData purchaseInfo;
  HeroRankData rankInfo;
  HeroEventData eventInfo;
  HeroGuideQuestData guideQuestInfo;
  // The slot-option presets; kept by the hero's reset, loaded by the user data.
  HeroSlotOptionData slotOptionInfo;
  // The look snapshot, rebuilt whenever it is asked for.
  HeroSkinData skinData;

  CharacterType Type() const override { return CharacterType::Hero; }
  bool IsEquipedPet() const { return petInfo.IsEquiped(); }

  // Back to a level-1 hero on the town map. The purse, the options, the pets, the guide quests,
  // the buffs and the runtime stats are left to the caller: the load replaces them.
  void Reset();
  // The hero's own values from the login record's account and user sheet; the other saved parts
  // are loaded by the user data after this.
  void CopyFrom(const Game::Network::Server::LoginData* serverData) override;
  // A hero is never turned back into a login record: the save writes part by part.
  Game::Network::Server::LoginData ToServerData() const override;
  // A separate hero for a preview window to change freely.
  void CopyTo(HeroData& target) const;

  // Another player's hero. The room record this hero shows the others: look, level, worn title,
  // the six equipment slots' item arrays and every set final stat. (ToServerData already answers
  // the login record, and C++ cannot overload on the result alone.)
  Game::Network::Server::PhotonHeroData ToPhotonHeroData() const;
  // Fills this hero from a room record: look, title, at most six equipment entries (entries
  // without an item row skipped), and the final stats whose codes name a stat.
  void CopyFrom(const Game::Network::Server::PhotonHeroData* serverData);
  // Fills this hero from a ranking detail: weapon, sub-weapon and armour, and "rankStat" read in the
  // order the save writes it (MaxHP, MoveSpeed, PhysicalDamage, PhysicalDefence, SpellDamage,
  // SpellDefence), as many values as it holds.
  void CopyFrom(const Game::Network::Server::GetUserInfoDetailResponse* serverData);

  // The row of the map the hero stands on; the town when that map has no row (and the hero is moved
  // there); none when the town has no row either.
  const FieldMapInfo* GetLastMapData();
  bool SetCurrentMode(MapType mapType, int currentLevel, int difficulty);
  bool IsOpenMode(MapType mode, int level, int difficulty);

  // Rewards, experience and grants. A grant's (reward, balance or count after it) pairs.
  using RewardResult = std::vector<std::pair<Item::RewardItemData, int64_t>>;

  // InventoryData::AddItem without log records.
  Item::ItemData* AddItem(int32_t itemNo, int32_t count);
  // The summon-shop exchange of one summon type: pays the row's fixValue of summon experience for
  // the type's current reward. Null (addCount 0) when the experience falls short.
  Item::ItemData* AddSummonShopRewerdItem(ItemType summonType, int32_t& addCount);
  // Grants one reward: an item, goods, a pet or a title (an item row of a pet or a title grants
  // the pet or the title). False for a count of 0, an unknown row, goods whose balance stays below
  // 1 or that were refused (a negative count), a pet or title already owned, and any other kind.
  // saveCheck marks what changed; notifyUI announces new items and balance changes; rewardResult
  // and logReports, when given, receive the result and one game-log record prefixed by logPrefix.
  bool AddReward(const Item::RewardItemData& reward, bool& addedItemIsNew, bool saveCheck, bool notifyUI,
                 RewardResult* rewardResult = nullptr, std::vector<LogGoodsData>* logReports = nullptr,
                 std::string_view logPrefix = {});
  // Every reward in order; a failure is logged and the rest still granted. True when all were.
  bool AddRewards(std::span<const Item::RewardItemData> rewards, bool& addedItemIsNew, bool saveCheck, bool notifyUI,
                  RewardResult* rewardResult, std::vector<LogGoodsData>* logReports);
  // Prefixed "{day}-" or "{day}-P-" for premium rewards.
  bool AddRewards(std::span<const Item::AttendanceRewardItemData> rewards, bool& addedItemIsNew, bool saveCheck,
                  bool notifyUI, std::vector<LogGoodsData>* logReports);
  // Prefixed "{rewardId}-" or "{rewardId}-P-" for premium rewards.
  bool AddRewards(std::span<const Item::MissionPassRewardItemData> rewards, bool& addedItemIsNew, bool saveCheck,
                  bool notifyUI, std::vector<LogGoodsData>* logReports);
  // Adds experience and applies the level-ups; the levels gained. Nothing at the highest level.
  int32_t AddExp(uint64_t addExp);
  // The level-up rule over the stored level and experience.
  void LevelCheck();
  // The experience within the level (0 at the top), its share of the level and what is left.
  uint64_t GetUIExp(float& levelUpRate, uint64_t& remainExp);
  // The experience that gives levelUpCount levels (up to the top); with maintainExpRate the hero
  // keeps its share of the level beyond the last one.
  uint64_t GetLevelUpExp(int32_t levelUpCount, bool maintainExpRate);
  // The level is the experience table's highest; false without the table.
  bool IsMaxLevel();

  // Appends the user-sheet members of one entry as the save writes them; adFree is the account's.
  void WriteUserSheet(UserSheetType type, bool adFree, UserSheet& sheet);

  const ICharacterSkinData* GetLookData() override;
  // Another hero or an alter ego; any other character looks different.
  bool EqualsSkins(CharacterData* data) override;
  // The worn item of a slot; none for an empty slot or a number the inventory no longer holds.
  Item::ItemData* GetEquipItem(int slot) const override;
  // The sub type of the worn item; None for an empty slot.
  SubType GetEquipItemSubType(int slot) const override;

  // Which hands attack: the sub-weapon when it is a weapon kind; the main hand when it holds a weapon
  // or the sub-weapon does not attack (a bare hand then).
  void RefreshAttackState();
  // Preloads, routines for the caller to run: the attack sounds of the worn weapons; the sounds and
  // creature looks of the equipped skills.
  platform::Routine LoadHeroAttackResources();
  platform::Routine LoadHeroSkillResources();
  // An item whose sub type is a weapon kind; false for none.
  static bool IsAttackableEquipItem(const Item::ItemData* item);
  // The stat points not spent yet: level x CharacterStatPointPerLevel less the basic stats' sum.
  int64_t GetStatPoint() const;
  // SkillPointPerLevel x level; points are never stored.
  int32_t GetTotalSkillPoint() const;
  // The total less the points the learned active and passive skills stand for.
  int32_t GetRemainSkillPoint() const;
  bool SkillResetAble() const;
  // Forgets every active and passive skill, which returns every point.
  void SkillReset();
  // The learned skill accepts the weapon worn (0 when the slot is empty or its item is missing).
  bool IsAvaliableWeaponInUseActiveSKill(int32_t skillNo) const;

  // The worn items of the equipment slots in slot order, empty slots left out.
  void GetEquipItems(std::vector<Item::ItemData*>& equipItems) const;
  // The same over the six stat-stone slots.
  void GetEquipStones(std::vector<Item::ItemData*>& equipItems) const;
  // The options of the worn stones summed by option; the map is emptied first.
  void GetApplyStoneOptions(ItemOptionDoubleMap& applyOptions) const;
  // Promotes the copies of every promotable item of the type, one copy always kept, chaining up
  // the grades; sends the "장비 승급" game log. False, with no change, when none was promotable.
  bool PromotionItemAll(ItemType itemType);
  // A record {display name, 0, 0, count} per changed item of grade Unique or above, in order.
  void makePromotionAllReport(const std::vector<int32_t>& listChangeItemId, std::vector<LogGoodsData>& logRecords) const;
};
