/*
 * Shows one active skill row, learns it or levels it up, and pays with gold and skill points.
 * Refresh decides what data points at: the hero's own inventory entry, or the level-0 tmpSkillData
 * for a skill not yet learned. IsLearned tells the two apart by address alone, so the click
 * handlers depend on the last Refresh. A purchase changes the hero's model, queues the save types
 * and raises the skill channel. The window listens on that same channel, and this is how its
 * display follows a purchase.
 */
#include "ui/windows/growth/active_skill_detail_window.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/characters/character.h"
#include "core/composite_format.h"
#include "core/game_context.h"
#include "core/game_event_channels.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "data/guide_quest_type.h"
#include "data/table_manager.h"
#include "model/items/item_data.h"
#include "model/items/equip_slot.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "model/skills/active_skill_info.h"
#include "model/skills/active_skill_inventory.h"
#include "model/skills/active_skill_level_up_info.h"
#include "net/log_define.h"
#include "net/log_goods_data.h"
#include "net/network_manager.h"
#include "platform/scene_node.h"
#include "platform/ui/image.h"
#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"
#include "resources/resource_manager.h"
#include "ui/framework/game_scene.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/growth/active_skill_next_level_layout.h"
#include "ui/windows/growth/active_skill_regist_window.h"
#include "ui/windows/growth/ui_active_skill_layout_current.h"
#include "ui/windows/growth/ui_learn_skill_path_confirm_popup.h"
#include "ui/windows/growth/ui_prev_active_skill_icon.h"

namespace {

constexpr const char* LOG_TITLE = "액티브 스킬";

// __cxa_demangle allocates its result with malloc, so the pointer is released with std::free, not
// delete. A name that cannot be demangled is returned raw. An empty any reports the type void.
std::string TypeNameOf(const std::any& value) {
  const char* raw = value.type().name();
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(raw, nullptr, nullptr, &status), std::free);
  return status == 0 && readable ? std::string(readable.get()) : std::string(raw);
}

// any_cast matches the exact type, so the const and the non-const pointer need a try each. Null
// can mean a wrong type or a stored null row; IsRow separates the two.
const ActiveSkillInfo* RowOf(const std::any& uiData) {
  if (const auto* row = std::any_cast<const ActiveSkillInfo*>(&uiData)) return *row;
  if (const auto* row = std::any_cast<ActiveSkillInfo*>(&uiData)) return *row;
  return nullptr;
}

// True even when the stored pointer is null, so Refresh logs an error for a wrong type but leaves
// quietly on a null row.
bool IsRow(const std::any& uiData) {
  return std::any_cast<const ActiveSkillInfo*>(&uiData) != nullptr || std::any_cast<ActiveSkillInfo*>(&uiData) != nullptr;
}

NetworkManager* Net() { return NetworkManager::Instance(); }

// The guide quest is queued for saving only when the event reports true, so an event it does not
// report on adds no save.
void MarkGuideQuest(HeroData& hero, ZELRA::Data::GuideQuestType type, int32_t skillNo, int32_t count) {
  if (hero.guideQuestInfo.OnGuideQuestEvent(type, skillNo, count)) Net()->AddSaveDataType({SaveType::guideQuest});
}

std::string NameText(const ActiveSkillInfo& row) { return StringManager::Instance()->GetText(row.name); }

}  // namespace

ActiveSkillDetailWindow::ActiveSkillDetailWindow() = default;

// Copies just the template's sprite names and channel keys. Part pointers, toggles, listeners and
// data start empty, because they belong to the other window's nodes; Awake and OnCreate fill them
// for this one.
ActiveSkillDetailWindow::ActiveSkillDetailWindow(const ActiveSkillDetailWindow& other)
    : UI::UIWindow(other),
      learnButtonEnableSprite(other.learnButtonEnableSprite),
      learnButtonDisableSprite(other.learnButtonDisableSprite),
      skillActiveChangeEventKey(other.skillActiveChangeEventKey),
      levelUpEventKey(other.levelUpEventKey) {}

ActiveSkillDetailWindow::~ActiveSkillDetailWindow() = default;

void ActiveSkillDetailWindow::Awake() {
  UI::UIWindow::Awake();
  skillLayoutCurrentNotLearn = UI::FindPart<UIActiveSkillLayoutCurrent>(node(), "Popup/SkillLayoutCurrentNotLearn");
  learnRootObj = UI::FindNode(node(), "Popup/LearnRoot");
  skillLayoutCurrentLearn = UI::FindPart<UIActiveSkillLayoutCurrent>(node(), "Popup/LearnRoot/SkillLayoutCurrentLearn");
  nextLevelLayout = UI::FindPart<ActiveSkillNextLevelLayout>(node(), "Popup/LearnRoot/NextLevelLayout");
  learnButtonObj = UI::FindNode(node(), "Popup/LearnButton");
  learnButtonImg = UI::FindPart<platform::Image>(node(), "Popup/LearnButton");
  registButtonObj = UI::FindNode(node(), "Popup/RegistButton");
  toggleRoot = UI::FindNode(node(), "Popup/ToggleRoot");

  // The listeners capture this reference and test it on each call instead of capturing the raw
  // pointer, so an event that finds the window gone does nothing.
  const platform::ObjectRef<ActiveSkillDetailWindow> self(this);
  // The returned channel is kept because RaiseSkillChange sends on it: the window hears its own
  // changes as well as those of others.
  skillActiveChangeEvent = channels.Listen<int>(node(), skillActiveChangeEventKey, "OnActiveSkillChange", [self](int no) {
    if (ActiveSkillDetailWindow* window = self.Get()) window->OnActiveSkillChange(no);
  });
  channels.Listen<Character*>(node(), levelUpEventKey, "OnCharacterLevelUp", [self](Character* character) {
    if (ActiveSkillDetailWindow* window = self.Get()) window->OnCharacterLevelUp(character);
  });
  if (UI::UIManager::HasInstance())
    if (GameEventWealthChange* wealth = UI::UIManager::Instance()->onChangeWealth)
      channels.ListenTo<WealthChangeData>(node(), wealth, "OnChanageWealth", [self](WealthChangeData change) {
        if (ActiveSkillDetailWindow* window = self.Get()) window->OnChanageWealth(change);
      });
}

void ActiveSkillDetailWindow::OnCreate(GameScene* scene) {
  UI::UIWindow::OnCreate(scene);
  const platform::ObjectRef<ActiveSkillDetailWindow> self(this);
  // A touch on a prerequisite's icon comes back to OnClickPrevSkill, which loads that skill into
  // this same window.
  for (UIPrevActiveSkillIcon* icon : node()->GetComponentsInChildren<UIPrevActiveSkillIcon>(true))
    icon->set_on_click([self](UIAcitveSkillIcon* touched) {
      if (ActiveSkillDetailWindow* window = self.Get()) window->OnClickPrevSkill(touched);
    });
  // The amount is set here, at creation, and afterwards by the toggles. Neither Refresh nor Clear
  // touches it, which is why it survives a close.
  levelUpCount = levelUpAmounts.front();
  levelUpToggles.clear();
  if (toggleRoot != nullptr)
    for (size_t i = 0; i < toggleRoot->childCount(); ++i) {
      platform::SceneNode* child = toggleRoot->GetChild(i);
      // Skipped children take no index. Toggles and levelUpAmounts are paired by position among
      // the active children, so with the first child inactive the second one stands for amount 1.
      if (!child->activeSelf()) continue;
      if (auto* toggle = child->GetComponent<platform::Toggle>()) levelUpToggles.push_back(toggle);
    }
  // The amounts are one choice: the toggles form the group of their parent, when it has one.
  if (auto* group = toggleRoot != nullptr ? toggleRoot->GetComponent<platform::ToggleGroup>() : nullptr)
    for (platform::Toggle* toggle : levelUpToggles) toggle->SetGroup(group);
  // The template binds each toggle to OnToggleLevelUpAmount; a toggle without an amount is hidden.
  for (size_t i = levelUpAmounts.size(); i < levelUpToggles.size(); ++i) levelUpToggles[i]->node()->SetActive(false);
  if (levelUpToggles.empty()) return;
  auto chosen = std::find(levelUpAmounts.begin(), levelUpAmounts.end(), levelUpCount);
  if (chosen == levelUpAmounts.end()) {
    chosen = levelUpAmounts.begin();
    levelUpCount = *chosen;
  }
  // With the amounts 1 and 10 and levelUpCount at 1 the index is 0, so the first toggle starts on.
  // The size check covers a template with fewer toggles than amounts.
  const size_t index = static_cast<size_t>(chosen - levelUpAmounts.begin());
  if (index < levelUpToggles.size()) levelUpToggles[index]->SetIsOn(true);
}

// Looked up on each call and never stored, so a change of the current hero is picked up. It is
// null without user data, and callers must check for that.
HeroData* ActiveSkillDetailWindow::Hero() const {
  UserData* user = SceneUserData();
  return user != nullptr ? user->CurrentHero() : nullptr;
}

const ActiveSkillInfo* ActiveSkillDetailWindow::Row() const { return data != nullptr ? data->Info() : nullptr; }

// Everything is cleared and hidden before the argument is looked at, so an early return leaves an
// empty window, not the buttons or levels of the skill shown before.
void ActiveSkillDetailWindow::Refresh(const std::any& uiData) {
  UI::UIWindow::Refresh(uiData);
  Clear();
  if (learnRootObj != nullptr) learnRootObj->SetActive(false);
  UI::SetPartActive(skillLayoutCurrentNotLearn, false);
  if (learnButtonObj != nullptr) learnButtonObj->SetActive(false);
  if (registButtonObj != nullptr) registButtonObj->SetActive(false);
  if (!IsRow(uiData)) {
    LogUtil::LogError("uiData is not ActiveSkillInfo type!! type:" + TypeNameOf(uiData));
    return;
  }
  const ActiveSkillInfo* row = RowOf(uiData);
  HeroData* hero = Hero();
  if (row == nullptr || hero == nullptr) return;
  // A null entry means the hero has not learned the skill; this one result selects the buttons and
  // the layout below.
  ActiveSkillData* learned = hero->activeSkill.Item(row->no);
  if (learned != nullptr) {
    data = learned;
  } else {
    // Gives Row() and the change filter a valid entry for an unlearned skill. Its address is what
    // makes IsLearned false, so it must not be replaced by another object.
    tmpSkillData.Refresh(row->no, 0);
    data = &tmpSkillData;
  }
  if (learnButtonObj != nullptr) learnButtonObj->SetActive(learned == nullptr);
  if (registButtonObj != nullptr) registButtonObj->SetActive(learned != nullptr);
  if (learned != nullptr) {
    if (learnRootObj != nullptr) learnRootObj->SetActive(true);
    if (skillLayoutCurrentLearn != nullptr) skillLayoutCurrentLearn->Refresh(row, learned->level, hero);
    // The level may lie one past the maximum here. The layout handles that case itself by showing
    // its maximum-level button and capping the level.
    if (nextLevelLayout != nullptr) nextLevelLayout->Refresh(row, learned->level + 1, hero);
    return;
  }
  RefreshLearnButtonSprite(*hero, *row);
  if (skillLayoutCurrentNotLearn != nullptr) {
    skillLayoutCurrentNotLearn->node()->SetActive(true);
    // An unlearned skill is previewed at level 1, the level that learning gives, although
    // tmpSkillData holds level 0.
    skillLayoutCurrentNotLearn->Refresh(row, 1, hero);
  }
}

// Row() is read and copied into the any before Refresh clears data, so the reload keeps its row.
// With no skill shown, nothing happens.
void ActiveSkillDetailWindow::RefreshData() {
  if (const ActiveSkillInfo* row = Row()) Refresh(std::any(row));
}

// Only the picture changes. The button still takes clicks, and LearnCmd makes its own check and
// decides.
void ActiveSkillDetailWindow::RefreshLearnButtonSprite(const HeroData& hero, const ActiveSkillInfo& row) {
  if (learnButtonImg == nullptr) return;
  const bool learnable = hero.activeSkill.IsLearnable(row.no, hero.GetRemainSkillPoint(), hero.level,
                                                      hero.wealth.Get(GoodsType::Gold), false);
  const std::string& sprite = learnable ? learnButtonEnableSprite : learnButtonDisableSprite;
  UIHelper::SetSprite(learnButtonImg, ResourceManager::HasInstance() ? ResourceManager::Instance()->GetUISprite(sprite) : nullptr);
}

// Renews the prices and the learn button's sprite without a full Refresh, so a gold change does
// not rebuild the window. Which layout is touched follows IsLearned, as in Refresh.
void ActiveSkillDetailWindow::RefreshCost() {
  HeroData* hero = Hero();
  const ActiveSkillInfo* row = Row();
  if (hero == nullptr || row == nullptr) return;
  if (IsLearned()) {
    if (skillLayoutCurrentLearn != nullptr) skillLayoutCurrentLearn->RefreshCost();
    if (nextLevelLayout != nullptr) nextLevelLayout->RefreshCost();
    return;
  }
  RefreshLearnButtonSprite(*hero, *row);
  if (skillLayoutCurrentNotLearn != nullptr) skillLayoutCurrentNotLearn->RefreshCost();
}

void ActiveSkillDetailWindow::OnToggleLevelUpAmount(bool isOn) {
  // Changing the choice also reports the toggle that goes off; only the one going on matters.
  if (!isOn) return;
  // The event does not say which toggle it came from, so the list is searched. If the second
  // toggle is on, i is 1 and levelUpCount becomes 10.
  for (size_t i = 0; i < levelUpToggles.size() && i < levelUpAmounts.size(); ++i)
    if (levelUpToggles[i]->isOn()) {
      levelUpCount = levelUpAmounts[i];
      return;
    }
}

void ActiveSkillDetailWindow::RaiseSkillChange(int32_t skillNo) {
  if (skillActiveChangeEvent != nullptr) skillActiveChangeEvent->Raise(skillNo);
}

// Asks first when the equipped weapon cannot use the skill; otherwise it learns at once. Both ways
// end in LearnCmd, which holds the checks on price, level and points.
void ActiveSkillDetailWindow::OnClickLearn() {
  HeroData* hero = Hero();
  if (data == nullptr || hero == nullptr) return;
  if (IsLearned()) {
    LogUtil::LogWarning("이미 배운 스킬입니다.");
    return;
  }
  const ActiveSkillInfo* row = Row();
  if (row == nullptr) return;
  const Item::ItemData* weapon = hero->GetEquipItem(static_cast<int>(EquipSlot::Weapon));
  // An empty weapon slot is passed as item number 0, so the row's own weapon rule decides that
  // case too.
  if (row->IsUseableWeapon(weapon != nullptr ? weapon->no : 0)) {
    LearnCmd();
    return;
  }
  if (!UI::UIManager::HasInstance()) return;
  UICommonPopup* popup = UI::UIManager::Instance()->CreateWindow<UICommonPopup>(ParentScene());
  if (popup == nullptr) return;
  // Kept so that WeaponConfirm can report the open question; OnConfirmLearn resets it on any
  // answer.
  weaponConfirm = platform::ObjectRef<UICommonPopup>(popup);
  StringManager* texts = StringManager::Instance();
  const platform::ObjectRef<ActiveSkillDetailWindow> self(this);
  popup->Open("", texts->GetText("reallywantolearn"), texts->GetText("cancel"), texts->GetText("confirm2"),
              [self](UICommonPopup::Response response) {
                if (ActiveSkillDetailWindow* window = self.Get()) window->OnConfirmLearn(response);
              });
}

void ActiveSkillDetailWindow::OnConfirmLearn(UICommonPopup::Response response) {
  weaponConfirm = nullptr;
  if (response == UICommonPopup::Response::Ok) LearnCmd();
}

// Runs straight from the click or later from the popup's answer, so it reads hero, row and learned
// state afresh and assumes nothing about what held at the click.
void ActiveSkillDetailWindow::LearnCmd() {
  HeroData* hero = Hero();
  const ActiveSkillInfo* row = Row();
  if (hero == nullptr || row == nullptr || IsLearned()) return;
  const int32_t no = row->no;
  const ActiveSkillLevelUpInfo* levelUp = row->LevelUpInfo();
  int64_t learnGold = 0;
  // A missing price stops the learning, while a price of zero is valid and merely skips the gold
  // steps.
  if (levelUp == nullptr || !levelUp->TryGetLearnGold(learnGold)) {
    LogUtil::LogError("습득에 필요한 제물 정보를 찾을 수 없습니다.");
    return;
  }
  ActiveSkillinventory& skills = hero->activeSkill;
  const auto result =
      skills.CanLearn(no, hero->GetRemainSkillPoint(), hero->level, hero->wealth.Get(GoodsType::Gold), true);
  // A missing prerequisite is the one refusal with a way forward: the whole chain is priced and
  // offered as a single purchase. Nothing is learned or paid until that popup is confirmed.
  if (result == ActiveSkillinventory::IsLearnableResult::Need_prev_skill_learn) {
    const ActiveSkillInfo* info = TableManager::Instance()->Get<ActiveSkillInfo>(no);
    if (info == nullptr) return;
    const ActiveSkillinventory::PriceInfoForLearningSkillPath price = skills.GetPriceInfoOfSkillLearningSkillPath(info);
    // A chain with a missing price or a circle can never be paid: nothing to ask.
    if (price.sp == ActiveSkillinventory::PriceInfoForLearningSkillPath::UNREACHABLE) {
      LogUtil::LogWarning(core::Format("no learnable path to skill {0}", no));
      return;
    }
    ShowLearnSkillPath(no, price.sp, price.gold);
    return;
  }
  // Any other refusal ends here, before gold or points are touched.
  if (result != ActiveSkillinventory::IsLearnableResult::Enable) return;

  std::vector<LogGoodsData> records;
  NetworkManager* net = Net();
  int64_t balance = hero->wealth.Get(GoodsType::Gold);
  if (learnGold > 0) {
    const int64_t previous = balance;
    balance = hero->wealth.Consume(GoodsType::Gold, learnGold);
    records.emplace_back(LogDefine::Log_Goods(GoodsType::Gold), previous, -learnGold, balance);
  }
  // Read before Learn so that the log can hold both sides of the change: 5 points before and a
  // cost of 2 are logged as 5, -2 and the remainder read afterwards.
  const int32_t previousPoints = hero->GetRemainSkillPoint();
  const int32_t previousLevel = skills.GetLevel(no);
  if (!skills.Learn(no)) return;
  // Moves the window off tmpSkillData, so IsLearned is already true when the change event goes out
  // below.
  data = skills.Item(no);
  records.emplace_back("SP", previousPoints, -static_cast<int64_t>(levelUp->learnPoint), hero->GetRemainSkillPoint());
  records.emplace_back("level", previousLevel, 1, skills.GetLevel(no));
  const int64_t now = NetworkManager::ServerTime();
  net->RequestGameLog(LOG_TITLE, records, now, now, core::Format("습득({0})", no));
  net->AddSaveDataType({UserSheetType::gold});
  net->AddSaveDataType({SaveType::skill});
  MarkGuideQuest(*hero, ZELRA::Data::GuideQuestType::Learn_ActiveSkill, no, 1);
  RaiseSkillChange(no);
  if (learnGold > 0) UI::UIManager::SendWealthChangeEvent(GoodsType::Gold, -learnGold, balance);
  UIAlert::Pop("passive_learn_txt", false, "", {NameText(*row)});
}

void ActiveSkillDetailWindow::ShowLearnSkillPath(int32_t skillId, int64_t spCount, int64_t goldCount) {
  const platform::ObjectRef<ActiveSkillDetailWindow> self(this);
  UILearnSkillPathConfirmPopup::Show(skillId, spCount, goldCount, [self](bool confirm, int32_t id) {
    if (ActiveSkillDetailWindow* window = self.Get()) window->OnConfirmLearnSkillPath(confirm, id);
  });
}

// Hero, level, points and gold are all checked again, because the answer comes after the popup was
// filled and the hero may have changed since.
void ActiveSkillDetailWindow::OnConfirmLearnSkillPath(bool confirm, int32_t skillId) {
  if (!confirm) {
    UIAlert::Pop("msg_cancel");
    return;
  }
  TableManager* tables = TableManager::Instance();
  const ActiveSkillInfo* row = tables->Get<ActiveSkillInfo>(skillId);
  HeroData* hero = Hero();
  if (row == nullptr || hero == nullptr) {
    UIAlert::Pop("msg_cancel");
    return;
  }
  const ActiveSkillLevelUpInfo* levelUp = row->LevelUpInfo();
  // A row without level-up data counts as requiring level 0 and passes this check.
  if (hero->level < (levelUp != nullptr ? levelUp->activeLevel : 0)) {
    UIAlert::Pop("not_enough_level");
    return;
  }
  ActiveSkillinventory& skills = hero->activeSkill;
  // Priced anew instead of taking the amounts shown in the popup. Points and gold are totals for
  // the path, so both checks pass before the first skill is learned.
  const ActiveSkillinventory::PriceInfoForLearningSkillPath price = skills.GetPriceInfoOfSkillLearningSkillPath(row);
  if (hero->GetRemainSkillPoint() < price.sp) {
    UIAlert::Pop("passive_learn_notpoint_txt");
    return;
  }
  if (!hero->wealth.Enough(GoodsType::Gold, price.gold)) {
    UIAlert::NotEnoughPop(GoodsType::Gold);
    return;
  }

  // The skill first, then each unlearned prerequisite up its chain.
  std::vector<int32_t> path{skillId};
  // Walks towards the root and stops at a learned skill. If 30 needs 20, 20 needs 10 and 10 is
  // learned, path becomes 30, 20.
  for (int32_t next = row->prevSkill; next != 0;) {
    const ActiveSkillInfo* prev = tables->Get<ActiveSkillInfo>(next);
    if (prev == nullptr || prev->LevelUpInfo() == nullptr || skills.WasLearn(next)) break;
    // A circle in the table must not loop for ever.
    if (std::find(path.begin(), path.end(), next) != path.end()) break;
    path.push_back(next);
    next = prev->prevSkill;
  }

  NetworkManager* net = Net();
  std::vector<LogGoodsData> records;
  // Backwards, so prerequisites come first: 20 is learned before 30. In the other order 30 would
  // still lack its previous skill.
  for (auto it = path.rbegin(); it != path.rend(); ++it) {
    const int32_t no = *it;
    const ActiveSkillInfo* info = tables->Get<ActiveSkillInfo>(no);
    if (info == nullptr) continue;
    const int64_t previousGold = hero->wealth.Get(GoodsType::Gold);
    const int32_t previousPoints = hero->GetRemainSkillPoint();
    const int32_t previousLevel = skills.GetLevel(no);
    // Learning comes before Consume, so a refused skill costs nothing and leaves no record.
    if (!skills.Learn(no)) continue;
    const ActiveSkillLevelUpInfo* schedule = info->LevelUpInfo();
    int64_t learnGold = 0;
    if (schedule == nullptr || !schedule->TryGetLearnGold(learnGold)) learnGold = 0;
    const int64_t balance = hero->wealth.Consume(GoodsType::Gold, learnGold);
    records.emplace_back(LogDefine::Log_Goods(GoodsType::Gold), previousGold, -learnGold, balance);
    const int64_t learnPoint = schedule != nullptr ? schedule->learnPoint : 0;
    records.emplace_back("SP", previousPoints, -learnPoint, hero->GetRemainSkillPoint());
    records.emplace_back("level", previousLevel, 1, skills.GetLevel(no));
    net->AddSaveDataType({UserSheetType::gold});
    net->AddSaveDataType({SaveType::skill});
    MarkGuideQuest(*hero, ZELRA::Data::GuideQuestType::Learn_ActiveSkill, no, 1);
    // Raised for each skill learned, so listeners see every step. This window reloads only for the
    // number it is showing.
    RaiseSkillChange(no);
    UIAlert::Pop("passive_learn_txt", false, "", {NameText(*info)});
    if (learnGold >= 1) UI::UIManager::SendWealthChangeEvent(GoodsType::Gold, -learnGold, balance);
  }
  // The path makes one log entry holding the records of all its skills. The range runs from the
  // deepest prerequisite to the requested skill, 20~30 for the path 30, 20.
  if (!records.empty()) {
    const int64_t now = NetworkManager::ServerTime();
    net->RequestGameLog(LOG_TITLE, records, now, now, core::Format("일괄 습득({0}~{1})", path.back(), path.front()));
  }
  // If the requested skill was not learned, data stays as it was and the window still counts it as
  // unlearned.
  if (ActiveSkillData* learned = skills.Item(skillId)) data = learned;
}

// Takes the chosen amount as an upper limit and lowers it in turn by the maximum level, the skill
// points and the gold, so a choice of 10 may buy fewer levels.
void ActiveSkillDetailWindow::OnClickLevelUp() {
  HeroData* hero = Hero();
  const ActiveSkillInfo* row = Row();
  if (hero == nullptr || row == nullptr || !IsLearned()) return;
  if (data->IsMaxLevel()) {
    UIAlert::Pop("its_max_level", true);
    return;
  }
  ActiveSkillinventory& skills = hero->activeSkill;
  const int32_t no = row->no;
  const int32_t remain = hero->GetRemainSkillPoint();
  if (!skills.IsPossibleLevelUp(no, remain, hero->wealth.Get(GoodsType::Gold), true)) return;
  int64_t nextGold = 0;
  if (!data->TryGetLevelUpGold(nextGold)) {
    LogUtil::LogError("not find leveup gold information");
    return;
  }
  const ActiveSkillLevelUpInfo* levelUp = row->LevelUpInfo();
  const int32_t levelupPoint = levelUp != nullptr ? levelUp->levelupPoint : 0;
  const int32_t maxLevel = data->GetMaxLevel();
  int32_t count = levelUpCount;
  // At level 5 of 12 with 10 chosen, count becomes 7.
  if (data->level + count > maxLevel) count = maxLevel - data->level;
  // With 7 levels at 2 points and 9 points left, 14 exceeds 9 and count becomes 9 / 2 = 4. The
  // product is taken in 64 bits so it cannot overflow, and the test for a positive cost prevents a
  // division by zero.
  if (levelupPoint > 0 && static_cast<int64_t>(count) * levelupPoint > remain) count = remain / levelupPoint;
  int64_t totalGold = 0;
  int32_t paid = 0;
  if (count < 1 || !data->TryGetLevelUpGold(count, hero->wealth.Get(GoodsType::Gold), totalGold, paid) || paid < 1) {
    UIAlert::NotEnoughPop(GoodsType::Gold, false);
    return;
  }
  // The gold may cover fewer levels than asked. If 4 were asked and paid is 3, then 3 levels are
  // gained, logged and charged with totalGold.
  count = paid;

  const int32_t previousLevel = data->level;
  // Levelled before paying, so a refused level-up spends nothing.
  if (!skills.LevelUp(no, count)) return;
  std::vector<LogGoodsData> records;
  int64_t balance = hero->wealth.Get(GoodsType::Gold);
  if (totalGold > 0) {
    const int64_t previous = balance;
    balance = hero->wealth.Consume(GoodsType::Gold, totalGold);
    records.emplace_back(LogDefine::Log_Goods(GoodsType::Gold), previous, -totalGold, balance);
  }
  // remain was read before the level-up, so it serves as the previous value. Four levels at 2
  // points are logged as -8.
  records.emplace_back("SP", remain, -static_cast<int64_t>(count) * levelupPoint, hero->GetRemainSkillPoint());
  records.emplace_back("level", previousLevel, count, skills.GetLevel(no));
  NetworkManager* net = Net();
  const int64_t now = NetworkManager::ServerTime();
  net->RequestGameLog(LOG_TITLE, records, now, now, core::Format("레벨업({0})", no));
  MarkGuideQuest(*hero, ZELRA::Data::GuideQuestType::LevelUp_ActiveSkill, no, count);
  if (totalGold > 0) net->AddSaveDataType({GoodsType::Gold});
  net->AddSaveDataType({SaveType::skill});
  if (totalGold > 0) UI::UIManager::SendWealthChangeEvent(GoodsType::Gold, -totalGold, balance);
  // Nothing above updates the shown level; this event does, through OnActiveSkillChange.
  RaiseSkillChange(no);
}

void ActiveSkillDetailWindow::OnClickMaxLevel() { UIAlert::Pop("its_max_level", true); }

void ActiveSkillDetailWindow::OnClickRegistQuickSlot() {
  LogUtil::Log("OnClickRegistQuickSlot");
  if (!IsLearned()) return;
  // The IsLearned check keeps tmpSkillData from being handed over: it is a member of this window
  // and is rewritten whenever an unlearned skill is shown.
  CreateWidgetAsync<ActiveSkillRegistWindow>(data, std::function<void(ActiveSkillRegistWindow*)>());
}

void ActiveSkillDetailWindow::OnClickPrevSkill(UIAcitveSkillIcon* icon) {
  if (icon != nullptr && icon->Data() != nullptr) Refresh(std::any(icon->Data()));
}

// tmpSkillData carries the number too, so an unlearned skill on display also matches, and learning
// it switches the window to the learned layout.
void ActiveSkillDetailWindow::OnActiveSkillChange(int skillNo) {
  if (data != nullptr && data->no == skillNo) RefreshData();
}

void ActiveSkillDetailWindow::OnChanageWealth(const WealthChangeData& change) {
  // Prices here are in gold and skill points; other goods change nothing on display.
  if (change.wealthType == GoodsType::Gold) RefreshCost();
}

void ActiveSkillDetailWindow::OnCharacterLevelUp(Character* character) {
  HeroData* hero = Hero();
  if (character == nullptr || hero == nullptr || data == nullptr) return;
  // The channel reports any character, so others are filtered out by comparing their data with the
  // hero's. The cast brings both pointers to the same base type.
  if (character->Data != static_cast<CharacterData*>(hero)) return;
  // A full reload, since the hero's level decides whether the skill can be learned.
  RefreshData();
}

// With data null, IsLearned is false and the click and channel handlers return early. The chosen
// amount is left alone on purpose of reuse.
void ActiveSkillDetailWindow::Clear() {
  data = nullptr;
  if (skillLayoutCurrentNotLearn != nullptr) skillLayoutCurrentNotLearn->Clear();
  if (skillLayoutCurrentLearn != nullptr) skillLayoutCurrentLearn->Clear();
  if (nextLevelLayout != nullptr) nextLevelLayout->Clear();
}

void ActiveSkillDetailWindow::OnClose() {
  // The window object outlives a close, so it must not keep pointing at a skill entry of the hero;
  // events arriving meanwhile find data null.
  Clear();
  UI::UIWindow::OnClose();
}
