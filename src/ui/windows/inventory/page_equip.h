#pragma once
// The base of the equipment action pages: the selected item, the price check against the purse, the
// spend confirmation, and two routines that run over several frames on the page: the action
// routine (apply, pay, save with up to three tries, one game log) and the immediate save of a page
// hidden with unsaved changes.
//
// The template's parts: "objView" (the visible part of the page).
#include <cstdint>
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "core/ordered_dictionary.h"
#include "model/items/goods_type.h"
#include "model/items/item_type.h"
#include "net/log_goods_data.h"
#include "net/network_request_result.h"
#include "platform/component.h"
#include "platform/routine.h"
#include "platform/scene_node.h"
#include "ui/framework/spend_list_info.h"
#include "ui/framework/ui_system_notice_popup.h"

namespace core {
class StringHelper;
}
namespace Item {
class ItemData;
}

class PageEquip : public platform::Component {
 public:
  static constexpr const char* ClassName = "PageEquip";
  static constexpr int TRY_SAVE_MAX_COUNT = 3;

  // Goods to amounts, in the order they are paid.
  using Price = SpendListInfo::Spend;
  using Price32 = core::OrderedDictionary<GoodsType, int32_t>;
  // A page's action: applies the change, writes the log title, appends the sub-text and adds its
  // records; an empty text on success, else the refusal shown to the player.
  using RunEquipAction = std::function<std::string(bool upgradeSuccess, const Price* dicInfoForSpend,
                                                   std::string& logContents, core::StringHelper& sbLogSubContent,
                                                   std::vector<LogGoodsData>& logRecords)>;
  using Callback = std::function<void()>;
  using ConfirmCallback = std::function<void(bool, std::shared_ptr<Price>)>;
  using SaveCallback = std::function<void(NetworkRequestResult, const std::string&)>;
  // Stands in for the inventory save (NetworkManager::RequestSaveDataByInven, ignoring the
  // cooldown) when set, so that tests can answer it; empty in the game.
  using RequestSaveFunction = std::function<void(ItemType itemType, SaveCallback callback)>;
  static inline RequestSaveFunction RequestSave;

  PageEquip() = default;
  PageEquip(const PageEquip& other) : platform::Component(other) {}
  ~PageEquip() override;

  virtual void Refresh(Item::ItemData* itemData, std::optional<bool> upgradeSuccess = std::nullopt);
  virtual void Hide(Callback callback);

  Item::ItemData* GetCurrentItemData() const { return itemDataSelected; }
  // False at the first goods the current hero's purse does not cover, after its not-enough toast.
  bool CheckWeath(const Price* price);
  bool CheckWeath(const Price32& price);
  // (true, the price) on confirmation, (false, none) however else the popup closes.
  void ShowConfirmPopup(std::shared_ptr<Price> price, const std::string& message, ConfirmCallback callback);

  platform::Routine RequestEquipItemAction(bool upgradeSuccess, std::shared_ptr<Price> dicInfoForSpend,
                                           RunEquipAction runAction, Callback callback);
  platform::Routine RequestSaveImmediately(ItemType itemType, bool isRefreshStat, Callback callback);
  void OnResultNoticePopupGoTitle(UISystemNoticePopup::Response response);

  UISystemNoticePopup* NoticePopup() const { return noticePopup.Get(); }

  platform::SceneNode* objView = nullptr;

 protected:
  // Refreshes the hero character's stats after an equipment change and marks combatPower for
  // saving when its combat power moved.
  static void RefreshHeroStats();
  void Awake() override;

  Item::ItemData* itemDataSelected = nullptr;

 private:
  struct SaveResult {
    NetworkRequestResult reqResult = NetworkRequestResult::Wait;
    std::string responseMsg;
  };
  UISystemNoticePopup* GetNoticePopup();
  void SendSave(ItemType itemType, const std::shared_ptr<SaveResult>& result);
  // Waits for the answer, pausing a second and asking again after each Fail_before_request; false
  // when the last try ran out (the fatal notice is shown).
  platform::Routine WaitSave(ItemType itemType, std::shared_ptr<SaveResult> result, std::shared_ptr<bool> saved);
  void ShowFatalNotice(const std::string& responseMsg);

  platform::ObjectRef<UISystemNoticePopup> noticePopup;
  platform::WaitForSeconds reqWaitOneSec{1.0f};
};
