/*
 * Lists the player's mails and carries a take from request to reward. Refresh asks for the list;
 * the reply goes through SetMails into listMailData and through ResfreshMailList onto reused rows.
 * A take carries a copy of its mails with the request; OnReqMailTake compares that copy with the
 * reply, SupplyItem grants what the server no longer lists, and ShowReward pops the toasts. The
 * log records and the reward list belong to one take and are cleared when its reply is handled.
 */
#include "ui/windows/meta/post_window.h"

#include <algorithm>
#include <map>
#include <set>

#include "core/game_context.h"
#include "core/game_event_channels.h"
#include "core/string_builder_pool.h"
#include "core/composite_format.h"
#include "core/string_manager.h"
#include "data/table_manager.h"
#include "model/items/item_info.h"
#include "model/player/hero_character_stats.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "model/player/wealth.h"
#include "net/contents_type.h"
#include "net/log_single_ton.h"
#include "net/network_manager.h"
#include "net/server_responses.h"
#include "platform/routine.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "ui/framework/game_scene.h"
#include "ui/framework/open_next_frame.h"
#include "ui/framework/server_wait_window.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/hud/new_mark_type.h"
#include "ui/windows/meta/ui_post_list_item.h"

using Game::Network::Server::MailGetResponse;
using Game::Network::Server::MailResponse;
using Game::Network::Server::MailTakeResponse;

namespace {

// The callers take a null row as an unknown item and skip it.
const Item::ItemInfo* ItemRow(int32_t itemId) { return TableManager::Instance()->Get<Item::ItemInfo>(itemId); }

}  // namespace

void PostWindow::Show() {
  if (isLoading || !UI::UIManager::HasInstance()) return;
  if (NetworkManager::ContentLock(ContentsType::Post)) {
    UIAlert::Pop("content_lock_txt");
    return;
  }
  // Set before the routine starts, so a second tap while the window is still opening is turned
  // away. It holds until ResetLoading.
  isLoading = true;
  GameScene* scene = GameContext::CurrentGameScene();
  // The routine runs on the UI manager, as there is no window yet to own it.
  UI::UIManager::Instance()->StartRoutine(UI::OpenNextFrame<PostWindow>(platform::ObjectRef<GameScene>(scene)));
}

void PostWindow::Awake() {
  UI::UIWindow::Awake();
  platform::SceneNode* root = node();
  txtNoMail = UI::FindPart<platform::Label>(root, "Popup/NoMail");
  listParent = UI::FindNode(root, "Popup/List/Content");
  rowTemplate = UI::FindNode(root, "Popup/List/RowTemplate");
  objBtnGetAllEnable = UI::FindNode(root, "Popup/BtnGetAllEnable");
  objBtnGetAllDisable = UI::FindNode(root, "Popup/BtnGetAllDisable");
}

void PostWindow::Refresh() {
  UI::UIWindow::Refresh();
  for (UIPostListItem* row : listPostItem) row->node()->SetActive(false);
  ReqGetMail();
}

// Passes the mailbox state on: mails still listed keep the new mark on, both in the last ping data
// and through the event. Without ping data neither is touched. The spinner is closed ahead of that
// early return, because a reply that finds the window gone does not close it.
void PostWindow::OnClose() {
  UI::UIWindow::OnClose();
  CloseSpinner();
  NetworkManager* network = NetworkManager::HasInstance() ? NetworkManager::Instance() : nullptr;
  if (network == nullptr || !network->LastPingData()) return;
  const bool newMail = !listMailData.empty();
  network->LastPingData()->newMail = newMail;
  UI::UIManager::SendEventNewMark(NewMarkType::TopPost, newMail);
}

void PostWindow::CloseSpinner() {
  // A negative id means that no spinner is open, so a second call does nothing.
  if (uiServerWaitId < 0) return;
  UI::ServerWaitWindow::Close(uiServerWaitId);
  uiServerWaitId = -1;
}

void PostWindow::ReqGetMail() {
  if (txtNoMail != nullptr) txtNoMail->node()->SetActive(false);
  uiServerWaitId = UI::ServerWaitWindow::Pop();
  // The reply looks the window up through this reference and is dropped when the window is gone.
  const platform::ObjectRef<PostWindow> self(this);
  NetworkManager::Instance()->RequestMailGet([self](NetworkRequestResult result, const std::optional<MailGetResponse>& reply) {
    if (PostWindow* window = self.Get()) window->OnReqGetMail(result, reply);
  });
  // The window does not wait behind the spinner: the list is drawn when the reply comes.
  CloseSpinner();
}

void PostWindow::OnReqGetMail(NetworkRequestResult result, const std::optional<MailGetResponse>& reply) {
  // Anything but Success with a body is passed on as no mails, which empties the list.
  SetMails(result == NetworkRequestResult::Success && reply ? reply->mail : std::nullopt);
  ResfreshMailList();
  CloseSpinner();
}

void PostWindow::SetMails(const std::optional<std::vector<MailResponse>>& mails) {
  listMailData.clear();
  if (!mails) return;
  listMailData.reserve(mails->size());
  for (const MailResponse& mail : *mails) listMailData.push_back(MailData::From(mail));
}

// Redraws from listMailData. Rows are kept and reused: after five mails and then three, the rows
// at index 3 and 4 stay hidden until needed. An empty list swaps the take-all button for its
// disabled twin, whose press pops a notice instead of sending a take.
void PostWindow::ResfreshMailList() {
  takeMailData.reset();
  for (UIPostListItem* row : listPostItem) row->node()->SetActive(false);
  if (listMailData.empty()) {
    if (txtNoMail != nullptr) {
      UIHelper::SetText(txtNoMail, StringManager::Instance()->GetText("post_nothing"));
      txtNoMail->node()->SetActive(true);
    }
    if (objBtnGetAllEnable != nullptr) objBtnGetAllEnable->SetActive(false);
    if (objBtnGetAllDisable != nullptr) objBtnGetAllDisable->SetActive(true);
    return;
  }
  if (objBtnGetAllEnable != nullptr) objBtnGetAllEnable->SetActive(true);
  if (objBtnGetAllDisable != nullptr) objBtnGetAllDisable->SetActive(false);
  if (txtNoMail != nullptr) txtNoMail->node()->SetActive(false);
  const platform::ObjectRef<PostWindow> self(this);
  for (size_t i = 0; i < listMailData.size(); ++i) {
    // No row at index i yet. Since i grows by one, making a single row is enough.
    if (listPostItem.size() < i + 1) {
      if (rowTemplate == nullptr || listParent == nullptr) return;
      platform::SceneNode* made = platform::Instantiate(*rowTemplate, listParent);
      auto* row = made != nullptr ? made->GetComponent<UIPostListItem>() : nullptr;
      if (row == nullptr) {
        // A copy without the row component is of no use; it is destroyed so that it does not stay
        // behind under the list.
        if (made != nullptr) platform::Destroy(made);
        return;
      }
      listPostItem.push_back(row);
    }
    UIPostListItem* row = listPostItem[i];
    row->node()->SetActive(true);
    row->Refresh(listMailData[i], [self](const MailData& mail) {
      if (PostWindow* window = self.Get()) window->OnTakeMail(mail);
    });
  }
}

void PostWindow::OnClickGetAllEnable() {
  if (playBtnAction) return;
  // Held until a take's reply is handled, so repeated presses do not send take-all again.
  playBtnAction = true;
  ReqTakeMail(std::nullopt);
}

void PostWindow::OnClickGetAllDisable() { UIAlert::Pop("post_nothing_btn"); }

void PostWindow::OnTakeMail(const MailData& mailData) { ReqTakeMail(mailData); }

void PostWindow::ReqTakeMail(const std::optional<MailData>& mailData) {
  // uiServerWaitId has room for one id; an open spinner has to be closed before its id is
  // overwritten.
  CloseSpinner();
  uiServerWaitId = UI::ServerWaitWindow::Pop();
  takeMailData = mailData;
  // What this take grants once the server agrees; a later take cannot change it.
  std::vector<MailData> taking = mailData ? std::vector<MailData>{*mailData} : listMailData;
  // With no single mail given, a fixed id in place of the mail's own asks for the whole mailbox.
  const std::string mid = mailData ? mailData->mid : NetworkManager::MAIL_TAKE_ALL_ID;
  const platform::ObjectRef<PostWindow> self(this);
  NetworkManager::Instance()->RequestMailTake(
      mid, [self, taking = std::move(taking)](NetworkRequestResult result, const std::optional<MailTakeResponse>& reply) {
        if (PostWindow* window = self.Get()) window->OnReqMailTake(result, reply, taking);
      });
}

void PostWindow::OnReqMailTake(NetworkRequestResult result, const std::optional<MailTakeResponse>& reply,
                               const std::vector<MailData>& taking) {
  // Both lists describe one take; leftovers of the take before would be logged and toasted a
  // second time.
  listLogGoodsData.clear();
  reqListRewardInfo.clear();
  // Only an answer with its record took the mails; anything else leaves them with the server.
  const bool taken = result == NetworkRequestResult::Success && reply.has_value();
  if (taken) {
    // A mail the server lists again was not taken.
    std::vector<MailData> granted;
    // Taking A, B and C with B still in the reply grants A and C. A success reply without a mail
    // list grants the whole of taking.
    for (const MailData& mail : taking) {
      const bool listed = reply->mail && std::any_of(reply->mail->begin(), reply->mail->end(),
                                                     [&](const MailResponse& left) { return left.mid == mail.mid; });
      if (!listed) granted.push_back(mail);
    }
    // SupplyItem fills listLogGoodsData, so it has to come before the loop that hands the records
    // to the log.
    SupplyItem(granted);
    LogSingleTon* log = LogSingleTon::Instance();
    for (LogGoodsData& record : listLogGoodsData) log->addRecordes(std::move(record), false);
    listLogGoodsData.clear();
    if (log->checkRecodes()) log->saveLogData(LOG_TITLE, "");
    // Asked for after the grant, when the goods are already in the user data.
    NetworkManager::Instance()->RequestSaveDataCmd(true, true, nullptr);
    SetMails(reply->mail);
  } else {
    UIAlert::Pop("post_take_fail");
    SetMails(std::nullopt);
  }
  ResfreshMailList();
  // The list has entries when SupplyItem accepted at least one item; otherwise there is nothing to
  // toast.
  if (!reqListRewardInfo.empty()) StartRoutine(ShowReward());
  CloseSpinner();
  // Cleared on both outcomes; otherwise a failed take would leave take-all blocked.
  playBtnAction = false;
}

void PostWindow::SupplyItem(const std::vector<MailData>& mails) {
  UserData* user = GameContext::GetCurrentUserData();
  HeroData* hero = user != nullptr ? user->CurrentHero() : nullptr;
  if (hero == nullptr) return;
  // These collect over the whole take, so that a pet or a currency found in several mails is
  // announced once, after the last item is in.
  std::set<int32_t> addNewItem;
  std::set<int32_t> addPet;
  std::set<int32_t> addTitle;
  std::map<GoodsType, AddWealthInfo> addWealth;
  for (const MailData& mail : mails) {
    const std::string logText = StringManager::Instance()->GetTextOrKey(mail.title);
    for (const MailItemInfo& item : mail.listItem) {
      // The server's numbers are checked: an unknown item or a count below one grants nothing.
      if (ItemRow(item.id) == nullptr || item.count <= 0) continue;
      reqListRewardInfo.emplace_back(item.id, item.count);
      std::optional<LogGoodsData> record =
          user->SupplyItemWithItemId(item.id, item.count, addNewItem, addPet, addTitle, addWealth, logText);
      // A record without a code is left out of the log.
      if (record && !record->code.empty()) listLogGoodsData.push_back(std::move(*record));
    }
  }
  if (petAddEvent != nullptr)
    for (const int32_t pet : addPet) petAddEvent->Raise(hero->userId, pet);
  for (const auto& [goods, added] : addWealth) UI::UIManager::SendWealthChangeEvent(goods, added.addCount, added.currCount);
  if (!addNewItem.empty() && addPet.empty()) HeroCharacterStats::RefreshMyCharacter(hero);
}

namespace {

// The builder goes back to the pool also when the window, and the routine with it, goes first.
struct PooledBuilder {
  core::StringBuilder* sb = core::StringBuilderPool::PopShort();
  PooledBuilder() = default;
  // A copy would push the same builder back to the pool twice.
  PooledBuilder(const PooledBuilder&) = delete;
  PooledBuilder& operator=(const PooledBuilder&) = delete;
  ~PooledBuilder() { core::StringBuilderPool::Push(sb); }
};

}  // namespace

platform::Routine PostWindow::ShowReward() {
  // A copy, because the routine sleeps between toasts and a take answered meanwhile clears the
  // member list.
  const std::vector<ZELRA::Data::RewardInfo> rewards = reqListRewardInfo;
  PooledBuilder pooled;
  core::StringBuilder* sb = pooled.sb;
  const std::string format = StringManager::Instance()->GetText("post_gain_txt");
  for (const ZELRA::Data::RewardInfo& reward : rewards) {
    const Item::ItemInfo* row = ItemRow(reward.itemId);
    if (row == nullptr) continue;
    sb->clear();
    *sb = core::Format(format, "ffffff", StringManager::Instance()->GetText(row->name), reward.count);
    UIAlert::PopText(*sb);
    co_await platform::NextFrame{};
  }
}
