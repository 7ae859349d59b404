/*
 * Shows one passive skill in a popup and lets the player learn it or raise it by a chosen number
 * of levels. Refresh takes the skill number, sets data_ and skillLevel, which the button handlers
 * rely on, and fills either the not-learned layout or the current and next ones. A learn or
 * level-up changes the hero, marks the save data and calls Refresh again. The rest waits for
 * OnClose, which sends the gathered level-up logs, recalculates the character's stats once and
 * raises the change event for the skills in changedSkills.
 */
#include "ui/windows/growth/passive_skill_detail_window.h"

#include <algorithm>
#include <array>
#include <span>

#include "battle/characters/character_manager.h"
#include "battle/characters/hero.h"
#include "core/composite_format.h"
#include "core/game_event_channels.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "data/guide_quest_type.h"
#include "data/table_manager.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "model/skills/passive_skill_info.h"
#include "model/stats/character_runtime_stat.h"
#include "net/log_goods_data.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "platform/scene_node.h"
#include "platform/ui/toggle.h"
#include "ui/framework/game_scene.h"
#include "ui/framework/toggle_object.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/growth/active_skill_detail_window.h"
#include "ui/windows/growth/ui_passive_next_skill_layout.h"
#include "ui/windows/growth/ui_passive_not_learn_skill_layout.h"
#include "ui/windows/growth/ui_passive_skill_layout.h"

namespace {

void Show(platform::SceneNode* node, bool active) {
  if (node != nullptr) node->SetActive(active);
}

}  // namespace

PassiveSkillDetailWindow::PassiveSkillDetailWindow() = default;
// Only the two channel keys are carried over from this class; Awake finds the parts again in the
// new window's own tree.
PassiveSkillDetailWindow::PassiveSkillDetailWindow(const PassiveSkillDetailWindow& other)
    : UI::UIWindow(other), changeSkillEventKey(other.changeSkillEventKey), focusSkillEventKey(other.focusSkillEventKey) {}
PassiveSkillDetailWindow::~PassiveSkillDetailWindow() = default;

void PassiveSkillDetailWindow::Awake() {
  UI::UIWindow::Awake();
  notLearnLayout = UI::FindPart<UIPassiveNotLearnSkillLayout>(node(), "Popup/LearnToggle/NotLearned/NotLearn");
  currentLevelLayout = UI::FindPart<UIPassiveCurrentSkillLayout>(node(), "Popup/LearnToggle/Learned/Current");
  nextLevelLayout = UI::FindPart<UIPassiveNextSkillLayout>(node(), "Popup/LearnToggle/Learned/Next");
  learnToggle = UI::FindPart<UI::ToggleObject>(node(), "Popup/LearnToggle");
  levelupButtonObj = UI::FindNode(node(), "Popup/LearnToggle/Learned/BtnLevelUp");
  maxLevelButtonObj = UI::FindNode(node(), "Popup/LearnToggle/Learned/MaxLevel");
  toggleRoot = UI::FindNode(node(), "Popup/LearnToggle/Learned/Amounts");
}

// Makes the channel on first use and keeps it in the pointer passed in. An empty key gives null,
// so callers must test the result. The key is filled in before OnEnable, so the channel already
// carries it when it is enabled.
GameEventInt* PassiveSkillDetailWindow::Channel(std::unique_ptr<GameEventInt>& owned, const std::string& key) {
  if (key.empty()) return nullptr;
  if (owned == nullptr) {
    owned = std::make_unique<GameEventInt>();
    owned->key = key;
    owned->name = key;
    owned->OnEnable();
  }
  return owned.get();
}

HeroData* PassiveSkillDetailWindow::ShownHero() const {
  UserData* user = SceneUserData();
  return user != nullptr ? user->CurrentHero() : nullptr;
}

void PassiveSkillDetailWindow::OnCreate(GameScene* scene) {
  UI::UIWindow::OnCreate(scene);
  levelUpToggles.clear();
  if (toggleRoot != nullptr) levelUpToggles = toggleRoot->GetComponentsInChildren<platform::Toggle>(true);
  const platform::ObjectRef<PassiveSkillDetailWindow> self(this);
  for (size_t i = 0; i < levelUpToggles.size(); ++i) {
    // Toggle i stands for levelUpAmounts[i]; a toggle with no amount behind it is hidden and gets
    // no listener.
    if (i >= levelUpAmounts.size()) {
      levelUpToggles[i]->node()->SetActive(false);
      continue;
    }
    levelUpToggles[i]->onValueChanged().AddListener([self, i](bool isOn) {
      if (PassiveSkillDetailWindow* window = self.Get()) window->OnToggleLevelUpAmount(i, isOn);
    });
  }
  // -1 means no amount has been remembered yet, so the first one is taken. Otherwise the
  // remembered amount is chosen again and its toggle switched on.
  if (lastLevelUpCount == -1) lastLevelUpCount = levelUpAmounts.front();
  if (levelUpToggles.empty()) return;
  levelUpCount = lastLevelUpCount;
  const auto found = std::find(levelUpAmounts.begin(), levelUpAmounts.end(), levelUpCount);
  const size_t index = found == levelUpAmounts.end() ? 0 : static_cast<size_t>(found - levelUpAmounts.begin());
  if (index < levelUpToggles.size()) levelUpToggles[index]->SetIsOn(true);
}

void PassiveSkillDetailWindow::OnToggleLevelUpAmount(size_t index, bool isOn) {
  // The toggle that turned on, not the first one on: its group may switch the old one off later.
  if (!isOn || index >= levelUpAmounts.size()) return;
  levelUpCount = levelUpAmounts[index];
  lastLevelUpCount = levelUpCount;
}

void PassiveSkillDetailWindow::Refresh(const std::any& data) {
  UI::UIWindow::Refresh(data);
  isDirty = false;
  // The pointer form of any_cast gives null instead of throwing, both for an empty any and for a
  // type other than exactly int, so a long or a string ends in the log and Close.
  const int* number = std::any_cast<int>(&data);
  if (number == nullptr) {
    LogUtil::LogError(std::string("PassiveSkillDetailWindow wrong type data. data type is must int. but ") +
                      data.type().name());
    Close();
    return;
  }
  // Zero stands for not learned, and OnClickLearn goes on only while it is zero. It is reset here
  // because the same window can be refreshed for another skill.
  skillLevel = 0;
  data_ = TableManager::Instance()->Get<PassiveSkillInfo>(*number);
  if (data_ == nullptr) {
    LogUtil::LogError(core::Format("not defined passive skill. id: {0}", *number));
    Close();
    return;
  }
  HeroData* hero = ShownHero();
  if (hero == nullptr) return;
  const bool learned = hero->passiveSkill.IsLearn(*number);
  const int32_t remain = hero->GetRemainSkillPoint();
  const bool learnable = hero->passiveSkill.IsLearnable(*number, remain, false);
  if (learnToggle != nullptr) learnToggle->SetIsOn(learned);
  if (learned) {
    skillLevel = hero->passiveSkill.GetLevel(*number);
    if (nextLevelLayout != nullptr) {
      nextLevelLayout->node()->SetActive(true);
      // At level 4 of 10 the next layout shows 5; at 10 of 10 the min keeps it at 10, so no level
      // past maxLevel is asked for.
      nextLevelLayout->Refresh(data_, std::min(skillLevel + 1, data_->maxLevel), hero);
    }
    if (currentLevelLayout != nullptr) currentLevelLayout->Refresh(data_, skillLevel, hero);
  } else if (notLearnLayout != nullptr) {
    notLearnLayout->Refresh(data_, 0, hero, learnable);
  }
  // A skill not yet learned hides all three parts; a learned one shows either the button with its
  // amounts or the max-level mark, never both.
  const bool canLevel = learned && skillLevel < data_->maxLevel;
  Show(levelupButtonObj, canLevel);
  Show(toggleRoot, canLevel);
  Show(maxLevelButtonObj, learned && skillLevel >= data_->maxLevel);
  CheckLevelUpLog(data_->id);
}

void PassiveSkillDetailWindow::OnClickLearn() {
  HeroData* hero = ShownHero();
  if (data_ == nullptr || hero == nullptr || skillLevel > 0) return;
  const int32_t no = data_->id;
  // Read before Learn changes the points and the level, so that the log can give the value before,
  // the change and the value after.
  const int32_t remainBefore = hero->GetRemainSkillPoint();
  const int32_t levelBefore = hero->passiveSkill.GetLevel(no);
  if (!hero->passiveSkill.Learn(no, remainBefore)) return;
  const std::array<LogGoodsData, 2> records{
      LogGoodsData("SP", remainBefore, -data_->learnPoint, hero->GetRemainSkillPoint()),
      LogGoodsData("level", levelBefore, 1, hero->passiveSkill.GetLevel(no))};
  NetworkManager* network = NetworkManager::Instance();
  const int64_t now = NetworkManager::ServerTime();
  network->RequestGameLog(LOG_TITLE, records, now, now, core::Format("습득({0})", no));
  network->AddSaveDataType({SaveType::passive});
  if (hero->guideQuestInfo.OnGuideQuestEvent(ZELRA::Data::GuideQuestType::Learn_PassiveSkill, no, 1))
    network->AddSaveDataType({SaveType::guideQuest});
  UIAlert::Pop("passive_learn_txt", false, "", {StringManager::Instance()->GetText(data_->name)});
  Refresh(std::any(no));
  // Set after Refresh, because Refresh clears the flag at its start.
  isDirty = true;
  changedSkills.insert(no);
}

void PassiveSkillDetailWindow::OnClickLevelUp() {
  HeroData* hero = ShownHero();
  if (data_ == nullptr || hero == nullptr) return;
  if (skillLevel >= data_->maxLevel) {
    UIAlert::Pop("its_max_level", false);
    return;
  }
  const int32_t remain = hero->GetRemainSkillPoint();
  if (data_->levelUpPoint > 0 && remain < data_->levelUpPoint) {
    UIAlert::Pop("passive_learn_notpoint_txt", true);
    return;
  }
  // The chosen amount is cut twice. At level 7 of 10 with 5 chosen, 7 + 5 passes 10, so n becomes
  // 3; at 2 points a level with 5 points left, 3 levels would cost 6, so n becomes 5 / 2 = 2. A
  // skill with levelUpPoint 0 skips the second cut, which also avoids a division by zero.
  int32_t n = levelUpCount;
  if (skillLevel + n > data_->maxLevel) n = data_->maxLevel - skillLevel;
  if (data_->levelUpPoint > 0 && remain < n * data_->levelUpPoint) n = remain / data_->levelUpPoint;
  const int32_t no = data_->id;
  const int32_t levelBefore = hero->passiveSkill.GetLevel(no);
  if (n < 1 || !hero->passiveSkill.LevelUp(no, n)) return;
  auto [entry, made] = levelupLogs.try_emplace(no);
  LevelUpData& record = entry->second;
  // Repeated presses on one skill share one record: the starting values stay from the first press
  // and the rest adds up. From level 3 with 20 points at 2 a level, presses of 5 and then 1 give
  // 20, -12, 8 for the points and 3, 6, 9 for the level.
  if (made) {
    record.startTime = NetworkManager::ServerTime();
    record.preveLevel = levelBefore;
    record.prevSp = remain;
  }
  record.useSp += n * data_->levelUpPoint;
  record.currentSp = hero->GetRemainSkillPoint();
  record.deltaLevel += n;
  record.currentLevel = hero->passiveSkill.GetLevel(no);
  NetworkManager* network = NetworkManager::Instance();
  network->AddSaveDataType({SaveType::passive});
  if (hero->guideQuestInfo.OnGuideQuestEvent(ZELRA::Data::GuideQuestType::LevelUp_PassiveSkill, no, n))
    network->AddSaveDataType({SaveType::guideQuest});
  UIAlert::Pop("passive_levelup_txt", false, "", {StringManager::Instance()->GetText(data_->name)});
  Refresh(std::any(no));
  isDirty = true;
  changedSkills.insert(no);
}

void PassiveSkillDetailWindow::CheckLevelUpLog(std::optional<int32_t> keep) {
  if (!isDirty) return;
  SendLevelUpLogs(keep);
}

// Sends one log per recorded skill, leaving out the number in keep, if one is given, so that its
// record can go on growing.
void PassiveSkillDetailWindow::SendLevelUpLogs(std::optional<int32_t> keep) {
  if (levelupLogs.empty()) return;
  std::vector<int32_t> numbers;
  for (const auto& [no, record] : levelupLogs)
    if (!keep || no != *keep) numbers.push_back(no);
  if (numbers.empty()) return;
  NetworkManager* network = NetworkManager::Instance();
  const int64_t now = NetworkManager::ServerTime();
  for (const int32_t no : numbers) {
    const LevelUpData& record = levelupLogs.at(no);
    const std::array<LogGoodsData, 2> records{
        LogGoodsData("SP", record.prevSp, -record.useSp, record.currentSp),
        LogGoodsData("level", record.preveLevel, record.deltaLevel, record.currentLevel)};
    network->RequestGameLogUsePool(LOG_TITLE, records, record.startTime, now, core::Format("레벨업({0})", no));
  }
  // Erased only after the sending loop, which holds references into levelupLogs.
  for (const int32_t no : numbers) levelupLogs.erase(no);
}

void PassiveSkillDetailWindow::OnClickShowTreeView() {
  // Raised before Close, because OnClose sets data_ to null and the skill number would be lost.
  if (data_ != nullptr)
    if (GameEventInt* channel = Channel(focusSkillEvent, focusSkillEventKey)) channel->Raise(data_->id);
  if (GameScene* scene = ParentScene())
    if (ActiveSkillDetailWindow* active = scene->GetWidget<ActiveSkillDetailWindow>()) active->Close();
  Close();
}

void PassiveSkillDetailWindow::OnClose() {
  if (currentLevelLayout != nullptr) currentLevelLayout->Clear();
  if (nextLevelLayout != nullptr) nextLevelLayout->Clear();
  if (notLearnLayout != nullptr) notLearnLayout->Clear();
  // Whatever is shown now: a change made for an earlier skill of this opening still counts.
  if (!isDirty && changedSkills.empty()) {
    data_ = nullptr;
    UI::UIWindow::OnClose();
    return;
  }
  SendLevelUpLogs(std::nullopt);
  if (Hero* character = CharacterManager::MyCharacter.Get()) {
    const CharacterRuntimeStat* stat = character->RuntimeStat();
    // Combat is read on both sides of the recalculation, and the stat pointer is fetched again
    // because the earlier one may no longer be current. Combat power is marked for saving only if
    // the two values differ.
    const int64_t before = stat != nullptr ? stat->Combat : 0;
    character->RefreshByStatChange();
    stat = character->RuntimeStat();
    if (stat != nullptr && stat->Combat != before) NetworkManager::Instance()->AddSaveDataType({UserSheetType::combatPower});
    // Each changed skill, so the tree redraws every node this opening touched.
    if (GameEventInt* channel = Channel(changeSkillEvent, changeSkillEventKey))
      for (const int32_t no : changedSkills) channel->Raise(no);
  }
  // Emptied only after the events have been raised from it, so the next opening starts with no
  // changes of its own.
  changedSkills.clear();
  isDirty = false;
  data_ = nullptr;
  UI::UIWindow::OnClose();
}
