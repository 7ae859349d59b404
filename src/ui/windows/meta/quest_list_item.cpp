/*
 * Draws one mission of a quest list and handles the claim of its reward. Refresh stores the
 * mission and its callbacks and repaints the row from the hero's mission data. A claim starts in
 * OnBtnReward: TakeReward marks the mission as claimed and works out the amounts, GrantReward adds
 * them to the hero, and a save is requested. OnSaveReward then picks the mission to show next and
 * tells the list. playReward is held from the press until then, so that one claim runs at a time.
 */
#include "ui/windows/meta/quest_list_item.h"

#include <algorithm>
#include <utility>

#include "battle/world/field_map_info.h"
#include "core/composite_format.h"
#include "core/game_context.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "data/guide_quest_type.h"
#include "data/i_mission_data.h"
#include "data/mission_achievement_data.h"
#include "data/mission_repeat_data.h"
#include "data/table_manager.h"
#include "model/items/goods_type.h"
#include "model/items/item_info.h"
#include "model/items/reward_item_data.h"
#include "model/player/hero_data.h"
#include "model/player/hero_mission_data.h"
#include "net/log_define.h"
#include "net/log_goods_data.h"
#include "net/log_single_ton.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "platform/scene_node.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "resources/resource_manager.h"
#include "ui/framework/server_wait_window.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/meta/quest_log.h"
#include "ui/windows/meta/ui_quest_reward_info.h"

namespace {

using ZELRA::Data::IMissionData;
using ZELRA::Data::MissionAchievementData;
using ZELRA::Data::MissionAchievementDataTable;
using ZELRA::Data::MissionType;
using ZELRA::Data::QuestType;
using ZELRA::Data::QuickMove;

std::string Text(std::string_view key) { return StringManager::Instance()->GetText(key); }

// Null while there is no current hero. The drawing code then falls back to no progress, and a
// claim is refused.
HeroMissionData* Missions() {
  HeroData* hero = GameContext::GetCurrentHeroData();
  return hero != nullptr ? &hero->missionInfo : nullptr;
}

void ShowNode(platform::SceneNode* part, bool shown) {
  if (part != nullptr) part->SetActive(shown);
}

// The goal and the progress as the row writes them: with units for combat power, plain otherwise.
std::string Figure(QuestType questType, int64_t value) {
  if (questType == QuestType::combat_achieve) return StringManager::Instance()->GetDigitStringWithUnit(value, 2);
  return std::to_string(value);
}

}  // namespace

void QuestListItem::Awake() { FindParts(); }

void QuestListItem::FindParts() {
  // Refresh may be called before Awake, so both come here and the first one does the search.
  if (partsFound) return;
  partsFound = true;
  imgIcon = UI::FindPart<platform::Image>(node(), "Icon");
  txtTitle = UI::FindPart<platform::Label>(node(), "Title");
  imgProgressBar = UI::FindPart<platform::Image>(node(), "Progress/Fill");
  txtProgressValue = UI::FindPart<platform::Label>(node(), "Progress/Value");
  listUiQuestRewardInfo.clear();
  if (platform::SceneNode* rewards = UI::FindNode(node(), "Rewards"))
    for (size_t i = 0; i < rewards->childCount(); ++i)
      if (auto* cell = rewards->GetChild(i)->GetComponent<UiQuestRewardInfo>()) listUiQuestRewardInfo.push_back(cell);
  objBtnReward = UI::FindNode(node(), "BtnReward");
  objBtnRewardDisable = UI::FindNode(node(), "BtnDisable");
  objBtnShortcut = UI::FindNode(node(), "BtnShortcut");
  objBtnComplete = UI::FindNode(node(), "BtnComplete");
}

// How many times over a repeat mission pays out. With a goal of 10, a count of 35 gives 3. A count
// of 4 gives 1, so an unfinished mission still shows the reward of one round. Other mission types
// give 1, and so does a goal of zero, which must not reach the division.
int64_t QuestListItem::RewardMultiplier(const IMissionData& mission) {
  if (mission.GetMissionType() != MissionType::Repeat) return 1;
  const HeroMissionData* missions = Missions();
  const int64_t goal = mission.GetMissionValue();
  const int64_t count = missions != nullptr ? missions->GetProgressMissionValue(MissionType::Repeat, mission.GetId()) : 0;
  return goal > 0 && count > goal ? count / goal : 1;
}

// Marks the claim in the mission data and returns what is to be granted; it adds nothing to the
// hero itself. The marking comes first, so a second call for the same claim finds it taken and
// returns an empty list.
std::vector<Item::RewardItemData> QuestListItem::TakeReward(HeroMissionData& missions, const IMissionData& mission) {
  const MissionType type = mission.GetMissionType();
  const int32_t id = mission.GetId();
  if (missions.GetRewardComplete(type, id) || !missions.GetMissionComplete(type, id)) return {};
  int64_t multiplier = 1;
  switch (type) {
    case MissionType::Achievement: {
      const auto* step = dynamic_cast<const MissionAchievementData*>(&mission);
      const int32_t claimed = missions.GetCurrentAchievementStep(id);
      // trophy keeps the highest step claimed in the group. With step 2 claimed, the row of step 3
      // passes and sets it to 3, while the row of step 2 is refused.
      if (step == nullptr || claimed >= step->step) {
        LogUtil::LogError(ERROR_ALREADY_TAKEN);
        return {};
      }
      missions.trophy[id] = step->step;
      break;
    }
    case MissionType::Repeat: {
      const int64_t goal = mission.GetMissionValue();
      const auto found = missions.repeat.find(id);
      const int64_t count = found != missions.repeat.end() ? found->second : 0;
      // A goal of zero is stopped here, ahead of the division below.
      if (goal <= 0 || goal > count) {
        LogUtil::LogError(ERROR_ALREADY_TAKEN);
        return {};
      }
      // Full rounds are paid together and the rest is carried over: a count of 35 with a goal of
      // 10 pays 3 rounds and leaves 5.
      multiplier = count / goal;
      const int64_t left = count - multiplier * goal;
      if (left < 0) {
        LogUtil::LogError(ERROR_ALREADY_TAKEN);
        return {};
      }
      missions.repeat[id] = static_cast<int32_t>(left);
      break;
    }
    case MissionType::Daily: {
      // The index operator makes a blank entry when there is none for this mission, which is why
      // the id is written along with the reward mark.
      HeroMissionDailyProgress& progress = missions.daily.progress[id];
      if (progress.reward == 1) {
        LogUtil::LogError(ERROR_ALREADY_TAKEN);
        return {};
      }
      progress.id = id;
      progress.reward = 1;
      break;
    }
    default:
      return {};
  }
  std::vector<Item::RewardItemData> rewards;
  for (const auto& [itemId, count] : mission.GetDicReward()) {
    Item::RewardItemData& reward = rewards.emplace_back();
    // Widened before the multiplication, so that many rounds of a large reward do not overflow 32
    // bits.
    reward.Refresh<Item::ItemInfo>(itemId, static_cast<int64_t>(count) * multiplier, false);
  }
  return rewards;
}

void QuestListItem::GrantReward(const std::vector<Item::RewardItemData>& rewards, const IMissionData& mission) {
  HeroData* hero = GameContext::GetCurrentHeroData();
  if (hero == nullptr) return;
  bool addedItemIsNew = false;
  HeroData::RewardResult rewardResult;
  hero->AddRewards(rewards, addedItemIsNew, true, true, &rewardResult, nullptr);
  // AddRewards reports what it did in rewardResult, so the log records can be made only after it.
  quest_log::AddRecords(rewardResult, mission.GetName());
  bool guideChanged = false;
  if (mission.GetMissionType() == MissionType::Daily)
    guideChanged = hero->guideQuestInfo.OnGuideQuestEvent(ZELRA::Data::GuideQuestType::Reward_MissionDaily, mission.GetId(), 1);
  else if (mission.GetMissionType() == MissionType::Achievement)
    guideChanged = hero->guideQuestInfo.OnGuideQuestEvent(ZELRA::Data::GuideQuestType::Reward_MissionAchieve, mission.GetId(), 1);
  // The guide quest is put up for saving only when the event moved it. Repeat missions raise no
  // event and leave the flag false.
  if (guideChanged && NetworkManager::HasInstance()) NetworkManager::Instance()->AddSaveDataType({SaveType::guideQuest});
}

// The callbacks come by value, so OnSaveReward can pass the row's own members back in: they are
// copied before they are overwritten. A null mission stores the null and leaves the drawn parts as
// they were. Either way the row can take a claim again afterwards.
void QuestListItem::Refresh(const IMissionData* data, ShortCutCallback shortCut, RewardCompleteCallback rewardComplete) {
  FindParts();
  missionData = data;
  callbackShortCut = std::move(shortCut);
  callbackRewardComplete = std::move(rewardComplete);
  if (missionData != nullptr) {
    SetIcon();
    SetTitle();
    SetRewards();
    SetProgress();
    SetButton();
  }
  playReward = false;
}

void QuestListItem::SetIcon() {
  if (imgIcon == nullptr) return;
  // Mission types count from 1 and the sprite names from 0. A type of value 0 gives -1 and fails
  // the range check, and the icon is then set to no sprite.
  const int index = static_cast<int>(missionData->GetMissionType()) - 1;
  const platform::Sprite* sprite = nullptr;
  if (index >= 0 && static_cast<size_t>(index) < iconSpriteNames.size() && ResourceManager::HasInstance())
    sprite = ResourceManager::Instance()->GetUISprite(iconSpriteNames[static_cast<size_t>(index)]);
  imgIcon->SetSprite(sprite);
}

void QuestListItem::SetTitle() {
  if (txtTitle == nullptr) return;
  const std::string& key = missionData->GetName();
  // An achievement's title is a pattern that takes its goal as a parameter; the other types have a
  // plain text.
  if (missionData->GetMissionType() != MissionType::Achievement) {
    txtTitle->SetText(Text(key));
    return;
  }
  const int64_t goal = missionData->GetMissionValue();
  std::vector<std::string> params;
  switch (missionData->GetQuestType()) {
    case QuestType::chapter_achieve: {
      // For a chapter achievement the goal is the id of a field map, and the title takes two names
      // from its row. An unknown map gives two empty strings, so the pattern still gets both
      // parameters.
      const FieldMapInfo* map = TableManager::Instance()->Get<FieldMapInfo>(static_cast<int32_t>(goal));
      params = {map != nullptr ? Text(map->chapter_name) : std::string(), map != nullptr ? Text(map->name) : std::string()};
      break;
    }
    case QuestType::combat_achieve:
      params = {StringManager::Instance()->GetDigitStringWithUnit(goal, 2)};
      break;
    default:
      params = {std::to_string(goal)};
      break;
  }
  txtTitle->SetText(StringManager::Instance()->GetText(key, false, params));
}

void QuestListItem::SetRewards() {
  // Cells are hidden first, so that a mission with fewer rewards leaves none of the previous one's
  // on show.
  for (UiQuestRewardInfo* cell : listUiQuestRewardInfo) ShowNode(cell->node(), false);
  const auto& rewards = missionData->GetDicReward();
  if (rewards.size() > listUiQuestRewardInfo.size())
    LogUtil::LogWarning(core::Format("mission {0}: {1} rewards, {2} reward cells", missionData->GetId(), rewards.size(),
                                     listUiQuestRewardInfo.size()));
  // The multiplier takes the same count and goal as TakeReward, so a finished repeat mission shows
  // what a claim pays: 50 of an item at three full rounds reads 150.
  const int64_t multiplier = RewardMultiplier(*missionData);
  size_t k = 0;
  for (const auto& [itemId, count] : rewards) {
    if (k >= listUiQuestRewardInfo.size()) break;
    UiQuestRewardInfo* cell = listUiQuestRewardInfo[k++];
    ShowNode(cell->node(), true);
    cell->Refresh(itemId, static_cast<int32_t>(static_cast<int64_t>(count) * multiplier));
  }
}

void QuestListItem::SetProgress() {
  const HeroMissionData* missions = Missions();
  const MissionType type = missionData->GetMissionType();
  const int32_t id = missionData->GetId();
  const int64_t goal = missionData->GetMissionValue();
  // The goal here is a map id and not an amount, so a ratio would mean nothing. The bar is either
  // full or empty and the figures are hidden.
  if (type == MissionType::Achievement && missionData->GetQuestType() == QuestType::chapter_achieve) {
    const bool complete = missions != nullptr && missions->GetMissionComplete(type, id);
    if (imgProgressBar != nullptr) imgProgressBar->SetFillAmount(complete ? 1.0f : 0.0f);
    ShowNode(txtProgressValue != nullptr ? txtProgressValue->node() : nullptr, false);
    return;
  }
  int64_t value = missions != nullptr ? missions->GetProgressMissionValue(type, id) : 0;
  // A count past the goal is cut to it, so 12 of 10 is written as 10. A repeat mission keeps its
  // full count, because the surplus pays further rounds.
  if (type != MissionType::Repeat) value = std::min(value, goal);
  // Divided as floating point, since 3 of 10 in integers would give 0. A goal of zero leaves the
  // bar empty.
  if (imgProgressBar != nullptr)
    imgProgressBar->SetFillAmount(goal > 0 ? static_cast<float>(static_cast<double>(value) / static_cast<double>(goal)) : 0.0f);
  if (txtProgressValue != nullptr) {
    ShowNode(txtProgressValue->node(), true);
    const QuestType questType = missionData->GetQuestType();
    txtProgressValue->SetText(core::Format(PROGRESS_VALUE_FORMAT, Figure(questType, value), Figure(questType, goal)));
  }
}

void QuestListItem::SetButton() {
  const HeroMissionData* missions = Missions();
  const MissionType type = missionData->GetMissionType();
  const int32_t id = missionData->GetId();
  // Asked before completion, so that a mission that is both complete and claimed counts as
  // claimed. Without hero data the status is Playing.
  if (missions != nullptr && missions->GetRewardComplete(type, id))
    missionStatus = MissionStatus::RewardComplete;
  else if (missions != nullptr && missions->GetMissionComplete(type, id))
    missionStatus = MissionStatus::Complete;
  else
    missionStatus = MissionStatus::Playing;
  const bool playing = missionStatus == MissionStatus::Playing;
  const bool hasShortcut = missionData->GetQuickMove() != QuickMove::None;
  // The four conditions exclude one another and cover each status, so exactly one of the buttons
  // is shown. A mission in play gets the shortcut if it has somewhere to go, the disabled button
  // if not.
  ShowNode(objBtnComplete, missionStatus == MissionStatus::RewardComplete);
  ShowNode(objBtnReward, missionStatus == MissionStatus::Complete);
  ShowNode(objBtnShortcut, playing && hasShortcut);
  ShowNode(objBtnRewardDisable, playing && !hasShortcut);
}

void QuestListItem::OnBtnReward() {
  HeroMissionData* missions = Missions();
  if (missionData == nullptr || missions == nullptr || playReward) return;
  const MissionType type = missionData->GetMissionType();
  const int32_t id = missionData->GetId();
  if (missions->GetRewardComplete(type, id) || !missions->GetMissionComplete(type, id)) return;
  // Set before anything is claimed, so that another press during the save returns at the top.
  // Refresh or OnSaveReward clears it.
  playReward = true;
  const std::vector<Item::RewardItemData> rewards = TakeReward(*missions, *missionData);
  if (rewards.empty()) {
    playReward = false;
    return;
  }
  // The row's mission may be swapped by the save callback; the claim logs the one claimed.
  const IMissionData& claimed = *missionData;
  // The claim mark and the goods are both in the hero's data before the save is requested below.
  GrantReward(rewards, claimed);
  for (const Item::RewardItemData& reward : rewards) UIAlert::GetRewardPop(reward);
  idServerWaitWindow = UI::ServerWaitWindow::Pop();
  // The row may be gone when the save is answered; the callback then does nothing.
  const platform::ObjectRef<QuestListItem> self(this);
  const SaveType parts[] = {SaveType::asgmt};
  NetworkManager::Instance()->RequestSaveData(
      true,
      [self](NetworkRequestResult result, const std::string&) {
        if (QuestListItem* row = self.Get()) row->OnSaveReward(result);
      },
      parts);
  // type was read at the start, so the log title stays that of the claimed mission even if the
  // callback has already changed the row.
  quest_log::Save(quest_log::SubTitle(type, ZELRA::Data::MissionRepeatTabType::Rep));
}

// Runs when the save is answered. A failure is reported to quest_log, and the row then moves on as
// it does after a success. Missions other than achievements stay in the row and are redrawn with
// their new state.
void QuestListItem::OnSaveReward(NetworkRequestResult result) {
  UI::ServerWaitWindow::Close(idServerWaitWindow);
  idServerWaitWindow = 0;
  if (result != NetworkRequestResult::Success) quest_log::OnSaveFailed();
  const IMissionData* next = missionData;
  if (missionData != nullptr && missionData->GetMissionType() == MissionType::Achievement) {
    // From here an achievement has to earn its place: with no table, no hero or no fitting row,
    // the row is hidden.
    next = nullptr;
    const MissionAchievementDataTable* table = TableManager::Instance()->GetTable<MissionAchievementDataTable>();
    const HeroMissionData* missions = Missions();
    if (table != nullptr && missions != nullptr) {
      const int32_t group = missionData->GetId();
      const int32_t last = table->GetLastStep(group);
      const int32_t s = missions->GetCurrentAchievementStep(group);
      // s is the step claimed last and c the one to show. With 5 steps, s = 2 gives c = 3, and s =
      // 5 stays at c = 5.
      const int32_t c = std::min(s + 1, last);
      const MissionAchievementData* row = table->GetValue(group, c);
      if (row != nullptr && row->open) {
        // Once the last step is claimed, listClose decides: nonzero takes the row off the list,
        // zero keeps the final step on show as claimed. With s = 4 of 5, c is already the last
        // step but is not yet claimed, so it is shown.
        if (!(row->listClose != 0 && c >= last && s >= last)) next = row;
      } else if (row != nullptr && row->listClose == 0) {
        next = missionData;
      }
    }
  }
  if (next != nullptr) {
    Refresh(next, callbackShortCut, callbackRewardComplete);
  } else {
    node()->SetActive(false);
    // Refresh would have cleared the flag; this branch does not call it.
    playReward = false;
  }
  // Comes last, when the row already shows its new state or is hidden.
  if (callbackRewardComplete) callbackRewardComplete();
}

void QuestListItem::OnBtnDisable() { UIAlert::Pop("quest_null"); }

void QuestListItem::OnBtnComplete() { UIAlert::Pop("quest_get_comp"); }

void QuestListItem::OnBtnShortcut() {
  // SetButton hides this button for a mission whose quick move is None.
  if (missionData != nullptr && callbackShortCut) callbackShortCut(missionData->GetQuickMove());
}
