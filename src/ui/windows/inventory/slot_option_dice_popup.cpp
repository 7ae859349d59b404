/*
 * Rolls new options for an equipment slot in exchange for dice and lets the player keep or replace
 * the result. Show loads the popup with a ShowInfo, and Refresh stores it; most later steps need
 * it. A roll lands in the slot's wait data and is drawn in uiAfter, until SaveToBefore turns it
 * into the current data in uiBefore. Rolls, the dice animation and the repeated mode are routines
 * that meet through playAni, oneRoll and runState. The flag playBtnAction blocks dice, save and
 * close from the tap until the action has ended.
 */
#include "ui/windows/inventory/slot_option_dice_popup.h"

#include <memory>
#include <string>
#include <utility>

#include "ui/framework/game_scene.h"
#include "core/game_context.h"
#include "model/player/zelra_statics.h"
#include "core/composite_format.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "model/player/wealth.h"
#include "data/constant_data.h"
#include "data/guide_quest_type.h"
#include "model/items/equip_slot_names.h"
#include "model/player/hero_data.h"
#include "net/contents_type.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "platform/enum_names.h"
#include "platform/scene_node.h"
#include "platform/time.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_common_popup.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/inventory/slot_option_rate_window.h"
#include "ui/windows/inventory/ui_equip_slot_option.h"
#include "ui/windows/inventory/ui_equip_slot_option_in_dice_popup.h"

namespace {

HeroData* CurrentHero() { return GameContext::GetCurrentHeroData(); }

int64_t DiceHeld() {
  HeroData* hero = CurrentHero();
  return hero != nullptr ? hero->wealth.Get(GoodsType::Dice) : 0;
}

template <class T>
void SetShown(T* part, bool shown) {
  UI::SetPartActive(part, shown);
}
void SetShown(platform::SceneNode* node, bool shown) {
  if (node != nullptr) node->SetActive(shown);
}

// If no popup can be created the callback still gets false, so a caller waiting for the answer can
// release its state.
void Confirm(const char* messageKey, std::function<void(bool)> callback) {
  StringManager* texts = StringManager::Instance();
  UICommonPopup* popup = UI::UIManager::Instance()->CreateWindow<UICommonPopup>();
  if (popup == nullptr) {
    callback(false);
    return;
  }
  popup->Open("", texts->GetText(messageKey), texts->GetText("cancel"), texts->GetText("confirm2"),
              [callback = std::move(callback)](UICommonPopup::Response response) {
                callback(response == UICommonPopup::Response::Ok);
              });
}

}  // namespace

// True means only that loading has begun. On false the callback is dropped without being called,
// so the caller must not wait for it.
bool SlotOptionDicePopup::Show(int32_t indexPreset, EquipSlot equipSlot, std::function<void(bool)> callback) {
  if (isLoading) return false;
  if (NetworkManager::ContentLock(ContentsType::SlotOption)) {
    UIAlert::Pop("content_lock_txt");
    return false;
  }
  GameScene* scene = GameContext::CurrentGameScene();
  if (scene == nullptr) return false;
  // Blocks a second Show until the asynchronous creation reports back, so quick taps do not load
  // two popups.
  isLoading = true;
  ShowInfo info{indexPreset, equipSlot, std::move(callback)};
  scene->CreateWidgetAsync<SlotOptionDicePopup, ShowInfo>(std::move(info),
                                                          [](SlotOptionDicePopup*) { isLoading = false; });
  return true;
}

void SlotOptionDicePopup::Awake() {
  using UI::FindPart;
  UI::UIWindow::Awake();
  objBtnClose = FindPart<platform::Button>(node(), "objBtnClose");
  objBtnInfo = FindPart<platform::Button>(node(), "objBtnInfo");
  objBtnDice = FindPart<platform::Button>(node(), "objBtnDice");
  objBtnSave = FindPart<platform::Button>(node(), "objBtnSave");
  objBtnStop = FindPart<platform::Button>(node(), "objBtnStop");
  imgIcon = FindPart<platform::Image>(node(), "imgIcon");
  txtTitle = FindPart<platform::Label>(node(), "txtTitle");
  txtDicePrice = FindPart<platform::Label>(node(), "txtDicePrice");
  txtNotiNewHighOption = FindPart<platform::Label>(node(), "txtNotiNewHighOption");
  uiBefore = FindPart<UiEquipSlotOptionInDicePopup>(node(), "uiBefore");
  uiAfter = FindPart<UiEquipSlotOptionInDicePopup>(node(), "uiAfter");
  objTxtNotChanged = UI::FindNode(node(), "objTxtNotChanged");
  aniDice = FindPart<platform::Animator>(node(), "aniDice");
  aniResult1 = FindPart<platform::Animator>(node(), "aniResult1");
  aniResult2 = FindPart<platform::Animator>(node(), "aniResult2");
  if (platform::SceneNode* filters = UI::FindNode(node(), "listToggleFilter")) {
    for (size_t i = 0; i < filters->childCount(); ++i)
      if (auto* toggle = filters->GetChild(i)->GetComponent<platform::Toggle>()) listToggleFilter.push_back(toggle);
  }
  const platform::ObjectRef<SlotOptionDicePopup> self(this);
  // The order of the children decides their meaning: the first toggle is the S filter and the
  // second the SS filter. Further toggles are locked and unlocked with them but get no handler.
  for (size_t i = 0; i < listToggleFilter.size() && i < 2; ++i) {
    listToggleFilter[i]->onValueChanged().AddListener([self, i](bool isOn) {
      SlotOptionDicePopup* popup = self.Get();
      if (popup == nullptr) return;
      if (i == 0)
        popup->OnToogleFilterS(isOn);
      else
        popup->OnToogleFilterSS(isOn);
    });
  }
  diceCounter.Bind(this, [self](const WealthChangeData& change) {
    if (SlotOptionDicePopup* popup = self.Get()) popup->UpdateUiWealthExpansion(change);
  });
  HideAnimator(aniDice);
  HideAnimator(aniResult1);
  HideAnimator(aniResult2);
}

// Looks the data up on each call, and gives null without a hero or before Refresh has stored a
// ShowInfo.
HeroSlotOptionPresetEquipClassificationData* SlotOptionDicePopup::SlotData() const {
  HeroData* hero = CurrentHero();
  if (hero == nullptr || !showInfo) return nullptr;
  return hero->slotOptionInfo.GetPresetData(showInfo->indexPreset, showInfo->equipSlot);
}

void SlotOptionDicePopup::ShowIdleButtons() {
  SetShown(objBtnDice, true);
  SetShown(objBtnSave, true);
  SetShown(objBtnStop, false);
}

void SlotOptionDicePopup::SetNotice(bool shown) { SetShown(txtNotiNewHighOption, shown); }

void SlotOptionDicePopup::Refresh(const std::any& uiData) {
  UI::UIWindow::Refresh(uiData);
  SetNotice(false);
  SetUiEnteractableForPlayRandomDice(true);
  ShowIdleButtons();
  playBtnAction = false;
  const ShowInfo* info = std::any_cast<ShowInfo>(&uiData);
  if (info == nullptr) {
    LogUtil::LogError("data error");
    return;
  }
  showInfo = *info;
  // The starting values for the log must be taken before the first roll changes the dice and the
  // wait data.
  SetPrevInfo();
  SetUi(true);
}

// With afterActive false the new result is filled in but stays hidden, so that a roll does not
// reveal it before playDiceAni shows uiAfter at its end.
void SlotOptionDicePopup::SetUi(bool afterActive) {
  if (!showInfo) return;
  StringManager* texts = StringManager::Instance();
  const EquipSlot slot = showInfo->equipSlot;
  std::string slotName;
  if (slot == EquipSlot::Accessory1)
    slotName = texts->GetText(EQUIP_SLOT_NAME_ACCESSORY_1);
  else if (slot == EquipSlot::Accessory2)
    slotName = texts->GetText(EQUIP_SLOT_NAME_ACCESSORY_2);
  else
    slotName = ZELRA::ZELRAStatics::ToTextName(slot);
  if (txtTitle != nullptr) txtTitle->SetText(texts->GetText("slot_exchange_name", false, {slotName}));
  UiEquipSlotOption::SetSlotIcon(imgIcon, slot);
  if (txtDicePrice != nullptr) txtDicePrice->SetText(core::Format("{0:#,0}", ConstantDataTable::SlotOptionRandomPrice()));
  diceCounter.ShowCount(DiceHeld());

  const HeroSlotOptionPresetEquipClassificationData* data = SlotData();
  static const std::vector<HeroSlotOptionPresetItemData> kNone;
  if (uiBefore != nullptr) uiBefore->Refresh(data != nullptr ? data->current : kNone, false);
  if (data != nullptr && data->HaveWaitData()) {
    SetShown(objTxtNotChanged, false);
    SetShown(uiAfter, afterActive);
    if (uiAfter != nullptr) uiAfter->Refresh(data->wait, true);
  } else {
    SetShown(objTxtNotChanged, true);
    SetShown(uiAfter, false);
  }
}

void SlotOptionDicePopup::SetUiEnteractableForPlayRandomDice(bool enable) {
  SetShown(objBtnInfo, enable);
  SetShown(objBtnClose, enable);
  for (platform::Toggle* toggle : listToggleFilter) toggle->SetInteractable(enable);
}

bool SlotOptionDicePopup::checkHighOption(const Results* results) {
  if (results == nullptr) return false;
  // Above 4 is the same bar as checkGradeForListResult with 5: grades 2, 5, 3 pass and 4, 4, 4 do
  // not.
  for (const HeroSlotOptionRandomResult& line : *results)
    if (line.grade > 4) return true;
  return false;
}

bool SlotOptionDicePopup::checkGradeForListResult(const Results* results, int32_t checkGrade) {
  if (results == nullptr) return false;
  for (const HeroSlotOptionRandomResult& line : *results)
    if (line.grade >= checkGrade) return true;
  return false;
}

// Starts a roll, asking first when a high result is still waiting. The flag set here is released
// by whichever path ends the action: a refusal, the end of the single roll or the end of the
// repeated rolls.
void SlotOptionDicePopup::OnBtnDice() {
  if (playBtnAction) return;
  if (NetworkManager::ContentLock(ContentsType::SlotOption)) {
    UIAlert::Pop("content_lock_txt");
    return;
  }
  playBtnAction = true;
  const HeroSlotOptionPresetEquipClassificationData* data = SlotData();
  bool pendingHigh = false;
  // One waiting line above grade 4 is enough to ask: grades 1, 5, 2 open the warning, while 4, 4,
  // 3 roll at once.
  if (data != nullptr && data->HaveWaitData())
    for (const HeroSlotOptionPresetItemData& line : data->wait) pendingHigh = pendingHigh || line.grade > 4;
  if (!pendingHigh) {
    PlayRandomDice();
    return;
  }
  ShowWarningPlayRandom(OnConfirmed(&SlotOptionDicePopup::PlayRandomDice));
}

// Wraps an action as the answer to a confirmation. On a refusal it releases playBtnAction itself;
// on Ok that duty passes to the action.
std::function<void(bool)> SlotOptionDicePopup::OnConfirmed(void (SlotOptionDicePopup::*action)()) {
  const platform::ObjectRef<SlotOptionDicePopup> self(this);
  return [self, action](bool ok) {
    SlotOptionDicePopup* popup = self.Get();
    if (popup == nullptr) return;
    if (ok) {
      (popup->*action)();
      return;
    }
    UIAlert::Pop("msg_cancel");
    popup->playBtnAction = false;
  };
}

void SlotOptionDicePopup::ShowWarningPlayRandom(std::function<void(bool)> callback) {
  Confirm("slot_exchange_change", std::move(callback));
}

void SlotOptionDicePopup::ShowWarningSave(std::function<void(bool)> callback) {
  Confirm("slot_exchange_apply", std::move(callback));
}

void SlotOptionDicePopup::PlayRandomDice() {
  SetNotice(false);
  SetShown(objBtnDice, false);
  SetShown(objBtnSave, false);
  SetShown(objBtnStop, false);
  // Either filter turns the tap into repeated rolls, the only case in which the stop button
  // appears.
  if (continuousS || continuousSS) {
    SetShown(objBtnStop, true);
    continuousRun = StartRoutine(RunContinuousRandomDice());
    return;
  }
  SetUiEnteractableForPlayRandomDice(false);
  const platform::ObjectRef<SlotOptionDicePopup> self(this);
  // The callback runs when the roll has failed or its animation has finished, so the buttons do
  // not return while the dice are still shown.
  oneRoll = StartRoutine(RunPlayRandomDice([self](bool, const Results& results) {
    SlotOptionDicePopup* popup = self.Get();
    if (popup == nullptr) return;
    popup->playBtnAction = false;
    popup->ShowIdleButtons();
    popup->SetUiEnteractableForPlayRandomDice(true);
    popup->SetNotice(checkHighOption(&results));
  }));
}

// Makes one roll: checks the price, draws the result, starts the animation, pays, and saves if the
// slot asks for it. The callback is called here only on failure; on success it moves into
// playDiceAni, which calls it after the result is shown.
platform::Routine SlotOptionDicePopup::RunPlayRandomDice(RollCallback callback) {
  static const Results kNone;
  HeroData* hero = CurrentHero();
  const int32_t price = ConstantDataTable::SlotOptionRandomPrice();
  if (hero == nullptr || !showInfo || !hero->wealth.Enough(GoodsType::Dice, price)) {
    UIAlert::NotEnoughPop(GoodsType::Dice, true);
    callback(false, kNone);
    oneRoll = {};
    co_return;
  }
  const int32_t preset = showInfo->indexPreset;
  const EquipSlot slot = showInfo->equipSlot;
  const Results* rolled = hero->slotOptionInfo.PlayRandom(preset, slot, nullptr);
  // Payment comes further down, so a roll without a result costs no dice.
  if (rolled == nullptr) {
    callback(false, kNone);
    oneRoll = {};
    co_return;
  }
  // A copy, so the animation and the log do not depend on what the hero's data hold later.
  const Results results = *rolled;
  diceAni = StartRoutine(playDiceAni(results, std::move(callback)));

  NetworkManager* net = NetworkManager::Instance();
  net->AddSaveDataType({SaveType::eqSlot});
  const int64_t remain = hero->wealth.Consume(GoodsType::Dice, price);
  net->AddSaveDataType({UserSheetType::dice});
  UI::UIManager::SendWealthChangeEvent(GoodsType::Dice, -price, remain);
  if (hero->guideQuestInfo.OnGuideQuestEvent(ZELRA::Data::GuideQuestType::Slot_Play_Random, 0, 1))
    net->AddSaveDataType({SaveType::guideQuest});
  // Only the latest roll's records are kept, but the starting values move on only in SendAfterLog.
  // After two unsent rolls at 10 dice from 100, the dice record reads 100, -20, 80.
  afterLogRecords.clear();
  SetAfterLog(results, afterLogRecords);

  // Without a save the roll ends here. The eqSlot mark set above remains, and OnClickClose looks
  // for it to save before closing.
  if (!hero->slotOptionInfo.NeedToSave(preset, slot)) {
    SetUi(false);
    playAni = false;
    oneRoll = {};
    co_return;
  }
  // Shared with the request's callback, so the flag stays valid for whichever of the two lives
  // longer.
  auto answered = std::make_shared<bool>(false);
  const platform::ObjectRef<SlotOptionDicePopup> self(this);
  net->RequestSaveData(
      true,
      [self, answered](NetworkRequestResult, const std::string&) {
        *answered = true;
        SlotOptionDicePopup* popup = self.Get();
        if (popup == nullptr) return;
        if (!popup->afterLogRecords.empty()) popup->SendAfterLog(NetworkManager::ServerTime());
        popup->SetUi(false);
        popup->playAni = false;
        popup->oneRoll = {};
      },
      {});
  hero->slotOptionInfo.SendSlotOptionRandomPresetList(preset, slot);
  while (!*answered) co_await platform::NextFrame{};
}

void SlotOptionDicePopup::ShowAnimator(platform::Animator* animator, const char* clip) {
  if (animator == nullptr) return;
  animator->node()->SetActive(true);
  animator->Play(clip);
}

void SlotOptionDicePopup::HideAnimator(platform::Animator* animator) {
  if (animator == nullptr) return;
  animator->node()->SetActive(false);
}

// Shakes the dice, plays an effect for a high grade, reveals uiAfter and reports success. The
// results are taken by value, since a reference could dangle once the routine is suspended.
platform::Routine SlotOptionDicePopup::playDiceAni(Results results, RollCallback callback) {
  float elapsed = 0.0f;
  playAni = true;
  ShowAnimator(aniDice, "DiceAnimation");
  SetShown(uiAfter, false);
  const auto step = [this](float dt) {
    for (platform::Animator* animator : {aniDice, aniResult1, aniResult2})
      if (animator != nullptr && animator->node()->activeSelf()) animator->Step(dt);
  };
  // The dice shake until the roll is settled and also for at least SlotOptionAniTime, as elapsed
  // runs on through both loops. If that time were 1 second, a save answered after 0.4 would still
  // shake for 1, and one answered after 3 would shake for 3.
  while (playAni) {
    co_await platform::NextFrame{};
    elapsed += platform::Time::deltaTime();
    step(platform::Time::deltaTime());
  }
  while (elapsed < ConstantDataTable::SlotOptionAniTime()) {
    co_await platform::NextFrame{};
    elapsed += platform::Time::deltaTime();
    step(platform::Time::deltaTime());
  }
  HideAnimator(aniDice);
  co_await platform::NextFrame{};
  // Grade 6 must be tested first, because it passes the test for 5 as well. Grades 5, 6, 1 play
  // the first effect, 5, 3, 1 the second, and 4, 3, 1 none.
  if (checkGradeForListResult(&results, 6))
    ShowAnimator(aniResult1, "Result1Animation");
  else if (checkGradeForListResult(&results, 5))
    ShowAnimator(aniResult2, "Result2Animation");
  co_await platform::WaitForSeconds{RESULT_WAIT_SECONDS};
  step(RESULT_WAIT_SECONDS);
  SetShown(uiAfter, true);
  co_await platform::NextFrame{};
  HideAnimator(aniResult1);
  HideAnimator(aniResult2);
  // The handle is cleared before the callback, so it no longer stands for this finished routine
  // when the next step begins.
  diceAni = {};
  callback(true, results);
}

// Repeats single rolls until a filter is met, a roll fails or a stop is requested. The filters are
// locked meanwhile, so their flags hold for the whole run.
platform::Routine SlotOptionDicePopup::RunContinuousRandomDice() {
  SetUiEnteractableForPlayRandomDice(false);
  forceStop = false;
  runResults.reset();
  runState = NetworkRequestResult::None;
  const platform::ObjectRef<SlotOptionDicePopup> self(this);
  while (continuousS || continuousSS) {
    // Set before the roll starts, because its callback replaces it. The loop waits both for
    // oneRoll to end and for this state to change, as the saving and the animation may finish in
    // either order.
    runState = NetworkRequestResult::Wait;
    oneRoll = StartRoutine(RunPlayRandomDice([self](bool ok, const Results& results) {
      SlotOptionDicePopup* popup = self.Get();
      if (popup == nullptr) return;
      popup->runResults = results;
      popup->runState = ok ? NetworkRequestResult::Success : NetworkRequestResult::Fail;
    }));
    while (oneRoll.IsRunning()) co_await platform::NextFrame{};
    while (runState == NetworkRequestResult::Wait) co_await platform::NextFrame{};
    const Results* last = runResults ? &*runResults : nullptr;
    // The S filter stops at grade 5 or above and the SS filter at 6. With both on, the lower bar
    // decides: a 5 ends the run.
    if (runState == NetworkRequestResult::Fail || (continuousS && checkGradeForListResult(last, 5)) ||
        (continuousSS && checkGradeForListResult(last, 6)) || forceStop)
      break;
  }
  playBtnAction = false;
  ShowIdleButtons();
  SetUiEnteractableForPlayRandomDice(true);
  continuousRun = {};
  // The results of the last roll decide the notice; a run that stored none shows nothing.
  SetNotice(checkHighOption(runResults ? &*runResults : nullptr));
}

// Only raises a flag that the loop reads after each roll, so the roll in progress is still
// completed and shown. The button disappears at once to show that the tap was taken.
void SlotOptionDicePopup::OnBtnStop() {
  forceStop = true;
  SetShown(objBtnStop, false);
}

void SlotOptionDicePopup::OnBtnConfirm() {
  if (playBtnAction) return;
  if (NetworkManager::ContentLock(ContentsType::SlotOption)) {
    UIAlert::Pop("content_lock_txt");
    return;
  }
  playBtnAction = true;
  const HeroSlotOptionPresetEquipClassificationData* data = SlotData();
  // Without waiting data there is nothing to apply, and the flag must be released here because no
  // confirmation follows.
  if (data == nullptr || !data->HaveWaitData()) {
    UIAlert::Pop("slot_exchange_not");
    playBtnAction = false;
    return;
  }
  ShowWarningSave(OnConfirmed(&SlotOptionDicePopup::SaveToBefore));
}

void SlotOptionDicePopup::SaveToBefore() {
  HeroData* hero = CurrentHero();
  // Shared, because the log is sent from a callback that runs after this method may have returned.
  auto records = std::make_shared<std::vector<LogGoodsData>>();
  if (hero == nullptr || !showInfo ||
      !hero->slotOptionInfo.SetCurrentFromWait(showInfo->indexPreset, showInfo->equipSlot, records.get())) {
    // No callback follows a failed save, so the buttons are released here.
    playBtnAction = false;
    return;
  }
  SetNotice(false);
  NetworkManager* net = NetworkManager::Instance();
  net->AddSaveDataType({SaveType::eqSlot});
  const platform::ObjectRef<SlotOptionDicePopup> self(this);
  const int32_t preset = showInfo->indexPreset;
  const EquipSlot slot = showInfo->equipSlot;
  net->ApplyToHeroStatData(
      [self, records, preset, slot] {
        const int64_t time = NetworkManager::ServerTime();
        SlotOptionDicePopup* popup = self.Get();
        // The roll's records go out ahead of the save's, under the same time, so the log keeps the
        // order of events. The save is logged even if the popup is gone by then.
        if (popup != nullptr && !popup->afterLogRecords.empty()) popup->SendAfterLog(time);
        NetworkManager::Instance()->RequestGameLog(GAME_LOG_TITLE, *records, time, time,
                                                   core::Format("옵션 저장 {0}-{1}", preset, platform::EnumToString(slot)));
        if (popup == nullptr) return;
        popup->playBtnAction = false;
        popup->SetUi(true);
        // Remembered until OnClose, which tells the opener whether the current options were
        // changed.
        popup->updateBefore = true;
      },
      true);
}

void SlotOptionDicePopup::OnBtnInfo() {
  if (SlotOptionRateWindow* rates = rateInfoPopup.Get(); rates != nullptr && rates->IsActive()) return;
  const platform::ObjectRef<SlotOptionDicePopup> self(this);
  CreateWidgetAsync<SlotOptionRateWindow>([self](SlotOptionRateWindow* window) {
    if (SlotOptionDicePopup* popup = self.Get()) popup->rateInfoPopup = platform::ObjectRef<SlotOptionRateWindow>(window);
  });
}

// Closing is refused while an action runs. If slot data are still marked as changed, they are
// saved first and the window closes from the answer.
void SlotOptionDicePopup::OnClickClose() {
  if (playBtnAction) return;
  NetworkManager* net = NetworkManager::Instance();
  if (!net->HasChangeData(SaveType::eqSlot)) {
    UI::UIWindow::OnClickClose();
    return;
  }
  const platform::ObjectRef<SlotOptionDicePopup> self(this);
  net->RequestSaveData(
      true,
      [self](NetworkRequestResult, const std::string&) {
        SlotOptionDicePopup* popup = self.Get();
        if (popup == nullptr) return;
        if (!popup->afterLogRecords.empty()) popup->SendAfterLog(NetworkManager::ServerTime());
        // Calls the base version directly; this class's own would begin the check for unsaved data
        // again.
        popup->UI::UIWindow::OnClickClose();
      },
      {});
}

// Sends the pending records, then empties them and takes new starting values, so the next log
// begins where this one ended.
void SlotOptionDicePopup::SendAfterLog(int64_t time) {
  if (!showInfo) return;
  const std::vector<LogGoodsData> records = afterLogRecords;
  NetworkManager::Instance()->RequestGameLog(
      GAME_LOG_TITLE, records, time, time,
      core::Format("옵션 변경 {0}-{1}", showInfo->indexPreset, platform::EnumToString(showInfo->equipSlot)));
  afterLogRecords.clear();
  SetPrevInfo();
}

// Writes three records for each waiting line (grade, stat and value), each as before, rolled and
// now, then one for the dice and one for the random index. Three lines therefore give 11 records.
void SlotOptionDicePopup::SetAfterLog(const Results& results, std::vector<LogGoodsData>& records) {
  const HeroSlotOptionPresetEquipClassificationData* data = SlotData();
  if (data == nullptr) return;
  static const HeroSlotOptionPresetItemData kEmpty;
  static const HeroSlotOptionRandomResult kNoResult;
  for (size_t i = 0; i < data->wait.size(); ++i) {
    // The earlier list may be shorter, for example empty before the first roll, and an empty line
    // then stands in for the missing one.
    const HeroSlotOptionPresetItemData& prev = i < prevAfter.size() ? prevAfter[i] : kEmpty;
    const HeroSlotOptionRandomResult& result = i < results.size() ? results[i] : kNoResult;
    const HeroSlotOptionPresetItemData& now = data->wait[i];
    records.emplace_back(core::Format("After {0} - 등급", i), prev.grade, result.grade, now.grade);
    records.emplace_back(core::Format("After {0} - 속성", i), static_cast<int64_t>(prev.stat),
                         static_cast<int64_t>(result.stat), static_cast<int64_t>(now.stat));
    records.emplace_back(core::Format("After {0} - 값", i), prev.value, result.statValue, now.value);
  }
  const int64_t dice = DiceHeld();
  // The change is worked out from the two counts, so dice gained since the last log are part of it
  // too.
  records.emplace_back("슬롯 변환석", prevDiceCount, dice - prevDiceCount, dice);
  records.emplace_back("Random Index", prevIndexRandList, data->indexRandomList - prevIndexRandList,
                       data->indexRandomList);
}

void SlotOptionDicePopup::SetPrevInfo() {
  prevDiceCount = DiceHeld();
  const HeroSlotOptionPresetEquipClassificationData* data = SlotData();
  prevIndexRandList = data != nullptr ? data->indexRandomList : 0;
  prevAfter = data != nullptr ? data->wait : std::vector<HeroSlotOptionPresetItemData>{};
}

// Stops the animation, the repeated run and the single roll together, since each is a routine of
// its own and stopping one would leave the others going.
void SlotOptionDicePopup::StopRolling() {
  StopRoutine(diceAni);
  StopRoutine(continuousRun);
  StopRoutine(oneRoll);
  diceAni = {};
  continuousRun = {};
  oneRoll = {};
  if (aniDice != nullptr && aniDice->node()->activeSelf()) HideAnimator(aniDice);
}

void SlotOptionDicePopup::OnClose() {
  UI::UIWindow::OnClose();
  // Moved out before showInfo is reset, which would destroy it. It is called last, when the
  // rolling has stopped, and a second OnClose finds no callback to call.
  std::function<void(bool)> callback = showInfo ? std::move(showInfo->callback) : nullptr;
  showInfo.reset();
  StopRolling();
  if (callback) callback(updateBefore);
}

// Drops the callback without calling it: only OnClose answers the opener.
void SlotOptionDicePopup::OnDestroy() {
  showInfo.reset();
  StopRolling();
  UI::UIWindow::OnDestroy();
}
