/*
 * Runs the Gold Cave lobby: on top of ModeDungeonWindow it adds closing hours, free entries, the
 * panel of the best record, and a sweep that pays that record's gold again without a fight. The
 * hours are checked against server time on both ways in and at each stage of a sweep. A sweep is
 * chosen in TryQuickClearMap, confirmed in a popup, checked again by IsAbleQuickClear and carried
 * out by QuickClearCmd; OnCompleteQuickClear then shows the result. QuickClearCmd works out the
 * pay before it takes an entry.
 */
#include "ui/windows/dungeon/gold_cave_dungeon_window.h"

#include <algorithm>
#include <string>

#include "battle/world/modes/goldcave/gold_cave_dungeon.h"
#include "core/composite_format.h"
#include "core/game_context.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "data/mission_pass_type.h"
#include "data/quest_type.h"
#include "data/table_manager.h"
#include "model/items/reward_item_data.h"
#include "model/player/gold_cave_clear_data.h"
#include "model/player/hero_data.h"
#include "model/stats/character_runtime_stat.h"
#include "model/stats/stat_type.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "platform/enum_names.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "ui/framework/game_scene.h"
#include "ui/framework/toggle_object.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/hud/i_battle_scene.h"
#include "ui/windows/dungeon/dungeon_log_texts.h"
#include "ui/windows/dungeon/gold_cave_map_button_list.h"
#include "ui/windows/dungeon/gold_cave_quick_clear_window.h"
#include "ui/windows/dungeon/mode_map_button.h"

using ZELRA::GoldCave::GoldCaveClearData;
using ZELRA::GoldCave::GoldCaveDungeon;
using ZELRA::GoldCave::GoldCaveMapInfo;
using ZELRA::GoldCave::GoldCaveMapTable;
using ZELRA::GoldCave::GoldCaveResultData;

namespace {

constexpr int64_t kDaySeconds = 86400;
constexpr const char* kMapNotFound = "not found goldcave map info. level:{0}, difficulty:{1}";
constexpr const char* kFreeTicketError = "무료 티켓 차감중 오류 발생";
constexpr const char* kPayError = "황금 동굴 소탕 보상 지급중 에러 발생";

// The start of now's UTC date in server seconds.
int64_t DayStart(int64_t now) {
  // Division rounds towards zero, so a negative time needs one day less to reach the start of its
  // day: -1 gives day 0, then -1, and so -86400. A positive 90000 gives day 1 and 86400.
  int64_t day = now / kDaySeconds;
  if (now % kDaySeconds < 0) --day;
  return day * kDaySeconds;
}

// Callers have to expect null for a floor and difficulty without a table row.
const GoldCaveMapInfo* Floor(int32_t level, MapDifficulty difficulty) {
  return TableManager::Instance()->GetMapInfoByLevel<GoldCaveMapInfo, GoldCaveMapTable>(level, difficulty);
}

std::string Text(std::string_view key, std::initializer_list<std::string_view> params = {}) {
  return StringManager::Instance()->GetText(key, false, params);
}

}  // namespace

GoldCaveDungeonWindow::GoldCaveDungeonWindow() = default;

// Copies the base part only. The members of this class start from their own defaults, and Awake
// looks up the parts in the copy's own nodes.
GoldCaveDungeonWindow::GoldCaveDungeonWindow(const GoldCaveDungeonWindow& other) : ModeDungeonWindow(other) {}

GoldCaveDungeonWindow::~GoldCaveDungeonWindow() = default;

void GoldCaveDungeonWindow::Awake() {
  ModeDungeonWindow::Awake();
  mapList = UI::FindPart<GoldCaveMapButtonList>(node(), "mapList");
  recordToggleObject = UI::FindPart<UI::ToggleObject>(node(), "recordToggleObject");
  // The misspelled part names, here and below, are the paths looked up in the template, so they
  // can only change together with it.
  levelRecrodLabel = UI::FindPart<platform::Label>(node(), "recordToggleObject/Record/levelRecrodLabel");
  killCountRecordLabel = UI::FindPart<platform::Label>(node(), "recordToggleObject/Record/killCountRecordLabel");
  gotGoldNormalRecrodLabel = UI::FindPart<platform::Label>(node(), "recordToggleObject/Record/gotGoldNormalRecrodLabel");
  gotGoldBossRecrodLabel = UI::FindPart<platform::Label>(node(), "recordToggleObject/Record/gotGoldBossRecrodLabel");
  gotGoldSumRecrodLabel = UI::FindPart<platform::Label>(node(), "recordToggleObject/Record/gotGoldSumRecrodLabel");
  remainTimeOpentimeLabel = UI::FindPart<platform::Label>(node(), "remainTimeOpentimeLabel");
  freeTicketAmountLabel = UI::FindPart<platform::Label>(node(), "freeTicketAmountLabel");
  if (mapList != nullptr) {
    // The listener holds a reference that can turn null instead of a bare pointer, so a click that
    // arrives after the lobby is gone does nothing.
    const platform::ObjectRef<GoldCaveDungeonWindow> self(this);
    mapList->onClick.AddListener([self](ModeMapButton* button) {
      if (GoldCaveDungeonWindow* lobby = self.Get()) lobby->OnClickMap(button);
    });
  }
}

// Null when there is no hero, no entry for the mode, or an entry of another type. The methods
// below treat these alike, as having no record.
GoldCaveClearData* GoldCaveDungeonWindow::Record() const {
  HeroData* hero = Hero();
  return hero != nullptr ? dynamic_cast<GoldCaveClearData*>(hero->modeProgress.GetClearData(MapType::GoldCave))
                         : nullptr;
}

// --- opening hours and free entries ---

int64_t GoldCaveDungeonWindow::Now() { return NetworkManager::ServerTime(); }

// Seconds until today's closing time, counted from the UTC start of the day, or 0 once it has
// passed. If CloseTime were 82800, a time 80000 seconds into the day would leave 2800.
int64_t GoldCaveDungeonWindow::GetCloseRemainTime(int64_t now) {
  const int64_t close = DayStart(now) + GoldCaveDungeon::CloseTime.count();
  return std::max<int64_t>(close - now, 0);
}

// Measured to the opening time of the next day, because it is asked for only once today's closing
// time has passed.
int64_t GoldCaveDungeonWindow::GetOpenRemainTime(int64_t now) {
  const int64_t open = DayStart(now) + kDaySeconds + GoldCaveDungeon::OpenTime.count();
  return std::max<int64_t>(open - now, 0);
}

// Also tells the player: when the answer is false, an alert with the time left until the next
// opening has already been shown, so callers just return.
bool GoldCaveDungeonWindow::CheckOpenTime(int64_t now) {
  if (GetCloseRemainTime(now) >= 1) return true;
  UIAlert::Pop("enter_unable", false, "", {UIHelper::SecondsToRemain(GetOpenRemainTime(now), false)});
  return false;
}

// Asked anew from the record each time with the current server time, not kept, so the label and
// the checks follow a change of the count.
int32_t GoldCaveDungeonWindow::GetFreeTicketCount() const {
  GoldCaveClearData* clear = Record();
  if (clear == nullptr || !NetworkManager::HasInstance()) return 0;
  return clear->GetFreeTicketCount(Now());
}

// --- refresh ---

void GoldCaveDungeonWindow::Refresh() {
  clearData = Record();
  // A value that does not match the clock makes RefreshFreeTicket redraw below, even when it has
  // already drawn in this second.
  lastDisplayTime = -1;
  ModeDungeonWindow::Refresh();
  RefreshRecord();
  RefreshFreeTicket();
}

bool GoldCaveDungeonWindow::OnUpdate(float deltaTime) {
  // Called on each update, but the method returns early until the server second changes, so the
  // labels are rewritten at most once a second.
  RefreshFreeTicket();
  return ModeDungeonWindow::OnUpdate(deltaTime);
}

void GoldCaveDungeonWindow::RefreshFreeTicket() {
  if (freeTicketAmountLabel == nullptr) return;
  const int64_t now = Now();
  if (lastDisplayTime == now) return;
  lastDisplayTime = now;
  if (remainTimeOpentimeLabel != nullptr) {
    // Once the closing time has passed the label is emptied, not left at zero.
    const int64_t remain = GetCloseRemainTime(now);
    remainTimeOpentimeLabel->SetText(remain >= 1 ? UIHelper::SecondsToRemain(remain, true) : std::string());
  }
  freeTicketAmountLabel->SetText(std::to_string(GetFreeTicketCount()) + " / 1");
}

void GoldCaveDungeonWindow::RefreshRecord() {
  const GoldCaveClearData* clear = clearData;
  // A best floor of 0 means that no run has been recorded yet; the panel is then switched to its
  // off state at the end.
  if (clear != nullptr && clear->BestFloor > 0) {
    // The row supplies the level and the kill goal for the texts. Without one the panel is left as
    // it was.
    const GoldCaveMapInfo* row = Floor(clear->BestFloor, MapDifficulty::Normal);
    if (row == nullptr) return;
    if (recordToggleObject != nullptr) recordToggleObject->SetIsOn(true);
    if (levelRecrodLabel != nullptr) {
      std::string text = Text("equip_floor_best", {std::to_string(clear->BestFloor)}) + " ";
      // The level note is added only for floors that ask for a level.
      if (row->open_level > 0) text += Text("equip_floor_best2", {std::to_string(row->open_level)});
      levelRecrodLabel->SetText(text);
    }
    // The goal is one kill past monster_max: with 1499 and a best of 1200 the label reads "1,200 /
    // 1,500".
    if (killCountRecordLabel != nullptr)
      killCountRecordLabel->SetText(core::Format("{0:#,0} / {1:#,0}", clear->BestKillCount, row->monster_max + 1));
    StringManager* texts = StringManager::Instance();
    if (gotGoldNormalRecrodLabel != nullptr)
      gotGoldNormalRecrodLabel->SetText(texts->GetDigitStringWithUnit(clear->BestGoldNormal, 2));
    if (gotGoldBossRecrodLabel != nullptr)
      gotGoldBossRecrodLabel->SetText(texts->GetDigitStringWithUnit(clear->BestGoldBoss, 2));
    // The sum is worked out from the two stored parts, so it cannot differ from the labels above
    // it.
    if (gotGoldSumRecrodLabel != nullptr)
      gotGoldSumRecrodLabel->SetText(texts->GetDigitStringWithUnit(clear->BestGoldNormal + clear->BestGoldBoss, 2));
    return;
  }
  if (recordToggleObject != nullptr) recordToggleObject->SetIsOn(false);
}

void GoldCaveDungeonWindow::RefreshMapList() {
  if (mapList == nullptr) return;
  // With no map selected the list is emptied, so no buttons of an earlier selection remain.
  if (selectMapInfo == nullptr) {
    mapList->Clear();
    return;
  }
  RefreshLevelList(mapList);
}

// --- entry ---

bool GoldCaveDungeonWindow::IsEnterable() {
  // Hours come first, then the hero's level, then the base's own checks. A missing hero fails the
  // level check; a missing selection is left for the base to deal with.
  if (!CheckOpenTime(Now())) return false;
  const HeroData* hero = Hero();
  if (selectMapInfo != nullptr && (hero == nullptr || hero->level < selectMapInfo->open_level)) {
    UIAlert::Pop("equip_level_fail");
    return false;
  }
  return ModeDungeonWindow::IsEnterable();
}

// The check for the free button. It does not call the base's IsEnterable but makes its own checks,
// asking for a free entry in place of a ticket. Each refusal shows an alert or logs an error.
bool GoldCaveDungeonWindow::IsEnterableFree() {
  if (selectMapInfo == nullptr) {
    LogUtil::LogError(DungeonLogText::NO_SELECTED_MAP);
    return false;
  }
  if (!CheckOpenTime(Now())) return false;
  if (GetFreeTicketCount() < 1) {
    UIAlert::Pop("not_enough_free_enter");
    return false;
  }
  if (!selectMapInfo->IsValidMonsterData()) {
    LogUtil::LogError(DungeonLogText::INVALID_MONSTER_AT_ENTER);
    return false;
  }
  const HeroData* hero = Hero();
  const int32_t floor = selectMapInfo->CurrentLevel();
  // An open floor is enough to enter. What follows only finds the reason to report, and ends in
  // false in each case.
  if (IsOpen(hero, MapType::GoldCave, floor, selectMapInfo->difficulty)) return true;
  // The level is named first, then the map that has to be cleared before this one. If neither
  // explains the refusal, it is logged instead of shown.
  if (hero == nullptr || hero->level < selectMapInfo->open_level) {
    UIAlert::Pop("equip_level_fail");
  } else if (const GoldCaveMapInfo* before = TableManager::Instance()->GetOpenConditionMap<GoldCaveMapInfo, GoldCaveMapTable>(
                 selectMapInfo->difficulty, floor)) {
    UIAlert::Pop("youneedbeforeclear", true, "", {before->GetMapName()});
  } else {
    LogUtil::LogError(DungeonLogText::OPEN_CONDITION_NOT_MET);
  }
  return false;
}

void GoldCaveDungeonWindow::OnClickEnterFree() {
  if (!IsEnterableFree()) return;
  const int64_t now = Now();
  const int32_t free = GetFreeTicketCount();
  // The record holds the count before, the change and the count after. No free entry is taken at
  // this point, so the change is 0: one held entry is logged as 1, 0, 1.
  const std::vector<LogGoodsData> records{LogGoodsData(FREE_TICKET_LOG_CODE, free, 0, free)};
  NetworkManager::Instance()->RequestGameLog(LOG_TITLE, records, now, now,
                                             ModeLobby::LogSubText(DungeonLogText::FREE_ENTER, *selectMapInfo));
  if (auto* battle = dynamic_cast<IBattleScene*>(GameContext::CurrentGameScene()))
    battle->EnterMode(MapType::GoldCave, selectMapInfo->no);
}

// --- sweep ---

void GoldCaveDungeonWindow::OnClickQuickClear() {
  // Level and count are written straight into the members, where they wait while the popup is
  // open. IsAbleQuickClear and QuickClearCmd later read the count from there.
  const MapInfo* map = nullptr;
  if (!TryQuickClearMap(quickClearLevel, quickClearCountValue, map)) return;
  StringManager* texts = StringManager::Instance();
  const std::string sweep =
      texts->GetTextReplace("sweep_text", "[n]", std::to_string(quickClearCountValue)).value_or(std::string());
  const std::string message = map->GetMapName() + "\n" + sweep + "\n" + texts->GetText("free_enter_warning");
  UICommonPopup* popup = UI::UIManager::Instance()->CreateWindow<UICommonPopup>(ParentScene());
  if (popup == nullptr) return;
  quickClearConfirmPopup = platform::ObjectRef<UICommonPopup>(popup);
  const platform::ObjectRef<GoldCaveDungeonWindow> self(this);
  // The answer comes after this method has returned, so the callback checks that the lobby still
  // exists before passing it on.
  popup->Open("", message, texts->GetText("cancel"), texts->GetText("confirm2"), [self](UICommonPopup::Response response) {
    if (GoldCaveDungeonWindow* lobby = self.Get()) lobby->OnConfrimQuickClear(response);
  });
}

// Chooses what a sweep would run, which is the best recorded floor and not the selected one. The
// outputs are reset first, so a refusal leaves 0, 0 and null. Nothing is taken here.
bool GoldCaveDungeonWindow::TryQuickClearMap(int32_t& level, int32_t& count, const MapInfo*& mapInfo) {
  level = 0;
  count = 0;
  mapInfo = nullptr;
  if (quickClearLockUIId >= 1) {
    LogUtil::LogError(DungeonLogText::LOCK_UI_ERROR);
    return false;
  }
  if (!CheckOpenTime(Now())) return false;
  // With no count chosen the click ends without an alert.
  const int32_t chosen = GetQuickClearToggleCount();
  if (chosen < 1) return false;
  // Tickets and free entries count alike towards a sweep, so free entries alone are enough.
  const int64_t entries = TicketCount() + GetFreeTicketCount();
  if (entries < 1) {
    UIAlert::NotEnoughPop(TicketType(), true);
    return false;
  }
  const GoldCaveClearData* clear = Record();
  if (clear == nullptr || clear->BestFloor <= 0) {
    UIAlert::Pop("sweep_notscore_text");
    return false;
  }
  const int32_t best = clear->BestFloor;
  // Hero() cannot be null here, since Record() found a record through it. The best floor must also
  // be cleared in the chosen difficulty; a recorded score alone is not enough.
  if (!Hero()->modeProgress.IsClear(MapType::GoldCave, best, static_cast<int32_t>(currentDifficult))) {
    UIAlert::Pop("sweep_not_text");
    return false;
  }
  const GoldCaveMapInfo* row = Floor(best, currentDifficult);
  if (row == nullptr) {
    LogUtil::LogError(core::Format(kMapNotFound, best, platform::EnumToString(currentDifficult)));
    return false;
  }
  level = best;
  // The chosen count is cut to what can be paid: with 3 tickets and 1 free entry, a choice of 10
  // becomes 4. The cast cannot overflow, as entries is then below chosen, itself an int32_t.
  count = entries < chosen ? static_cast<int32_t>(entries) : chosen;
  mapInfo = row;
  return true;
}

// Repeats the checks whose answers may have changed while the popup was open: the best floor, the
// hours and the tickets. The difficulty plays no part.
bool GoldCaveDungeonWindow::IsAbleQuickClear(int32_t clearLevel, MapDifficulty difficulty) {
  (void)difficulty;
  const GoldCaveClearData* clear = Record();
  if (clear == nullptr || clearLevel != clear->BestFloor) {
    UIAlert::Pop("sweep_notscore_text");
    return false;
  }
  if (!CheckOpenTime(Now())) return false;
  // Only the entries that free ones do not cover need tickets: a count of 4 with 1 free leaves 3.
  // More free entries than the count give 0, not a negative number.
  const int64_t tickets = std::max<int64_t>(quickClearCountValue - GetFreeTicketCount(), 0);
  if (!Hero()->wealth.Enough(TicketType(), tickets)) {
    UIAlert::NotEnoughPop(TicketType(), true);
    return false;
  }
  return true;
}

// Carries out the sweep. The order matters: refusals for the hours, the record, the pay or the
// tickets come before anything is taken; then entries are used, gold is granted and the save is
// requested. True means that the save was requested, not that it has finished.
bool GoldCaveDungeonWindow::QuickClearCmd(const GoldCaveMapInfo& map, int32_t clearCount, SaveCallback callback) {
  HeroData* hero = Hero();
  GoldCaveClearData* clear = Record();
  if (hero == nullptr || !CheckOpenTime(Now()) || clear == nullptr || clear->BestFloor != map.CurrentLevel()) return false;
  const int32_t count = quickClearCountValue;
  const int64_t now = Now();
  // Free entries are used before tickets. With a count of 4 and 1 free, freeUsed is 1 and tickets
  // is 3; with 5 free, freeUsed is 4 and no ticket is needed.
  const int32_t free = clear->GetFreeTicketCount(now);
  const int32_t freeUsed = std::min(free, count);
  const int64_t tickets = count - freeUsed;

  // The pay is worked out before anything is taken: a pay the grant would refuse (no gold) stops
  // the sweep with every entry and ticket still held.
  const int64_t normalGold = clear->BestGoldNormal * count;
  const int64_t bossGold = clear->BestGoldBoss * count;
  // A stat set is built from the hero just to read the present gold bonus, so the pay follows the
  // hero's state now and not that of the recorded run.
  CharacterRuntimeStat stat;
  stat.Refresh(hero, nullptr);
  const GoldCaveDungeon::PayOut payOut = GoldCaveDungeon::ComputePayOut(normalGold + bossGold, stat.Get(StatType::GoldBonus));
  if (payOut.goldTotal < 1) {
    LogUtil::LogError(kPayError);
    UIAlert::Pop("error_request_fail", false, "", {"gold cave sweep"});
    return false;
  }
  // Checked before the free entries are touched, so a lack of tickets does not cost the player a
  // free entry.
  if (!hero->wealth.Enough(TicketType(), tickets)) {
    UIAlert::NotEnoughPop(TicketType(), true);
    return false;
  }

  NetworkManager* network = NetworkManager::Instance();
  if (freeUsed > 0) {
    if (!clear->TryUseFreeTicket(now, freeUsed)) {
      LogUtil::LogError(kFreeTicketError);
      return false;
    }
    // The used free entry is part of the clear record, so that record has to be in the save too.
    network->AddSaveDataType({SaveType::clearLev});
  }
  std::vector<LogGoodsData> records{ModeLobby::TakeTickets(*hero, TicketType(), tickets)};
  // Logged beside the tickets as count before, change and count after: 1 free entry used up gives
  // 1, -1, 0.
  if (freeUsed > 0) records.emplace_back(FREE_TICKET_LOG_CODE, free, -freeUsed, free - freeUsed);

  // The result lives in the lobby because its window gets a pointer to it. Later sweeps reuse the
  // same object, so its fields are set again below, with the current ones at zero since no run was
  // fought.
  if (!quickClearResult) quickClearResult.emplace();
  GoldCaveResultData& result = *quickClearResult;
  result.normalGetGold = normalGold;
  result.bossGetGold = bossGold;
  result.goldBase = normalGold + bossGold;
  // Uses the same goal as the record panel: with a monster_max of 99, 100 kills count as a clear.
  result.isClear = clear->BestKillCount >= map.monster_max + 1;
  result.isNewRecord = false;
  result.killCount = clear->BestKillCount;
  // Points at the caller's map, not a copy, so that map has to live as long as the result is in
  // use.
  result.map = &map;
  result.clearCount = clearCount;
  result.currentNormalGetGold = 0;
  result.currentBossGetGold = 0;
  result.currentGoldBase = 0;
  result.currentMap = nullptr;
  result.goldTotal = payOut.goldTotal;
  result.statBonusPercent = payOut.statBonusPercent;

  Item::RewardItemData reward;
  reward.Refresh(GoodsType::Gold, result.goldTotal);
  bool addedItemIsNew = false;
  if (!hero->AddReward(reward, addedItemIsNew, false, false, nullptr, &records, "")) {
    LogUtil::LogError(kPayError);
    return false;
  }
  // The mission data joins the save only when the event reports true.
  if (hero->missionInfo.OnMissionEvent(ZELRA::Data::QuestType::gold_cave_reward, clearCount))
    network->AddSaveDataType({SaveType::asgmt});
  hero->eventInfo.OnEventPassEvent(ZELRA::Data::MissionPassType::GoldCave, 0, clearCount);
  // Marks the gold before the save is requested, so the new amount is part of what gets sent.
  network->AddSaveDataType({UserSheetType::gold});
  const SaveType sheet[] = {SaveType::userSheet};
  network->RequestSaveData(true, std::move(callback), sheet);
  network->RequestGameLog(LOG_TITLE, records, Now(), Now(), ModeLobby::LogSubText(DungeonLogText::SWEEP, map));
  return true;
}

// The base finishes its part first. Without a stored result there is nothing to announce, and the
// method ends there.
void GoldCaveDungeonWindow::OnCompleteQuickClear() {
  ModeDungeonWindow::OnCompleteQuickClear();
  if (!quickClearResult) return;
  const HeroData* hero = Hero();
  // Reports the gold gained together with the hero's new total, or 0 as the total when there is no
  // hero.
  UI::UIManager::SendWealthChangeEvent(GoodsType::Gold, quickClearResult->goldTotal,
                                       hero != nullptr ? hero->wealth.Get(GoodsType::Gold) : 0);
  CreateWidgetAsync<GoldCaveQuickClearWindow, GoldCaveResultData*>(&*quickClearResult, nullptr);
  // Redraws the lobby, since the sweep has changed the entries left.
  Refresh();
}
