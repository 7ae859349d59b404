#pragma once
// Learned active skills: the learn and level-up rules, the eight quick slots with their opening
// levels and auto-use flags, the red dot of the skill menu and the saved part "skill".
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "model/skills/active_skill_data.h"
#include "model/skills/active_skill_info.h"
#include "model/skills/skill_inventory.h"
#include "net/qd_util.h"
#include "net/saved_part_records.h"

class HeroData;

class ActiveSkillinventory : public SkillInventory<ActiveSkillData, ActiveSkillInfo>,
                             public IServerDataConverter<Game::Network::Server::ActiveSkillReponse> {
 public:
  static constexpr int EQUIP_SLOT_COUNT = 8;
  // Hero level at which each quick slot opens.
  static constexpr int SlotLevelLimit[EQUIP_SLOT_COUNT] = {0, 0, 0, 50, 100, 200, 500, 1000};

  enum class IsLearnableResult : int32_t {
    None = 0,
    Enable = 1,
    Already_learn = 2,
    Not_exist_skill = 3,
    Not_enough_level = 4,
    Not_enough_gold = 5,
    Not_exist_gold_info_for_leaning = 6,
    Not_enough_sp = 7,
    Need_prev_skill_learn = 8,
  };

  struct PriceInfoForLearningSkillPath {
    static constexpr int64_t UNREACHABLE = std::numeric_limits<int64_t>::max();
    int64_t sp = 0;
    int64_t gold = 0;
  };

  ActiveSkillinventory() : autoUse(EQUIP_SLOT_COUNT, true) {}

  // The skills and the quick-slot entries; the auto-use flags stay.
  void Reset() override;
  // Reset, then the held skills as saved (unknown and repeated numbers skipped), then the first
  // eight slot numbers; a slot number of no held skill loads as 0. Always eight entries after,
  // also when there is no saved part.
  void CopyFrom(const Game::Network::Server::ActiveSkillReponse* serverData) override;
  Game::Network::Server::ActiveSkillReponse ToServerData() const override;

  bool WasLearn(int32_t no) const { return IsLearn(no); }
  // The first failing check, or Enable.
  IsLearnableResult CanLearn(int32_t no, int32_t remainPoint, int32_t heroLevel, int64_t currentGold,
                             bool showAlert) const;
  bool IsLearnable(int32_t no, int32_t remainPoint, int32_t heroLevel, int64_t currentGold, bool showAlert) const {
    return CanLearn(no, remainPoint, heroLevel, currentGold, showAlert) == IsLearnableResult::Enable;
  }
  // False without a row; true when its prevSkill is 0 or learned.
  bool PrevSkillLearn(const ActiveSkillInfo* skillInfo) const;
  // Points and gold to learn the skill with its unlearned prerequisites; UNREACHABLE for both when a
  // learn price is missing or the prerequisites run in a circle.
  PriceInfoForLearningSkillPath GetPriceInfoOfSkillLearningSkillPath(const ActiveSkillInfo* skillInfo) const;
  bool IsPossibleLevelUp(int32_t no, int32_t remainPoint, int64_t currentGold, bool showAlert) const;
  // learnPoint + levelupPoint x (level - 1) summed over the learned skills.
  int32_t GetUsePoint() const;
  // Whether the current hero can learn or level any skill of the table now.
  bool NotiBadge() const;
  bool NotiBadge(const HeroData* hero) const;

  static int GetSlotLevel(int index);
  static bool IsOpenSlot(int heroLevel, int index) { return heroLevel >= GetSlotLevel(index); }
  bool IsEmptySlot(int heroLevel, int index) const;
  ActiveSkillData* GetEquipSlotSkill(int heroLevel, int index) const;
  // Puts a held skill into an open slot (-1: the first empty one). With emptyCheck an occupied slot
  // refuses; without it the occupant leaves the quick slots. A skill sits in one slot at most.
  bool SetEquipSlot(int heroLevel, int32_t skillNo, int equipSlotIndex, bool emptyCheck);
  int GetEmptySlot(int heroLevel) const;
  int GetEquipedSkillCount() const;
  int GetEquipSlotIndex(int32_t skillNo) const;
  bool IsAutoUse(int heroLevel, int skillIndex) const;
  void AutoUseToggle(int skillIndex);

  // The preload lists of the quick slots that show a skill, in slot order: the sound addresses of the
  // skill, and of a summoned creature and its monster skills, each name once; the look address of a
  // summoned creature, each once. Appended to the lists as given.
  void GetEquipSkillAddressList(int heroLevel, std::vector<std::string>& soundAddressList,
                                std::vector<std::string>& spineAddressList) const;
  // The list emptied, then the look address of the creature of every held skill that summons, each
  // once; creatures without a look are left out.
  void GetSummonCreatureSpineDataAddressList(std::vector<std::string>& spineAddressList) const;

  const std::vector<int32_t>& EquipSlot() const { return equipSlot; }

 private:
  // Skill number per quick slot, 0 for empty; a slot past the end is empty.
  std::vector<int32_t> equipSlot;
  std::vector<bool> autoUse;
};

extern template class SkillInventory<ActiveSkillData, ActiveSkillInfo>;
