#pragma once
// The mailbox: the mails the game server keeps for the player, one row each, with a take per row
// and a take-all. A take grants its mails only after the server's Success reply; they are then
// logged as "우편", saved at once and shown as toasts, one per frame. Any other reply grants
// nothing. Not reused: every opening builds a fresh window, which asks for the list once.
//
// The template's parts: "Popup/NoMail" (label), "Popup/List/Content" (the rows' parent),
// "Popup/List/RowTemplate" (an inactive UIPostListItem instanced per row), "Popup/BtnGetAllEnable"
// and "Popup/BtnGetAllDisable" (buttons bound to OnClickGetAllEnable / OnClickGetAllDisable), and a
// close button. Template property "petAddEvent": the key of the pet-added channel.
#include <optional>
#include <string>
#include <vector>

#include "data/reward_info.h"
#include "net/log_goods_data.h"
#include "net/network_request_result.h"
#include "ui/framework/ui_window.h"
#include "ui/windows/meta/mail_data.h"

namespace Game::Network::Server {
struct MailResponse;
struct MailGetResponse;
struct MailTakeResponse;
}  // namespace Game::Network::Server
namespace platform {
class Label;
class Routine;
class SceneNode;
}  // namespace platform
class GameEventPet;
class UIPostListItem;

class PostWindow : public UI::UIWindow {
 public:
  static constexpr const char* ClassName = "PostWindow";
  static constexpr const char* LOG_TITLE = "우편";

  PostWindow() = default;
  PostWindow(const PostWindow& other) : UI::UIWindow(other), petAddEvent(other.petAddEvent) {}

  // Refused while an opening runs and, with "content_lock_txt", while Post is locked.
  static void Show();
  static bool IsLoading() { return isLoading; }
  static void ResetLoading() { isLoading = false; }

  void Refresh() override;
  using UI::UIWindow::Refresh;
  void OnClose() override;

  void ReqGetMail();
  void OnReqGetMail(NetworkRequestResult result, const std::optional<Game::Network::Server::MailGetResponse>& reply);
  void ResfreshMailList();
  void OnClickGetAllEnable();
  void OnClickGetAllDisable();
  void OnTakeMail(const MailData& mailData);
  // One mail, or every listed mail when none is given ("all").
  void ReqTakeMail(const std::optional<MailData>& mailData);
  void OnReqMailTake(NetworkRequestResult result, const std::optional<Game::Network::Server::MailTakeResponse>& reply,
                     const std::vector<MailData>& taking);

  const std::vector<MailData>& Mails() const { return listMailData; }
  const std::vector<UIPostListItem*>& Rows() const { return listPostItem; }
  const std::vector<ZELRA::Data::RewardInfo>& RewardInfos() const { return reqListRewardInfo; }
  bool Busy() const { return playBtnAction; }

  platform::Label* txtNoMail = nullptr;
  platform::SceneNode* objBtnGetAllEnable = nullptr;
  platform::SceneNode* objBtnGetAllDisable = nullptr;
  GameEventPet* petAddEvent = nullptr;

 protected:
  void Awake() override;

 private:
  void SetMails(const std::optional<std::vector<Game::Network::Server::MailResponse>>& mails);
  // Grants the mails in order; the records and toasts of the take are kept.
  void SupplyItem(const std::vector<MailData>& mails);
  platform::Routine ShowReward();
  void CloseSpinner();

  static inline bool isLoading = false;
  std::vector<MailData> listMailData;
  std::optional<MailData> takeMailData;
  bool playBtnAction = false;
  int uiServerWaitId = -1;
  std::vector<LogGoodsData> listLogGoodsData;
  std::vector<ZELRA::Data::RewardInfo> reqListRewardInfo;
  std::vector<UIPostListItem*> listPostItem;
  platform::SceneNode* rowTemplate = nullptr;
  platform::SceneNode* listParent = nullptr;
};
