/*
 * Moves the hero through table-driven lines of guide quests: events add progress to steps, and a
 * finished current step yields its reward and gives way to the next. OnGuideQuestEvent credits
 * steps of the held groups whether or not they are current, so a later step can be done before its
 * turn. CurrentGuideQuestComplete tests the current step and uses SetNextGuideQuestId to move on.
 * The tutorial's state gates the daily line, both when that line is requested and when events are
 * credited. CopyFrom and ToServerData share one array layout and must change together.
 */
#include "model/player/hero_guide_quest_data.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/game_context.h"
#include "core/composite_format.h"
#include "core/log_util.h"
#include "data/guide_quest_data.h"
#include "data/table_manager.h"
#include "model/player/hero_data.h"
#include "model/player/saved_map_helper.h"
#include "net/network_manager.h"

// Static, so one listener serves all instances and assigning it replaces the one before; it may be
// empty, hence the tests before the calls.
HeroGuideQuestData::OnUpdateGuideQuest HeroGuideQuestData::onUpdateTutorialGuideQuest;

using namespace Game::Network::Server;
using ZELRA::Data::GuideQuestData;
using ZELRA::Data::GuideQuestDataTable;
using ZELRA::Data::GuideQuestType;
using ZELRA::Data::RewardInfo;

namespace {

// Without the table a group has no steps; Fill then leaves current step 0 and no entries, which
// reads as finished.
std::vector<const GuideQuestData*> Steps(int32_t groupId) {
  const auto* table = TableManager::Instance()->GetTable<GuideQuestDataTable>();
  return table != nullptr ? table->GetListGuideQuestData(groupId) : std::vector<const GuideQuestData*>();
}

// Guards the creation of groups: without it any requested or saved number would become a held,
// empty group and be written out by ToServerData.
bool IsTableGroup(int32_t groupId) {
  const auto* table = TableManager::Instance()->GetTable<GuideQuestDataTable>();
  if (table == nullptr) return false;
  const std::vector<int32_t>& groups = table->GetListGroupId();
  return std::find(groups.begin(), groups.end(), groupId) != groups.end();
}

const GuideQuestData* Step(int32_t id) {
  const auto* table = TableManager::Instance()->GetTable<GuideQuestDataTable>();
  return table != nullptr ? table->GetValue(id) : nullptr;
}

int32_t Now() { return static_cast<int32_t>(NetworkManager::ServerTime()); }

// Reads the current hero, not an owner of the quest data; with no hero a User_Level step shows 0.
int32_t HeroLevel() {
  const HeroData* hero = GameContext::GetCurrentHeroData();
  return hero != nullptr ? hero->level : 0;
}

// How an event of a type advances a step.
enum class Advance { None, AddMatchingSub, Add, SetLevel };

// Decides how OnGuideQuestEvent reads its arguments: AddMatchingSub filters by subInfo and adds
// count, Add uses count alone, SetLevel takes the level from subInfo. Types left to the default
// advance no step through events, so a new quest type needs a case here.
Advance AdvanceOf(GuideQuestType type) {
  using enum GuideQuestType;
  switch (type) {
    case Equipment: case Summon_Equip: case LevelUp_Equip: case Upgrade_Equip: case Shop_Purchase: case Use_Item:
    case Learn_ActiveSkill: case QuickSlot_Skill: case Growth_StatUp: case Growth_GoldUp: case Growth_TitleEquip:
    case Map_Move: case Reward_MissionDaily: case Reward_MissionPass: case Reward_MissionAchieve: case Kill_Monster:
      return Advance::AddMatchingSub;
    case Complete: case Promotion: case Set_AutoPotion: case QuickSlot_Hp: case LevelUp_ActiveSkill:
    case Learn_PassiveSkill: case LevelUp_PassiveSkill: case Use_NextMapButton: case Go_Chaos: case Go_Cow:
    case Kill_Boss: case Use_AutoBossSummon: case Go_RankingBoard: case Use_MultiChannelButton: case Go_Dokkebe:
    case Slot_Play_Random:
      return Advance::Add;
    case User_Level:
      return Advance::SetLevel;
    default:
      return Advance::None;
  }
}

// Progress grows without a cap of its own; past the int range it stays at its top.
int32_t AddProgress(int32_t value, int32_t count) {
  // Summed in 64 bits so that nothing overflows before the clamp: 2147483647 plus 1 is stored as
  // 2147483647.
  const int64_t sum = static_cast<int64_t>(value) + count;
  return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

}  // namespace

HeroGuideQuestInfo::HeroGuideQuestInfo(int32_t groupId) : guideQuestGroupId(groupId) { Fill("키 중복! [{0}]"); }

void HeroGuideQuestInfo::Reset() { Fill("키 중복! [{0}"); }

// Shared by the constructor and Reset, so a restarted group equals a new one, with its steps read
// from the table again.
void HeroGuideQuestInfo::Fill(const char* duplicateFormat) {
  const std::vector<const GuideQuestData*> steps = Steps(guideQuestGroupId);
  currentGuideQuestId = steps.empty() ? 0 : steps.front()->id;
  lastUpdateTime = static_cast<int32_t>(NetworkManager::ServerTime());
  listProgressInfo.clear();
  for (const GuideQuestData* step : steps) {
    if (!listProgressInfo.try_emplace(step->id, HeroGuideQuestProgressInfo{step->id, 0}).second)
      LogUtil::LogError(core::Format(duplicateFormat, step->id));
  }
}

HeroGuideQuestProgressInfo* HeroGuideQuestInfo::FindProgressInfo(int32_t targetId) {
  const auto found = listProgressInfo.find(targetId);
  return found == listProgressInfo.end() ? nullptr : &found->second;
}

// More than a getter, since it may write to the entry. A User_Level step at 0 with goal 50 and a
// hero of level 30 is stored as 30; from then on this method leaves it alone and User_Level events
// raise it.
HeroGuideQuestProgressInfo* HeroGuideQuestInfo::GetProgressInfo() {
  HeroGuideQuestProgressInfo* entry = FindProgressInfo(currentGuideQuestId);
  if (entry == nullptr || entry->progressValue >= 1) return entry;
  const GuideQuestData* step = Step(currentGuideQuestId);
  if (step == nullptr) return entry;
  if (step->quest_type == GuideQuestType::Complete)
    entry->progressValue = step->quest_value;
  else if (step->quest_type == GuideQuestType::User_Level)
    entry->progressValue = std::min(HeroLevel(), step->quest_value);
  return entry;
}

HeroGuideQuestInfo* HeroGuideQuestData::GetGuideQuestInfo(int32_t guideQuestGroupId) {
  HeroGuideQuestInfo* info = FindGuideQuestInfo(guideQuestGroupId);
  if (info == nullptr) {
    if (!IsTableGroup(guideQuestGroupId)) return nullptr;
    // The map owns the group through a unique_ptr, so the raw pointer handed out stays valid even
    // if the map moves its entries.
    auto made = std::make_unique<HeroGuideQuestInfo>(guideQuestGroupId);
    info = made.get();
    dicQuestInfo[guideQuestGroupId] = std::move(made);
  }
  // These checks run after the group is stored, so a daily request during the tutorial returns
  // null yet leaves the group held.
  if (guideQuestGroupId == GuideQuestDataTable::DAILY_REPEAT_QUEST_GROUP_ID) {
    if (TutorialRunning()) return nullptr;
    if (QDUtil::is_passed_a_day(info->lastUpdateTime, NetworkManager::ServerTime())) info->Reset();
  }
  return info;
}

bool HeroGuideQuestData::TutorialRunning() {
  HeroGuideQuestInfo* tutorial = FindGuideQuestInfo(GuideQuestDataTable::TUTORIAL_GUIDE_QUEST_GROUP_ID);
  return tutorial != nullptr && tutorial->GetProgressInfo() != nullptr;
}

// Claims as well as tests: success moves the group on at once, so a second call looks at the next
// step. The result points to reqRewardInfo, which the next successful claim overwrites, so use or
// copy it before then.
const RewardInfo* HeroGuideQuestData::CurrentGuideQuestComplete(int32_t guideQuestGroupId) {
  HeroGuideQuestInfo* info = GetGuideQuestInfo(guideQuestGroupId);
  if (info == nullptr) {
    LogUtil::Log("존재하지 않는 퀘스트 구룹 : " + std::to_string(guideQuestGroupId));
    return nullptr;
  }
  const HeroGuideQuestProgressInfo* entry = info->GetProgressInfo();
  if (entry == nullptr) return nullptr;
  const GuideQuestData* step = Step(info->currentGuideQuestId);
  if (step == nullptr || entry->progressValue < step->quest_value) return nullptr;
  // step points to a table row, so its reward can still be read after the group has moved on.
  SetNextGuideQuestId(guideQuestGroupId);
  reqRewardInfo = RewardInfo(step->reward, step->reward_value);
  return &reqRewardInfo;
}

void HeroGuideQuestData::SetNextGuideQuestId(int32_t guideQuestGroupId) {
  HeroGuideQuestInfo* info = GetGuideQuestInfo(guideQuestGroupId);
  if (info == nullptr) {
    LogUtil::Log("존재하지 않는 퀘스트 구룹 : " + std::to_string(guideQuestGroupId));
    return;
  }
  info->lastUpdateTime = Now();
  // Relies on consecutive step ids within a group: 6 follows 5, and an id without an entry means
  // the group is finished.
  info->currentGuideQuestId += 1;
  HeroGuideQuestProgressInfo* entry = info->GetProgressInfo();
  if (entry == nullptr) {
    if (onUpdateTutorialGuideQuest) onUpdateTutorialGuideQuest();
    return;
  }
  const GuideQuestData* step = Step(info->currentGuideQuestId);
  if (step == nullptr) return;
  // The level must lie above the limit: 201 fills the step, 200 does not. The step still has to be
  // claimed, so its reward is not lost.
  if (step->quest_type == GuideQuestType::Use_Item && step->quest_type_sub == EXCEPTION_TUTORIAL_GUIDE_QUEST_ITEM_ID &&
      HeroLevel() > EXCEPTION_TUTORIAL_GUIDE_QUEST_COMPLETE_USER_LEVEL) {
    entry->progressValue = step->quest_value;
  } else if (step->quest_type == GuideQuestType::Reward_MissionAchieve) {
    const HeroData* hero = GameContext::GetCurrentHeroData();
    // quest_type_sub serves as the achievement group here. The result replaces whatever events had
    // credited to this step before its turn.
    const bool claimed = hero != nullptr && hero->missionInfo.GetCurrentAchievementStep(step->quest_type_sub) > 0;
    entry->progressValue = claimed ? 1 : 0;
  }
}

// Fills one step without moving currentGuideQuestId: with step 4 current and step 6 as the target,
// 4 and 5 must still be completed in turn. notify is set only when the target is the current step.
bool HeroGuideQuestData::Shortcut(HeroGuideQuestInfo& tutorial, int32_t stepId, bool& notify) {
  if (HeroGuideQuestProgressInfo* entry = tutorial.FindProgressInfo(stepId)) {
    const GuideQuestData* step = Step(stepId);
    if (step != nullptr && entry->progressValue < step->quest_value) entry->progressValue = step->quest_value;
  }
  notify = tutorial.currentGuideQuestId == stepId;
  return true;
}

bool HeroGuideQuestData::OnGuideQuestEvent(GuideQuestType guideQuestType, int32_t subInfo, int32_t count) {
  bool changed = false;
  bool notify = false;
  HeroGuideQuestInfo* tutorial = GetGuideQuestInfo(GuideQuestDataTable::TUTORIAL_GUIDE_QUEST_GROUP_ID);
  const bool tutorialRunning = tutorial != nullptr && tutorial->GetProgressInfo() != nullptr;
  if (tutorialRunning) {
    if (subInfo == EXCEPTION_TUTORIAL_GUILD_QUEST_2_COMPLETE_MAP_ID && guideQuestType == GuideQuestType::Map_Move &&
        tutorial->currentGuideQuestId <= EXCEPTION_TUTORIAL_GUIDE_QUEST_2_ID)
      changed = Shortcut(*tutorial, EXCEPTION_TUTORIAL_GUIDE_QUEST_2_ID, notify);
    else if (subInfo > EXCEPTION_TUTORIAL_GUIDE_QUEST_COMPLETE_USER_LEVEL && guideQuestType == GuideQuestType::User_Level &&
             tutorial->currentGuideQuestId <= EXCEPTION_TUTORIAL_GUIDE_QUEST_ID)
      changed = Shortcut(*tutorial, EXCEPTION_TUTORIAL_GUIDE_QUEST_ID, notify);
  }

  const auto* table = TableManager::Instance()->GetTable<GuideQuestDataTable>();
  const Advance advance = AdvanceOf(guideQuestType);
  if (table != nullptr && advance != Advance::None) {
    // The steps of a group stand together: its lookup (and the daily line's day check) is made once
    // per run of its steps; nothing in the loop changes what it answers.
    int32_t lookedUpGroup = 0;
    HeroGuideQuestInfo* groupInfo = nullptr;
    for (const auto& row : table->Entries()) {
      const GuideQuestData& step = *row.row;
      if (step.quest_type != guideQuestType) continue;
      if (step.group_id != lookedUpGroup || groupInfo == nullptr) {
        lookedUpGroup = step.group_id;
        // Looking up without creating comes first, so an event makes no group here that was not
        // held. GetGuideQuestInfo then does the daily group's day check before progress is added.
        const bool skipped = FindGuideQuestInfo(step.group_id) == nullptr ||
                             (step.group_id == GuideQuestDataTable::DAILY_REPEAT_QUEST_GROUP_ID && tutorialRunning);
        groupInfo = skipped ? nullptr : GetGuideQuestInfo(step.group_id);
      }
      HeroGuideQuestInfo* info = groupInfo;
      if (info == nullptr) continue;
      HeroGuideQuestProgressInfo* entry = info->FindProgressInfo(step.id);
      if (entry == nullptr) continue;

      bool advanced = false;
      switch (advance) {
        case Advance::AddMatchingSub:
          if (step.quest_type_sub != 0 && step.quest_type_sub != subInfo) break;
          [[fallthrough]];
        case Advance::Add:
          // The goal is tested before adding, so progress may end above it: goal 10, progress 9
          // and count 5 give 14, and later events add nothing.
          if (entry->progressValue < step.quest_value) {
            entry->progressValue = AddProgress(entry->progressValue, count);
            advanced = true;
          }
          break;
        case Advance::SetLevel:
          // subInfo is the hero's level here and replaces the progress; count plays no part. Level
          // 60 against a goal of 50 stores 50.
          if (entry->progressValue < subInfo) {
            entry->progressValue = std::min(subInfo, step.quest_value);
            advanced = true;
          }
          break;
        case Advance::None:
          break;
      }
      if (!advanced && !changed) continue;
      info->lastUpdateTime = Now();
      changed = true;
      if (info->currentGuideQuestId == step.id) notify = true;
    }
  }
  if (notify && onUpdateTutorialGuideQuest) onUpdateTutorialGuideQuest();
  return changed;
}

void HeroGuideQuestData::Reset() { dicQuestInfo.clear(); }

void HeroGuideQuestData::CopyFrom(const HeroGuideQuestResponse* serverData) {
  if (serverData == nullptr || serverData->empty()) return;
  // Reset in place rather than dropped, so pointers to held groups stay valid.
  for (auto& [groupId, info] : dicQuestInfo) info->Reset();
  for (const auto& [key, values] : *serverData) {
    const std::optional<int32_t> groupId = SavedMapHelper::ParseKey(key);
    if (!groupId) continue;
    // GetGuideQuestInfo would not do here: for the daily group it returns null while the tutorial
    // runs, and the saved values would be lost.
    HeroGuideQuestInfo* info = FindGuideQuestInfo(*groupId);
    if (info == nullptr) {
      if (!IsTableGroup(*groupId)) continue;
      auto made = std::make_unique<HeroGuideQuestInfo>(*groupId);
      info = made.get();
      dicQuestInfo[*groupId] = std::move(made);
    }
    // An array of 5, 900, 4, 1, 5, 0 makes step 5 current with last change 900, then gives step 4
    // progress 1 and step 5 progress 0. Pairs are matched by step id, not by position.
    info->currentGuideQuestId = SavedMapHelper::ValueAt(values, 0);
    info->lastUpdateTime = SavedMapHelper::ValueAt(values, 1);
    // Pairs of step id and progress; a lone id at the end has no progress to take.
    for (size_t i = 2; i + 1 < values.size(); i += 2)
      if (HeroGuideQuestProgressInfo* step = info->FindProgressInfo(values[i])) step->progressValue = values[i + 1];
  }
}

HeroGuideQuestResponse HeroGuideQuestData::ToServerData() const {
  HeroGuideQuestResponse data;
  data.reserve(dicQuestInfo.size());
  for (const auto& [groupId, info] : dicQuestInfo) {
    // CopyFrom reads these two by position, so they must stay first; three steps give 2 + 6 = 8
    // numbers.
    IntArray values{info->currentGuideQuestId, info->lastUpdateTime};
    values.reserve(2 + 2 * info->listProgressInfo.size());
    for (const auto& [stepId, step] : info->listProgressInfo) {
      values.push_back(step.id);
      values.push_back(step.progressValue);
    }
    data.emplace_back(std::to_string(groupId), std::move(values));
  }
  return data;
}

HeroGuideQuestInfo* HeroGuideQuestData::FindGuideQuestInfo(int32_t guideQuestGroupId) const {
  const auto found = dicQuestInfo.find(guideQuestGroupId);
  return found == dicQuestInfo.end() ? nullptr : found->second.get();
}
