/*
 * Runs the Cow lobby, where a sweep pays the experience of the hero's stored record again,
 * multiplied by the sweep count. RefreshRecord copies that record into expRecord and shows it;
 * TryQuickClearMap, IsAbleQuickClear and QuickClearCmd all refuse while it is unset. QuickClearCmd
 * then fills quickClearResult, gives the experience and requests save and log, and
 * OnCompleteQuickClear opens the result window on that record.
 */
#include "ui/windows/dungeon/cow_dungeon_window.h"

#include <cmath>
#include <string>

#include "battle/characters/hero.h"
#include "battle/world/world.h"
#include "core/composite_format.h"
#include "core/log_util.h"
#include "data/quest_type.h"
#include "data/table_manager.h"
#include "model/player/hero_data.h"
#include "model/stats/character_runtime_stat.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "platform/enum_names.h"
#include "platform/ui/label.h"
#include "ui/framework/game_scene.h"
#include "ui/framework/toggle_object.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/dungeon/cow_map_button_list.h"
#include "ui/windows/dungeon/cow_quick_clear_window.h"
#include "ui/windows/dungeon/dungeon_log_texts.h"
#include "ui/windows/dungeon/mode_map_button.h"
#include "ui/windows/dungeon/quick_clear_window_shared.h"

namespace {

std::string DifficultyName(MapDifficulty difficulty) { return std::string(platform::EnumToString(difficulty)); }

constexpr const char* kCowMapNotFound = "not found cow map info. level:{0}, difficulty:{1}";

const CowModeClearData* CowRecord(const HeroData* hero) {
  // Null for a missing hero, for missing clear data and for clear data of another type, so callers
  // need only one check.
  return hero != nullptr ? dynamic_cast<const CowModeClearData*>(hero->modeProgress.GetClearData(MapType::Cow)) : nullptr;
}

const CowMapInfo* CowRow(int32_t level, MapDifficulty difficulty) {
  return TableManager::Instance()->GetMapInfoByLevel<CowMapInfo, CowMapTable>(level, difficulty);
}

}  // namespace

void CowDungeonWindow::Awake() {
  ModeDungeonWindow::Awake();
  mapList = UI::FindPart<CowMapButtonList>(node(), "mapList");
  recordToggleObject = UI::FindPart<UI::ToggleObject>(node(), "recordToggleObject");
  levelRecrodLabel = UI::FindPart<platform::Label>(node(), "recordToggleObject/Record/levelRecrodLabel");
  remainTimeRecordLabel = UI::FindPart<platform::Label>(node(), "recordToggleObject/Record/remainTimeRecordLabel");
  killCountRecordLabel = UI::FindPart<platform::Label>(node(), "recordToggleObject/Record/killCountRecordLabel");
  gotExpRecrodLabel = UI::FindPart<platform::Label>(node(), "recordToggleObject/Record/gotExpRecrodLabel");
  if (mapList != nullptr) {
    // The click goes through an ObjectRef and is dropped when the reference no longer yields a
    // lobby.
    const platform::ObjectRef<CowDungeonWindow> self(this);
    mapList->onClick.AddListener([self](ModeMapButton* button) {
      if (CowDungeonWindow* lobby = self.Get()) lobby->OnClickMap(button);
    });
  }
}

void CowDungeonWindow::Refresh() {
  ModeDungeonWindow::Refresh();
  // Runs after the base refresh, so each refresh of the lobby also reads the stored record again.
  RefreshRecord();
}

void CowDungeonWindow::RefreshRecord() {
  const CowModeClearData* clear = CowRecord(Hero());
  if (clear == nullptr || clear->ExpRecord.IsEmpty()) {
    if (recordToggleObject != nullptr) recordToggleObject->SetIsOn(false);
    return;
  }
  // Set before the row is looked up: when the row is missing the labels stay as they are, but the
  // sweep already has its record.
  expRecord = clear->ExpRecord;
  const CowMapInfo* row = CowRow(expRecord->level, MapDifficulty::Normal);
  if (row == nullptr) return;
  if (recordToggleObject != nullptr) recordToggleObject->SetIsOn(true);
  uint64_t timeBonusExp = 0;
  int32_t bonusPercent = 0;
  // GetExp returns the base experience and hands back the time bonus and its percentage through
  // the two arguments.
  const uint64_t baseExp = expRecord->GetExp(timeBonusExp, bonusPercent);
  if (levelRecrodLabel != nullptr) levelRecrodLabel->SetText(std::to_string(expRecord->level));
  if (remainTimeRecordLabel != nullptr) remainTimeRecordLabel->SetText(std::to_string(expRecord->remainTime) + "(s)");
  if (killCountRecordLabel != nullptr)
    killCountRecordLabel->SetText(std::to_string(expRecord->killCount) + " / " + std::to_string(row->monster_max));
  if (gotExpRecrodLabel != nullptr) {
    // Written whole: a figure past the 32-bit range keeps all its digits.
    std::string text = QuickClearTexts::WithComma(baseExp);
    // A base of 800 with a bonus of 200 at 25 percent reads "800+200(25%)"; a zero bonus leaves
    // just "800".
    if (timeBonusExp != 0)
      text += "+" + QuickClearTexts::WithComma(timeBonusExp) + "(" + std::to_string(bonusPercent) + "%)";
    gotExpRecrodLabel->SetText(text);
  }
}

void CowDungeonWindow::RefreshMapList() { RefreshLevelList(mapList); }

void CowDungeonWindow::SelectLinked(int32_t level) {
  // Level 0 stands for no neighbour, which is also what the two click handlers pass when nothing
  // is selected.
  if (selectMapInfo == nullptr || level == 0) return;
  const MapDifficulty difficulty = selectMapInfo->difficulty;
  // The neighbour is sought on the selected row's own difficulty. If the table has no such row,
  // the selection stays.
  if (const CowMapInfo* row = CowRow(level, difficulty)) Refresh(row->difficulty, row->CurrentLevel());
}

void CowDungeonWindow::OnClickNext() { SelectLinked(selectMapInfo != nullptr ? selectMapInfo->next_map : 0); }

void CowDungeonWindow::OnClickPrev() { SelectLinked(selectMapInfo != nullptr ? selectMapInfo->prev_map : 0); }

// Chooses the record's level for the sweep, not the level selected in the list. The checks run
// from the held count to the record, the clear and the row. The outputs are complete only when it
// returns true: after a late failure level is already set while mapInfo is still null.
bool CowDungeonWindow::TryQuickClearMap(int32_t& level, int32_t& count, const MapInfo*& mapInfo) {
  level = 0;
  mapInfo = nullptr;
  count = SweepCountHeld();
  if (count < 1) return false;
  if (!expRecord) {
    UIAlert::Pop("sweep_notscore_text");
    return false;
  }
  level = expRecord->level;
  const HeroData* hero = Hero();
  if (level > 0 && hero != nullptr &&
      hero->modeProgress.IsClear(ModeType(), level, static_cast<int32_t>(currentDifficult))) {
    mapInfo = CowRow(level, currentDifficult);
    if (mapInfo != nullptr) return true;
    // The hero has cleared this level but the table has no row for it, so this goes to the error
    // log instead of an alert.
    LogUtil::LogError(core::Format(kCowMapNotFound, level, DifficultyName(currentDifficult)));
    return false;
  }
  UIAlert::Pop("sweep_not_text");
  return false;
}

bool CowDungeonWindow::IsAbleQuickClear(int32_t clearLevel, MapDifficulty difficulty) {
  (void)difficulty;
  const HeroData* hero = Hero();
  // Only the recorded level can be swept, because the payout is computed from that record; another
  // level gets the same alert as no record.
  if (!expRecord || clearLevel != expRecord->level || hero == nullptr) {
    UIAlert::Pop("sweep_notscore_text");
    return false;
  }
  if (!hero->wealth.Enough(TicketType(), quickClearCountValue)) {
    UIAlert::NotEnoughPop(TicketType(), true);
    return false;
  }
  return true;
}

bool CowDungeonWindow::QuickClearCmd(const CowMapInfo& map, int32_t clearCount, SaveCallback callback) {
  HeroData* hero = Hero();
  // All refusals stand before TakeTickets, so a false return leaves the hero unchanged.
  if (hero == nullptr || !expRecord || map.CurrentLevel() != expRecord->level) return false;
  NetworkManager* network = NetworkManager::Instance();
  std::vector<LogGoodsData> records{ModeLobby::TakeTickets(*hero, TicketType(), quickClearCountValue)};

  uint64_t timeBonusExp = 0;
  int32_t bonusPercent = 0;
  const uint64_t baseExp = expRecord->GetExp(timeBonusExp, bonusPercent);
  if (!quickClearResult) quickClearResult.emplace();
  CowResultData& result = *quickClearResult;
  // Only the address is kept, so the row passed in must live as long as the result is shown.
  result.map = &map;
  result.isNewRecord = false;
  result.killCount = expRecord->killCount;
  // A record below the full kill count can still be swept but isn't marked as a clear: 48 kills of
  // 50 give false.
  result.isClear = result.killCount >= map.monster_max;
  result.remainTime = expRecord->remainTime;
  result.clearCount = clearCount;
  result.isLevelUp = false;
  result.timeBonusPercent = bonusPercent;
  // Widened to 64 bits before multiplying. A record of 800 with a time bonus of 200, swept 3
  // times, gives 2400 and 600.
  result.expBase = baseExp * static_cast<uint64_t>(clearCount);
  result.expTimeBonus = static_cast<uint64_t>(clearCount) * timeBonusExp;

  // The bonus of the hero's own stats, without the buffs running.
  CharacterRuntimeStat stat;
  stat.Refresh(hero, nullptr);
  const double expBonus = stat.Get(StatType::ExpBonus);
  // Cuts the stat to two decimals of a percent without rounding up: 1.25678 becomes 12567 and then
  // 125.67.
  result.statBonusPercent = static_cast<float>(static_cast<int32_t>(std::floor(expBonus * 10000.0))) * 0.01f;
  // The percentage multiplies the whole sum and isn't added on top of it: at 125 percent, 2400 and
  // 600 give 3750.
  const float total = result.statBonusPercent * 0.01f * static_cast<float>(result.expBase + result.expTimeBonus);
  result.expTotal = total > 0.0f ? static_cast<uint64_t>(total) : 0;

  // The bonus is in the total already. Without a world hero the data takes the experience.
  World* world = World::CurrentWorld();
  ::Hero* worldHero = world != nullptr ? world->CurrentHero() : nullptr;
  // Just one of the two receives the experience, so it isn't counted twice. Both calls return a
  // number, and above zero it marks a level-up.
  const int32_t levels = worldHero != nullptr ? worldHero->AddExp(result.expTotal, false) : hero->AddExp(result.expTotal);
  if (levels > 0) {
    result.isLevelUp = true;
    network->AddSaveDataType({UserSheetType::level});
  }
  // Experience is queued for every sweep, the level only when it rose. Both must be queued before
  // RequestSaveData below.
  network->AddSaveDataType({UserSheetType::exp});
  if (hero->missionInfo.OnMissionEvent(ZELRA::Data::QuestType::cow_reward, clearCount))
    network->AddSaveDataType({SaveType::asgmt});
  const SaveType sheet[] = {SaveType::userSheet};
  network->RequestSaveData(true, std::move(callback), sheet);
  const int64_t now = NetworkManager::ServerTime();
  network->RequestGameLog(LOG_TITLE, records, now, now, ModeLobby::LogSubText(DungeonLogText::SWEEP, map));
  return true;
}

void CowDungeonWindow::OnCompleteQuickClear() {
  ModeDungeonWindow::OnCompleteQuickClear();
  // Passes a pointer to the lobby's own record, which the next sweep overwrites in place.
  if (quickClearResult) CreateWidgetAsync<CowQuickClearWindow, CowResultData*>(&*quickClearResult, nullptr);
}
