/*
 * Runs the lobby of the single Dragon map. Refresh reads the clear record, rolls and draws a
 * reward preview, and starts two routines: one waits for the ranking answer, the other redraws the
 * countdown every second. A sweep passes TryQuickClearMap, then OnConfrimQuickClear, which checks
 * again and has QuickClearCmd roll, take tickets, grant and request the save. The save's answer
 * goes to OnResponseQuickClear, and OnCompleteQuickClear opens the result window. Preview and
 * sweep both roll into previewRewards, while quickClearRewards keeps what was paid.
 */
#include "ui/windows/dungeon/dragon_dungeon_window.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/composite_format.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "data/mission_pass_type.h"
#include "data/quest_type.h"
#include "data/table_manager.h"
#include "model/player/dragon_clear_data.h"
#include "model/player/hero_data.h"
#include "net/log_extension.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "net/server_responses.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "ui/framework/game_scene.h"
#include "ui/framework/server_wait_window.h"
#include "ui/framework/toggle_object.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_reward_icon.h"
#include "ui/windows/dungeon/dragon_quick_clear_window.h"
#include "ui/windows/dungeon/dungeon_log_texts.h"
#include "ui/windows/dungeon/ui_mode_reward_icon.h"

using ZELRA::Dragon::DragonClearData;
using ZELRA::Dragon::DragonMapInfo;
using ZELRA::Dragon::DragonMapTable;
using ZELRA::Dragon::DragonResultData;

namespace {

constexpr const char* kNoScore = "sweep_notscore_text2";

const DragonMapInfo* DragonRow() {
  return TableManager::Instance()->Get<DragonMapInfo>(DragonMapTable::DRAGON_MAP_ID);
}

// A best score of zero counts as no score, just like a missing record. Every sweep check in this
// window rests on this test.
bool HasScore(const DragonClearData* clear) { return clear != nullptr && clear->BestScore.CompareTo(int64_t{0}) != 0; }

void ShowLabel(platform::Label* label, bool show) {
  if (label != nullptr) label->node()->SetActive(show);
}

}  // namespace

DragonDungeonWindow::DragonDungeonWindow() = default;

DragonDungeonWindow::DragonDungeonWindow(const DragonDungeonWindow& other) : ModeDungeonWindow(other) {}

DragonDungeonWindow::~DragonDungeonWindow() = default;

void DragonDungeonWindow::Awake() {
  ModeDungeonWindow::Awake();
  recordToggleObject = UI::FindPart<UI::ToggleObject>(node(), "recordToggleObject");
  txtBestScore = UI::FindPart<platform::Label>(node(), "recordToggleObject/Record/txtBestScore");
  txtBestStep = UI::FindPart<platform::Label>(node(), "recordToggleObject/Record/txtBestStep");
  rewardIconRoot = UI::FindNode(node(), "recordToggleObject/Record/rewardIconRoot");
  txtRewardCheckTime = UI::FindPart<platform::Label>(node(), "txtRewardCheckTime");
  if (rewardIconPool == nullptr && rewardIconRoot != nullptr) {
    if (platform::SceneNode* prefab = UI::FindNode(rewardIconRoot, "IconTemplate")) {
      // The template is only the source of the pooled copies, so it must not show up beside them.
      prefab->SetActive(false);
      rewardIconPool = UIRewardIconPool::CreateComponentPool<UIRewardIconPool>(node(), prefab, "rewardIconPool");
    }
  }
}

void DragonDungeonWindow::OnCreate(GameScene* scene) {
  ModeDungeonWindow::OnCreate(scene);
  // There is no pool to fill if Awake found no icon root or no template under it.
  if (rewardIconPool != nullptr) rewardIconPool->Initialize(REWARD_ICON_POOL_SIZE, false, true);
}

// Null without a hero as well as without a Dragon record, so a non-null result also proves that
// there is a hero.
const DragonClearData* DragonDungeonWindow::Record() const {
  const HeroData* hero = Hero();
  return hero != nullptr ? dynamic_cast<const DragonClearData*>(hero->modeProgress.GetClearData(MapType::Dragon))
                         : nullptr;
}

void DragonDungeonWindow::Refresh() {
  ModeDungeonWindow::Refresh();
  clearData = Record();
  RefreshRecord();
  // The running countdown is ended before a new one starts; otherwise each refresh would add
  // another loop writing to the same label.
  StopCheckTime();
  coroutineDragonCheckTime = StartRoutine(runDragonCheckTime());
}

void DragonDungeonWindow::OnClose() {
  ModeDungeonWindow::OnClose();
  StopCheckTime();
}

void DragonDungeonWindow::StopCheckTime() {
  // The flag ends a loop that wakes from its wait after this call, and the emptied handle makes
  // IsCheckTimeRunning report false at once.
  playDragonCheckTime = false;
  if (coroutineDragonCheckTime.IsRunning()) StopRoutine(coroutineDragonCheckTime);
  coroutineDragonCheckTime = {};
}

void DragonDungeonWindow::RefreshRecord() {
  if (recordToggleObject != nullptr) recordToggleObject->SetIsOn(true);
  // The ranking answer arrives later, so its labels fill in on their own while the preview icons
  // below are drawn right away.
  StartRoutine(ReqMyRecord());
  // Each refresh rolls anew, so the preview can change between visits and promises nothing about
  // what a sweep will pay.
  GetPreviewRewardData(previewRewards, 1);
  if (rewardIconPool == nullptr) return;
  rewardIconPool->Clear();
  for (const Item::RewardItemData& reward : previewRewards) {
    auto* icon = dynamic_cast<UIModeRewardIcon*>(rewardIconPool->Pop(rewardIconRoot));
    // The cast gives null both for an empty pop and for an icon of another type; either way the
    // remaining rewards are left undrawn.
    if (icon == nullptr) break;
    const int32_t count = static_cast<int32_t>(reward.count);
    icon->Refresh(reward, count, count, 1.0f, 1.0f);
  }
}

void DragonDungeonWindow::GetPreviewRewardData(std::vector<Item::RewardItemData>& previews, int32_t clearCount) {
  previews.clear();
  const DragonMapInfo* row = DragonRow();
  if (row == nullptr) return;
  TableManager::Instance()->GetDropItems(previews, row->reward, clearCount, true);
}

platform::Routine DragonDungeonWindow::ReqMyRecord() {
  // Both labels stay hidden until a successful answer, so neither template text nor an older
  // week's figures show while waiting or after a failure.
  ShowLabel(txtBestScore, false);
  ShowLabel(txtBestStep, false);
  thisWeekBestStep = 0;
  // The callback may come after the window is gone: it writes only to this shared state and,
  // through the reference, to a window that still lives.
  auto request = std::make_shared<RankRequest>();
  const platform::ObjectRef<DragonDungeonWindow> self(this);
  NetworkManager::Instance()->GetRank(
      RankType::dragontw, 1, true,
      [request, self](NetworkRequestResult result, const std::optional<Game::Network::Server::RankResponse>& response) {
        // The result is stored before the early returns, because the waiting routine loops until
        // it is no longer Wait. It must be set even when the answer has no row for the player.
        request->result = result;
        DragonDungeonWindow* lobby = self.Get();
        if (lobby == nullptr || !response || !response->self) return;
        lobby->thisWeekBestStep = response->self->step;
        // An empty score string would leave a gap in the label's text, so it is replaced with
        // zero.
        lobby->thisWeekScore = response->self->score.empty() ? std::string("0") : response->self->score;
      });
  while (request->result == NetworkRequestResult::Wait) co_await platform::NextFrame{};
  // Success without a row for the player still goes on, and then shows step 0 from the reset
  // above.
  if (request->result != NetworkRequestResult::Success) co_return;
  StringManager* texts = StringManager::Instance();
  if (txtBestStep != nullptr)
    txtBestStep->SetText(texts->GetText("dragon_stage_info", false, {std::to_string(thisWeekBestStep)}));
  if (txtBestScore != nullptr) txtBestScore->SetText(texts->GetText("dragon_score", false, {thisWeekScore}));
  ShowLabel(txtBestScore, true);
  ShowLabel(txtBestStep, true);
}

platform::Routine DragonDungeonWindow::runDragonCheckTime() {
  playDragonCheckTime = true;
  while (true) {
    // Updating before the wait fills the label at once instead of a second after opening.
    UpdateDragonCheckTime();
    co_await waitOneSecond;
    if (!playDragonCheckTime) break;
  }
  coroutineDragonCheckTime = {};
}

void DragonDungeonWindow::UpdateDragonCheckTime() {
  if (txtRewardCheckTime == nullptr) return;
  // Hidden first so that each early return below, such as for missing ping data or a schedule
  // already past, leaves no stale countdown on screen.
  txtRewardCheckTime->node()->SetActive(false);
  if (!NetworkManager::HasInstance()) return;
  const auto& ping = NetworkManager::Instance()->LastPingData();
  if (!ping || !ping->dragonTime || ping->dragonTime->size() < 2) return;
  const int64_t now = NetworkManager::ServerTime();
  const auto& times = *ping->dragonTime;
  int64_t r = times[0] - now;
  const char* key = "rank_limit_time";
  // The first time is the target until it is reached, then the second takes over with another
  // text. With now 1000 and times 900 and 1600, the first difference is -100, so 600 seconds are
  // shown under "rank_maintenance".
  if (r < 1) {
    key = "rank_maintenance";
    r = times[1] - now;
    if (r < 1) return;
  }
  StringManager* texts = StringManager::Instance();
  // From one day up only whole days are shown, below that hours and minutes, both rounded down:
  // 90000 seconds give 1 day, 86399 give 23:59, and 59 give 00:00.
  const std::string time = r >= 86400 ? std::to_string(r / 86400) + texts->GetText("day")
                                      : core::Format("{0:00}:{1:00}", r / 3600, (r % 3600) / 60);
  txtRewardCheckTime->SetText(texts->GetText(key, false, {time}));
  txtRewardCheckTime->node()->SetActive(true);
}

bool DragonDungeonWindow::IsEnterable() {
  // Without a selected map this check is skipped and the base class decides.
  if (selectMapInfo != nullptr && !IsOpen(Hero(), selectMapInfo->type, selectMapInfo->CurrentLevel(), selectMapInfo->difficulty)) {
    UIAlert::Pop("equip_level_fail");
    return false;
  }
  return ModeDungeonWindow::IsEnterable();
}

bool DragonDungeonWindow::TryQuickClearMap(int32_t& level, int32_t& count, const MapInfo*& mapInfo) {
  level = 0;
  mapInfo = nullptr;
  count = SweepCountHeld();
  // No alert is raised at this point for a count below one; the score alert is kept for the case
  // where a sweep could otherwise be paid for.
  if (count < 1) return false;
  // The level stays 0, as the sweep always uses the one Dragon row. A missing row falls through to
  // the same alert as a missing score.
  if (HasScore(Record())) {
    mapInfo = DragonRow();
    if (mapInfo != nullptr) return true;
  }
  UIAlert::Pop(kNoScore);
  return false;
}

void DragonDungeonWindow::OnConfrimQuickClear(UICommonPopup::Response response) {
  quickClearConfirmPopup.Reset();
  // Score and tickets are tested again on Ok, since either may have changed while the popup was
  // open.
  if (response != UICommonPopup::Response::Ok || !IsAbleQuickClear(quickClearLevel, currentDifficult)) return;
  const DragonMapInfo* row = DragonRow();
  if (row == nullptr) return;
  // A save answered before the command returns is held until the spinner is up, so that its
  // completion closes that spinner.
  struct Pending {
    bool inCommand = true;
    std::optional<std::pair<NetworkRequestResult, std::string>> answer;
  };
  auto pending = std::make_shared<Pending>();
  const platform::ObjectRef<DragonDungeonWindow> self(this);
  const int64_t previousRequestTime = quickClearRequestTime;
  quickClearRequestTime = NetworkManager::ServerTime();
  const bool requested = QuickClearCmd(
      *row, quickClearCountValue, [self, pending](NetworkRequestResult result, const std::string& responseData) {
        // An answer that comes during the command is only stored. A later one goes straight to the
        // lobby, or is dropped if the window no longer exists.
        if (pending->inCommand) {
          pending->answer.emplace(result, responseData);
          return;
        }
        if (DragonDungeonWindow* lobby = self.Get()) lobby->OnResponseQuickClear(result, responseData);
      });
  pending->inCommand = false;
  // A refused command returns before it passes the callback on, so no answer will follow: the old
  // request time is restored and no spinner is raised.
  if (!requested) {
    quickClearRequestTime = previousRequestTime;
    return;
  }
  quickClearLockUIId = UI::ServerWaitWindow::Pop();
  if (pending->answer) OnResponseQuickClear(pending->answer->first, pending->answer->second);
}

bool DragonDungeonWindow::IsAbleQuickClear(int32_t clearLevel, MapDifficulty difficulty) {
  (void)clearLevel;
  (void)difficulty;
  // This test has to come first: it fails without a hero, which is what allows the ticket test
  // below to use Hero() directly.
  if (!HasScore(Record())) {
    UIAlert::Pop(kNoScore);
    return false;
  }
  if (!Hero()->wealth.Enough(TicketType(), quickClearCountValue)) {
    UIAlert::NotEnoughPop(TicketType(), true);
    return false;
  }
  return true;
}

bool DragonDungeonWindow::QuickClearCmd(const DragonMapInfo& map, int32_t clearCount, SaveCallback callback) {
  HeroData* hero = Hero();
  if (hero == nullptr || !HasScore(Record())) return false;
  // The rewards are known before a ticket goes: an empty roll refuses and takes nothing.
  GetPreviewRewardData(previewRewards, clearCount);
  if (previewRewards.empty()) {
    LogUtil::LogError(core::Format("dragon sweep: reward group {0} gave nothing; no ticket taken", map.reward));
    return false;
  }
  NetworkManager* network = NetworkManager::Instance();
  // From here the sweep is committed: tickets are gone and no later step refuses. Any new check
  // that can fail belongs above this line.
  std::vector<LogGoodsData> records{ModeLobby::TakeTickets(*hero, TicketType(), clearCount)};

  // The record is created once and then overwritten, so its address stays the same for a result
  // window that still points at it.
  if (!quickClearResult) quickClearResult.emplace();
  DragonResultData& result = *quickClearResult;
  result.map = &map;
  result.isNewRecord = false;
  result.clearCount = clearCount;
  result.phase = thisWeekBestStep;
  // Copied because the next refresh rolls into previewRewards again, which would change the
  // rewards under an open result window.
  quickClearRewards = previewRewards;
  result.rewards = &quickClearRewards;

  bool addedItemIsNew = false;
  hero->AddRewards(quickClearRewards, addedItemIsNew, true, true, nullptr, nullptr);
  const std::vector<LogGoodsData> rewardRecords = LogExtension::Log_AddRewards(*hero, quickClearRewards);
  // Tickets spent and rewards gained go into one list, so the single game log below covers both
  // sides of the sweep.
  records.insert(records.end(), rewardRecords.begin(), rewardRecords.end());
  // Mission and event progress is updated before the save is requested, so that the request is
  // made with those changes in place. The mission data is marked for saving only when the event
  // reports true.
  if (hero->missionInfo.OnMissionEvent(ZELRA::Data::QuestType::dragon_reward, clearCount))
    network->AddSaveDataType({SaveType::asgmt});
  hero->eventInfo.OnEventPassEvent(ZELRA::Data::MissionPassType::Dragon_dungeon, 0, clearCount);
  const SaveType sheet[] = {SaveType::userSheet};
  network->RequestSaveData(true, std::move(callback), sheet);
  const int64_t now = NetworkManager::ServerTime();
  network->RequestGameLog(LOG_TITLE, records, now, now, ModeLobby::LogSubText(DungeonLogText::SWEEP, map));
  return true;
}

void DragonDungeonWindow::OnCompleteQuickClear() {
  ModeDungeonWindow::OnCompleteQuickClear();
  // The result window receives a pointer into this lobby's own record, so the lobby must live as
  // long as that window reads it.
  if (quickClearResult) CreateWidgetAsync<DragonQuickClearWindow, DragonResultData*>(&*quickClearResult, nullptr);
}
