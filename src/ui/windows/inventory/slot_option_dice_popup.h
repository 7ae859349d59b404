#pragma once
// The dice popup: re-rolls the two lines of one slot of one preset, once or repeatedly until an S
// or SS line comes up, animates each roll, saves the pending lines into the current ones and
// reports the rolls and saves in game logs. Rolls that were not logged yet go out in one
// option-change log at the next save, at close, or when a roll had to save at once.
//
// The template's parts: "objBtnClose", "objBtnInfo", "objBtnDice", "objBtnSave", "objBtnStop"
// (buttons), "imgIcon" (image), "txtTitle", "txtDicePrice", "txtNotiNewHighOption" (labels),
// "listToggleFilter" (its children's toggles: S, then SS), "uiBefore" and "uiAfter"
// (UiEquipSlotOptionInDicePopup), "objTxtNotChanged" (object), "aniDice", "aniResult1" and
// "aniResult2" (animators) and the dice counter's parts (SlotOptionDiceCounter).
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "model/items/equip_slot.h"
#include "model/player/hero_slot_option_data.h"
#include "net/log_goods_data.h"
#include "net/network_request_result.h"
#include "platform/animation/animator.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"
#include "ui/framework/ui_window.h"
#include "ui/windows/inventory/slot_option_dice_counter.h"

class SlotOptionRateWindow;
class UiEquipSlotOptionInDicePopup;

class SlotOptionDicePopup : public UI::UIWindow {
 public:
  static constexpr const char* ClassName = "SlotOptionDicePopup";
  static constexpr const char* EQUIP_SLOT_NAME_ACCESSORY_1 = "accessory1";
  static constexpr const char* EQUIP_SLOT_NAME_ACCESSORY_2 = "accessory2";
  static constexpr const char* GAME_LOG_TITLE = "슬롯 옵션";
  static constexpr float RESULT_WAIT_SECONDS = 0.1f;

  using Results = std::vector<HeroSlotOptionRandomResult>;
  using RollCallback = std::function<void(bool, const Results&)>;

  class ShowInfo {
   public:
    int32_t indexPreset = 0;
    EquipSlot equipSlot = EquipSlot::None;
    std::function<void(bool)> callback;
  };

  SlotOptionDicePopup() = default;
  // A copy is a new popup: it keeps nothing of the original's parts or state.
  SlotOptionDicePopup(const SlotOptionDicePopup& other) : UI::UIWindow(other) {}

  // False while a popup is being opened, or under the content lock (with its toast).
  static bool Show(int32_t indexPreset, EquipSlot equipSlot, std::function<void(bool)> callback);
  static bool IsLoading() { return isLoading; }

  bool Reusable() const override { return true; }
  void Refresh(const std::any& uiData) override;
  using UI::UIWindow::Refresh;
  void OnClose() override;
  void OnClickClose() override;

  void OnBtnDice();
  void OnBtnConfirm();
  void OnBtnStop();
  void OnBtnInfo();
  void OnToogleFilterS(bool isOn) { continuousS = isOn; }
  void OnToogleFilterSS(bool isOn) { continuousSS = isOn; }
  void UpdateUiWealthExpansion(const WealthChangeData& change) { diceCounter.UpdateUiWealthExpansion(change); }
  void ShowDiceCountToolTip() { diceCounter.ShowDiceCountToolTip(); }
  void HideTooltip() { diceCounter.HideTooltip(); }
  void SetTextTooltip() { diceCounter.SetTextTooltip(); }
  void ResetTooltipFrame() { diceCounter.ResetTooltipFrame(); }

  void SetUi(bool afterActive);
  void SetUiEnteractableForPlayRandomDice(bool enable);
  static bool checkHighOption(const Results* results);
  static bool checkGradeForListResult(const Results* results, int32_t checkGrade);
  void PlayRandomDice();
  platform::Routine RunPlayRandomDice(RollCallback callback);
  platform::Routine RunContinuousRandomDice();
  platform::Routine playDiceAni(Results results, RollCallback callback);
  void SetAfterLog(const Results& results, std::vector<LogGoodsData>& records);
  void SetPrevInfo();
  void SaveToBefore();
  void ShowWarningPlayRandom(std::function<void(bool)> callback);
  void ShowWarningSave(std::function<void(bool)> callback);

  const std::optional<ShowInfo>& Info() const { return showInfo; }
  bool PlayBtnAction() const { return playBtnAction; }
  bool IsRolling() const { return oneRoll.IsRunning() || continuousRun.IsRunning() || diceAni.IsRunning(); }
  const std::vector<LogGoodsData>& AfterLogRecords() const { return afterLogRecords; }
  SlotOptionRateWindow* RateInfoPopup() const { return rateInfoPopup.Get(); }

  platform::Button* objBtnClose = nullptr;
  platform::Button* objBtnInfo = nullptr;
  platform::Image* imgIcon = nullptr;
  platform::Label* txtTitle = nullptr;
  std::vector<platform::Toggle*> listToggleFilter;
  UiEquipSlotOptionInDicePopup* uiBefore = nullptr;
  UiEquipSlotOptionInDicePopup* uiAfter = nullptr;
  platform::SceneNode* objTxtNotChanged = nullptr;
  platform::Animator* aniDice = nullptr;
  platform::Animator* aniResult1 = nullptr;
  platform::Animator* aniResult2 = nullptr;
  platform::Label* txtDicePrice = nullptr;
  platform::Label* txtNotiNewHighOption = nullptr;
  platform::Button* objBtnDice = nullptr;
  platform::Button* objBtnSave = nullptr;
  platform::Button* objBtnStop = nullptr;
  SlotOptionDiceCounter diceCounter;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // A confirmation's answer: the action on OK; otherwise the cancel toast, and the buttons are free.
  std::function<void(bool)> OnConfirmed(void (SlotOptionDicePopup::*action)());
  static inline bool isLoading = false;

  HeroSlotOptionPresetEquipClassificationData* SlotData() const;
  // The option-change log of the unlogged rolls at that time; the records are cleared and a new
  // snapshot taken.
  void SendAfterLog(int64_t time);
  void ShowIdleButtons();
  void SetNotice(bool shown);
  void StopRolling();
  static void ShowAnimator(platform::Animator* animator, const char* clip);
  static void HideAnimator(platform::Animator* animator);

  std::optional<ShowInfo> showInfo;
  bool playBtnAction = false;
  platform::ObjectRef<SlotOptionRateWindow> rateInfoPopup;
  bool continuousS = false;
  bool continuousSS = false;
  bool forceStop = false;
  platform::RoutineHandle oneRoll;
  platform::RoutineHandle continuousRun;
  platform::RoutineHandle diceAni;
  bool updateBefore = false;
  std::vector<LogGoodsData> afterLogRecords;
  int64_t prevDiceCount = 0;
  int32_t prevIndexRandList = 0;
  std::vector<HeroSlotOptionPresetItemData> prevAfter;
  bool playAni = false;
  // The continuous run's view of the roll in progress.
  NetworkRequestResult runState = NetworkRequestResult::None;
  std::optional<Results> runResults;
};
