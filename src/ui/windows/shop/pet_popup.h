#pragma once
// The pet window: the equipped pet, the companion's two stats, the collection bonus of every owned
// pet, the player's pet candy and the stat upgrades with a x1 / x10 / x100 step. Changes are
// batched: the pet part is saved once when the window closes, and the pending game logs go out
// under "펫" then.
//
// The template's parts: "Popup/PetIcon" (PetItemIcon) and "Popup/TempPetIcon" (the placeholder),
// "Popup/TextPetSelect" and "Popup/TextPetChange" (captions), "Popup/StatusBox" with
// "Popup/StatusBox/Text" (companion stats), "Popup/StatusBox2" with "Popup/StatusBox2/Text"
// (collection bonus; each with a ContentSizeFitter), "Popup/Candy/Count" (label), "Popup/Tabs" (its
// children with a Toggle, bound to onTab), "Popup/UpgradeList" (UIPetUpgradeItemScroll) and
// "Popup/Tooltip" (Image, ContentSizeFitter) with "Popup/Tooltip/Text". The template binds the candy
// display to ShowPetCandyCountToolTip, the shop button to OnBtnShop and the close button to
// OnBtnClose; "petChangeEvent" names the pet-change channel's key.
#include <cstdint>
#include <vector>

#include "net/network_request_result.h"
#include "platform/routine.h"
#include "ui/framework/ui_window.h"
#include "ui/windows/shop/pet_upgrade_list_item.h"

namespace platform {
class ContentSizeFitter;
class Image;
class Label;
class SceneNode;
class Toggle;
}  // namespace platform
class GameEventPet;
class PetData;
class PetItemIcon;
class UIPetUpgradeItemScroll;

class PetPopup : public UI::UIWindow {
 public:
  static constexpr const char* ClassName = "PetPopup";
  static constexpr const char* SHOP_OPEN_COMMAND = "shop";
  static constexpr const char* LOG_TITLE = "펫";

  PetPopup() = default;
  // A template copy keeps the channel it names; the state starts afresh.
  PetPopup(const PetPopup& other) : UI::UIWindow(other), petChangeEvent(other.petChangeEvent) {}
  // The component type with its template reader and the operations the template binds.
  static void RegisterType();

  // Opens the window, with its shop over it when openShop; nothing while one is being created or
  // while pets are content-locked (a toast says so).
  static void Show(bool openShop);
  static bool IsLoading() { return isLoading; }
  static bool OpenShowShop() { return openShowShop; }
  static void ResetLoading() {
    isLoading = false;
    openShowShop = false;
  }

  bool Reusable() const override { return true; }
  using UI::UIWindow::Refresh;
  void Refresh() override;
  // The close button and the back key: the closing save when something changed.
  void OnClickClose() override;
  void OnBtnClose() { OnClickClose(); }
  void OnSave(NetworkRequestResult result, const std::string& text);

  void OnBtnShop();
  // The pet shop's return: whether something changed, and the pet equipped then (none).
  void OnPetShopPopup(bool changed, const PetData* selected);
  void OnDirtyUpgradeLevel();
  void onTab(bool isOn);
  // The index of the first toggle that is on, 0 when none is.
  int32_t GetEnableIndex() const;

  void ShowPetCandyCountToolTip();
  void SetTextTooltip();
  void ResetTooltipFrame();
  void HideTooltip();

  void SetSelectedPet(int32_t id);
  void SetSelectedPet(const PetData* data);
  void SetPetStatus();
  void SetPetStatus2();
  void SetCandyCount(int64_t value);
  void RefreshUpgradeList();
  void RefreshListForRatioUpgrade();

  bool NeedSave() const { return needSave; }
  int32_t RatioUpgrade() const { return ratioUpgrade; }
  const std::vector<PetUpgradeListItem::Context>& UpgradeData() const { return listUpgradeData; }
  bool Status2Running() const { return status2Routine.IsRunning(); }

  PetItemIcon* uiPetIcon = nullptr;
  platform::SceneNode* objTempPetIcon = nullptr;
  platform::SceneNode* objTextPetSelect = nullptr;
  platform::SceneNode* objTextPetChange = nullptr;
  platform::SceneNode* objTxtBox = nullptr;
  platform::Label* txtStatus = nullptr;
  platform::SceneNode* objTxtBox2 = nullptr;
  platform::Label* txtStatus2 = nullptr;
  platform::ContentSizeFitter* sizeFitterBox2 = nullptr;
  platform::ContentSizeFitter* sizeFitterStatus2 = nullptr;
  platform::Label* txtCandyCount = nullptr;
  std::vector<platform::Toggle*> listToggle;
  UIPetUpgradeItemScroll* uiUpgradeScroll = nullptr;
  GameEventPet* petChangeEvent = nullptr;
  platform::Label* txtTooltip = nullptr;
  platform::Image* imgFrameTooltip = nullptr;
  platform::ContentSizeFitter* sizeFitterTooltip = nullptr;

 protected:
  void Awake() override;

 private:
  platform::Routine SetPetStatus2Routine();
  platform::Routine ShowTooltipFrameLater();
  platform::Routine HideTooltipLater(float seconds);
  // Opens the pet shop over the window with OnPetShopPopup as its return.
  void OpenPetShop();

  bool needSave = false;
  // The closing save is under way: a second close waits for it.
  bool saving = false;
  int idServerWaitWindow = -1;
  int32_t ratioUpgrade = 1;
  std::vector<PetUpgradeListItem::Context> listUpgradeData;
  platform::RoutineHandle status2Routine;
  platform::RoutineHandle tooltipFrameRoutine;
  platform::RoutineHandle tooltipHideRoutine;

  static inline bool isLoading = false;
  static inline bool openShowShop = false;
};
