/*
 * Carries an equipment action from price check to saved result for the pages built on it.
 * RequestEquipItemAction runs the page's action, takes the price from the hero's purse, saves and
 * then sends the game log; a refusal from the action ends it before anything is paid. Both
 * routines share SendSave and WaitSave, which pass the answer through a shared SaveResult that is
 * polled frame by frame. When the tries run out, the fatal notice leads back to the title. The
 * wait window opened at the start of a routine is closed on each way out.
 */
#include "ui/windows/inventory/page_equip.h"

#include <utility>

#include "core/game_context.h"
#include "model/player/zelra_statics.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/hero.h"
#include "core/string_helper.h"
#include "core/string_manager.h"
#include "model/items/item_data.h"
#include "model/items/item_table.h"
#include "model/player/hero_data.h"
#include "model/stats/character_runtime_stat.h"
#include "net/log_define.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "ui/framework/server_wait_window.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_consume_confirm_popup.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"

namespace {

// Empties the caller's variable before the call, so code reached from the callback can't run it a
// second time. The explicit null is needed because a moved-from std::function is left in an
// unspecified state.
void CallOnce(PageEquip::Callback& callback) {
  if (!callback) return;
  PageEquip::Callback call = std::move(callback);
  callback = nullptr;
  call();
}

}  // namespace

PageEquip::~PageEquip() = default;

void PageEquip::Awake() { objView = UI::FindNode(node(), "objView"); }

void PageEquip::Refresh(Item::ItemData* itemData, std::optional<bool> upgradeSuccess) {
  (void)upgradeSuccess;
  itemDataSelected = itemData;
  if (objView != nullptr) objView->SetActive(true);
}

// The callback runs after the selection is cleared but before the view is switched off, so it sees
// GetCurrentItemData() as null and objView still in its old state.
void PageEquip::Hide(Callback callback) {
  itemDataSelected = nullptr;
  if (callback) callback();
  if (objView != nullptr) objView->SetActive(false);
}

// A null or empty price counts as free and passes even without a hero; any other price fails
// without one. The loop stops at the first shortage, so a price short in two goods raises one
// alert, not two.
bool PageEquip::CheckWeath(const Price* price) {
  if (price == nullptr || price->empty()) return true;
  const HeroData* hero = GameContext::GetCurrentHeroData();
  for (const auto& [goods, amount] : *price) {
    if (hero != nullptr && hero->wealth.Enough(goods, amount)) continue;
    UIAlert::NotEnoughPop(goods, false);
    return false;
  }
  return true;
}

// Widens the amounts and reuses the check above, keeping the order of the goods and with it which
// shortage is reported first.
bool PageEquip::CheckWeath(const Price32& price) {
  Price wide;
  for (const auto& [goods, amount] : price) wide.try_emplace(goods, amount);
  return CheckWeath(&wide);
}

// The popup's answer is normalised here: a callback that gets false also gets a null price, so it
// must not read the price before testing the flag.
void PageEquip::ShowConfirmPopup(std::shared_ptr<Price> price, const std::string& message, ConfirmCallback callback) {
  UIConsumeConfirmPopup::Show(SpendListInfo(message, std::move(price)),
                              [callback = std::move(callback)](bool confirmed, std::shared_ptr<Price> spend) {
                                if (!callback) return;
                                if (confirmed)
                                  callback(true, std::move(spend));
                                else
                                  callback(false, nullptr);
                              });
}

// Reuses the notice while it is alive and otherwise creates one under the System root. Null when
// there is no UIManager, so callers must test the result.
UISystemNoticePopup* PageEquip::GetNoticePopup() {
  if (UISystemNoticePopup* popup = noticePopup.Get()) return popup;
  if (!UI::UIManager::HasInstance()) return nullptr;
  UISystemNoticePopup* popup =
      UISystemNoticePopup::Show(UI::UIManager::Instance()->GetUIRoot(UI::UIWidget::AttachRootType::System));
  noticePopup = platform::ObjectRef<UISystemNoticePopup>(popup);
  return popup;
}

void PageEquip::SendSave(ItemType itemType, const std::shared_ptr<SaveResult>& result) {
  // Holds the result by shared_ptr, so an answer that arrives after the routine has ended still
  // writes to live memory.
  SaveCallback answer = [result](NetworkRequestResult reqResult, const std::string& responseMsg) {
    result->reqResult = reqResult;
    result->responseMsg = responseMsg;
  };
  if (RequestSave) {
    RequestSave(itemType, std::move(answer));
    return;
  }
  if (!NetworkManager::HasInstance()) {
    // Answers at once, so the waiting routine does not hang on Wait. Fail is not retried; only
    // Fail_before_request is.
    answer(NetworkRequestResult::Fail, "");
    return;
  }
  const ItemType types[] = {itemType};
  NetworkManager::Instance()->RequestSaveDataByInven(true, std::move(answer), types);
}

// The caller has already sent the first request. With TRY_SAVE_MAX_COUNT at 3, failures one and
// two each pause and send again, and the third shows the fatal notice: three requests, two pauses.
// *saved stays false only on that last path.
platform::Routine PageEquip::WaitSave(ItemType itemType, std::shared_ptr<SaveResult> result, std::shared_ptr<bool> saved) {
  int tryCount = 0;
  while (true) {
    while (result->reqResult == NetworkRequestResult::Wait) co_await platform::NextFrame{};
    if (result->reqResult != NetworkRequestResult::Fail_before_request) break;
    // Must be reset before SendSave, which can answer within the call; a later reset would
    // overwrite that answer and wait forever.
    result->reqResult = NetworkRequestResult::Wait;
    if (++tryCount >= TRY_SAVE_MAX_COUNT) {
      ShowFatalNotice(result->responseMsg);
      co_return;
    }
    co_await platform::WaitForSeconds{reqWaitOneSec.seconds};
    SendSave(itemType, result);
  }
  *saved = true;
}

// Stores the restart message and locks auto save before the popup opens, so both hold while the
// player is still reading it.
void PageEquip::ShowFatalNotice(const std::string& responseMsg) {
  StringManager* texts = StringManager::Instance();
  const std::string message = texts->GetText("error_access_token", false, {responseMsg});
  ZELRA::ZELRAStatics::SetRestartInfo(ZELRA::RestartInfo("", message));
  if (NetworkManager::HasInstance()) NetworkManager::Instance()->AutoSaveLock();
  if (UISystemNoticePopup* popup = GetNoticePopup()) {
    const platform::ObjectRef<PageEquip> self(this);
    popup->Open("", message, "", "",
                [self](UISystemNoticePopup::Response response) {
                  if (PageEquip* page = self.Get()) page->OnResultNoticePopupGoTitle(response);
                },
                texts->GetText("notice_go_title"), 3);
  }
}

// Releases the popup and drops the reference first, so a later GetNoticePopup can't hand out the
// released one.
void PageEquip::OnResultNoticePopupGoTitle(UISystemNoticePopup::Response response) {
  (void)response;
  if (UISystemNoticePopup* popup = noticePopup.Get()) popup->Release();
  noticePopup = nullptr;
  GameContext::GoTitle();
}

// The parameters are taken by value because the routine outlives the call that starts it;
// references would dangle after the first co_await.
platform::Routine PageEquip::RequestEquipItemAction(bool upgradeSuccess, std::shared_ptr<Price> dicInfoForSpend,
                                                    RunEquipAction runAction, Callback callback) {
  const int blockId = UI::ServerWaitWindow::Pop();
  std::string logContents;
  // Returned to its pool when the routine ends, however it ends.
  core::StringHelper sbLogSubContent;
  std::vector<LogGoodsData> logRecords;
  const std::string refusal =
      runAction ? runAction(upgradeSuccess, dicInfoForSpend.get(), logContents, sbLogSubContent, logRecords) : "";
  if (!refusal.empty()) {
    if (UISystemNoticePopup* popup = GetNoticePopup()) {
      const platform::ObjectRef<UISystemNoticePopup> shown(popup);
      // The notice has no answer of its own; OK only puts it away.
      popup->Open("", refusal, StringManager::Instance()->GetText("confirm2"), "",
                  [shown](UISystemNoticePopup::Response) {
                    if (UISystemNoticePopup* alive = shown.Get()) alive->Close();
                  });
    }
    // The callback also runs after a refusal and is not told which case it is, so a page has to
    // remember for itself whether its action was applied.
    CallOnce(callback);
    UI::ServerWaitWindow::Close(blockId);
    co_return;
  }
  // Read before the wait, since Refresh or Hide can change the selection while the save is
  // running.
  const ItemType itemType = itemDataSelected != nullptr ? itemDataSelected->Type() : ItemType::None;
  if (dicInfoForSpend != nullptr && !dicInfoForSpend->empty()) {
    if (HeroData* hero = GameContext::GetCurrentHeroData()) {
      for (const auto& [goods, amount] : *dicInfoForSpend) {
        // The balance is read before Consume so the record can hold both sides. If Get gives 500
        // and Consume returns 380 for an amount of 120, the record carries 500, 120 and 380, and
        // the event -120 and 380.
        const int64_t prev = hero->wealth.Get(goods);
        const int64_t now = hero->wealth.Consume(goods, amount);
        logRecords.emplace_back(LogDefine::Log_Goods(ItemTable::GetGoodsNameKey(goods)), prev, amount, now);
        UI::UIManager::SendWealthChangeEvent(goods, -amount, now);
      }
    }
  }
  // The spent goods must be marked before SendSave, so that the purse is part of the same save as
  // the item.
  if (dicInfoForSpend != nullptr && NetworkManager::HasInstance())
    for (const auto& [goods, amount] : *dicInfoForSpend) NetworkManager::Instance()->AddSaveDataType({goods});
  auto result = std::make_shared<SaveResult>();
  auto saved = std::make_shared<bool>(false);
  SendSave(itemType, result);
  platform::Routine wait = WaitSave(itemType, result, saved);
  co_await std::move(wait);
  // Out of tries: neither the log nor the callback runs, since the notice already leads to the
  // title.
  if (!*saved) {
    result->reqResult = NetworkRequestResult::Quit;
    UI::ServerWaitWindow::Close(blockId);
    co_return;
  }
  if (NetworkManager::HasInstance()) {
    const int64_t now = NetworkManager::ServerTime();
    NetworkManager::Instance()->RequestGameLog(logContents, logRecords, now, now, sbLogSubContent.ToString());
  }
  // Runs while the wait window is still up, so the page is refreshed before the player can touch
  // it again.
  CallOnce(callback);
  UI::ServerWaitWindow::Close(blockId);
}

// A missing stat counts as 0. Combat going from 1200 to 1350 marks combatPower for saving; 1200 to
// 1200 marks nothing.
void PageEquip::RefreshHeroStat(Hero* hero) {
  if (hero == nullptr) return;
  const CharacterRuntimeStat* stat = hero->RuntimeStat();
  const int64_t before = stat != nullptr ? stat->Combat : 0;
  hero->RefreshStatByChangeEquipItem();
  // Fetched again, so the comparison does not rely on the refresh keeping the same stat object.
  stat = hero->RuntimeStat();
  const int64_t after = stat != nullptr ? stat->Combat : 0;
  if (before != after && NetworkManager::HasInstance())
    NetworkManager::Instance()->AddSaveDataType({UserSheetType::combatPower});
}

platform::Routine PageEquip::RequestSaveImmediately(ItemType itemType, bool isRefreshStat, Callback callback) {
  const int blockId = UI::ServerWaitWindow::Pop();
  // Comes before SendSave because it may mark combatPower, which then goes out with this save.
  if (isRefreshStat) RefreshHeroStat(CharacterManager::MyCharacter.Get());
  auto result = std::make_shared<SaveResult>();
  auto saved = std::make_shared<bool>(false);
  SendSave(itemType, result);
  platform::Routine wait = WaitSave(itemType, result, saved);
  co_await std::move(wait);
  if (!*saved) result->reqResult = NetworkRequestResult::Quit;
  // Unlike the action routine, this one calls back even when the tries ran out, so whoever waits
  // for the page to hide is still released.
  CallOnce(callback);
  UI::ServerWaitWindow::Close(blockId);
}
