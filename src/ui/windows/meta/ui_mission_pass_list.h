#pragma once
// The panel of one reward pass, written once for both pass sets: a group panel (header, claim-all),
// its list frame (ticket cover, progress bar, step rows), the step rows and their two reward cells.
// A set is a traits type S naming its group row, step row and step table, and the points where the
// event pass differs from the mission pass (progress record, ticket shop, grants, texts, locks).
// The definitions are in ui_mission_pass_list_impl.h, instantiated once per set in its own .cpp.
//
// The parts, by path below each component's node:
// - cell: "Rewards" (its children each a UiQuestRewardInfo, one per reward of the column),
//   "BtnGetReward" (button), "VideoAdIcon", "Lock" (a button bound to OnBtnDisable), "RewardComplete",
//   "Frame" (image);
// - row: "Free" and "Premium" (cells), "PassCount" (label), "PassCountFrame", "PassCountEnable",
//   "PassCountDeco" (images);
// - frame: "PremiumDisable" with "PremiumDisable/Ticket" (the ticket button) and its "Icon",
//   "DecoL", "DecoR", "Name" images and "Price" label; "Progress" with "Frame", "Bar" (a fill
//   image), "EnableDeco", "DisableDeco"; "List/Content", the rows' parent, whose first child is the
//   row template;
// - group: "Bg", "Banner", "GroupTitle" (images), "TxtGroupTitle", "TxtGroupInfo", "TxtTicketInfo",
//   "TxtProgressInfo" (labels), "BtnEnableRewardAll" and "BtnDisableRewardAll" (buttons with their
//   image and a "Text" label), "Frame" (the list frame). The event set has no banner, title or info labels.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/mission_pass_type.h"
#include "data/pass_group_look.h"
#include "data/reward_info.h"
#include "model/items/reward_item_data.h"
#include "net/network_request_result.h"
#include "platform/component.h"
#include "ui/windows/meta/ui_status.h"

class ShopData;
class UiQuestRewardInfo;
namespace platform {
class Button;
class Image;
class Label;
class SceneNode;
}  // namespace platform

// A pass's progress as the cells read it.
struct PassProgressValues {
  bool found = false;
  int32_t count = 0;
  int32_t baseRewardedId = 0;
  int32_t premiumRewardedId = 0;
};

// The rewards of one column of a step: one for the mission pass, up to two for the event pass.
struct PassColumnRewards {
  ZELRA::Data::RewardInfo items[2];
  size_t count = 0;
  void Add(const ZELRA::Data::RewardInfo& reward) {
    if (count < 2) items[count++] = reward;
  }
  const ZELRA::Data::RewardInfo* begin() const { return items; }
  const ZELRA::Data::RewardInfo* end() const { return items + count; }
  bool empty() const { return count == 0; }
  size_t size() const { return count; }
};

template <class S>
class PassRewardCell : public platform::Component {
 public:
  using Step = typename S::Step;
  using Callback = std::function<void(const Step&)>;

  PassRewardCell() = default;
  PassRewardCell(const PassRewardCell& other) : platform::Component(other) {}

  void Refresh(int32_t eventGroupId, bool premium, ZELRA::Data::MissionPassType passType, const Step& row,
               Callback callbackUpdate);
  void RefreshStatus();
  // Marks the row claimed in its column and gives the column's rewards; none when the row is not
  // the column's next reached row (or a Cash premium without its ticket).
  std::vector<Item::MissionPassRewardItemData> GetListRewardDataAndSetRewardComplete();
  // The same, appended to a list.
  void AppendRewardDataAndSetRewardComplete(std::vector<Item::MissionPassRewardItemData>& out);

  void OnBtnGetReward();
  void OnBtnDisable();
  void OnAdReward(bool success);
  void OnSave(NetworkRequestResult result, const std::string& data);
  void RunReward();

  UiStatus Status() const { return status; }
  bool Premium() const { return premium; }
  bool Busy() const { return playBtnAction; }
  const Step* Row() const { return passData; }

  std::vector<UiQuestRewardInfo*> listUiRewardInfo;
  platform::Button* btnGetReward = nullptr;
  platform::SceneNode* objVideoAdIcon = nullptr;
  platform::SceneNode* objLock = nullptr;
  platform::SceneNode* objRewardComplete = nullptr;
  platform::Image* imgRewardFrame = nullptr;

 protected:
  void Awake() override;

 private:
  int32_t eventGroupId = 0;
  bool premium = false;
  const Step* passData = nullptr;
  ZELRA::Data::MissionPassType passType = ZELRA::Data::MissionPassType::None;
  Callback callbackUpdate;
  UiStatus status = UiStatus::None;
  int idServerWaitWindow = -1;
  bool playBtnAction = false;
};

template <class S>
class PassListRow : public platform::Component {
 public:
  using Step = typename S::Step;
  using Callback = std::function<void(bool premium, const Step&)>;

  PassListRow() = default;
  PassListRow(const PassListRow& other) : platform::Component(other) {}

  void Refresh(int32_t eventGroupId, const Step& row, Callback callbackUpdate);
  // Both cells' states only.
  void Refresh();
  bool EnableReward() const;
  // The free cell's rewards, then the premium cell's when its column is open for claim-all.
  std::vector<Item::MissionPassRewardItemData> GetListRewardDataAndSetRewardComplete(bool takePremium);
  void AppendRewardDataAndSetRewardComplete(bool takePremium, std::vector<Item::MissionPassRewardItemData>& out);
  void OnUpdateFreeReward(const Step& row);
  void OnUpdatePremiumReward(const Step& row);

  int32_t DataId() const { return passDataId; }

  PassRewardCell<S>* uiRewardItem = nullptr;
  PassRewardCell<S>* uiPremiumRewardItem = nullptr;
  platform::Label* txtPassCount = nullptr;
  platform::Image* imgPassCountFrame = nullptr;
  platform::Image* imgPassCountEnable = nullptr;
  platform::Image* imgPassCountDeco = nullptr;

 protected:
  void Awake() override;

 private:
  Callback callbackUpdate;
  int32_t passDataId = 0;
  ZELRA::Data::MissionPassType passType = ZELRA::Data::MissionPassType::None;
};

template <class S>
class PassListFrame : public platform::Component {
 public:
  using Steps = typename S::Steps;
  using Step = typename S::Step;

  PassListFrame() = default;
  PassListFrame(const PassListFrame& other) : platform::Component(other) {}

  void Refresh(int32_t eventGroupId, const Steps& rows, std::function<void()> callbackPurchaseTicket,
               std::function<void()> callbackUpdateItemStatus);
  bool EnableReward() const;
  std::vector<Item::MissionPassRewardItemData> GetRewardDataAndSetRewardComplete();
  void OnUpdateListItem(bool premium, const Step& row);
  void OnBtnPurchaseTicket();
  void SetProgress(int32_t progress);
  void RefreshList();
  void SetTicketButton();

  float ProgressFill() const;
  // The rows shown now, in list order.
  std::vector<PassListRow<S>*> ShownRows() const;

  platform::SceneNode* framePremiumDisable = nullptr;
  platform::Image* imgTicket = nullptr;
  platform::Image* imgTicketDecoL = nullptr;
  platform::Image* imgTicketDecoR = nullptr;
  platform::Image* imgTicketName = nullptr;
  platform::Label* txtTicketPrice = nullptr;
  platform::Image* imgProgressFrame = nullptr;
  platform::Image* imgProgressBar = nullptr;
  platform::SceneNode* imgProgressEnableDeco = nullptr;
  platform::SceneNode* imgProgressDisableDeco = nullptr;
  std::vector<PassListRow<S>*> listItem;
  platform::SceneNode* parentListItem = nullptr;

 protected:
  void Awake() override;

 private:
  int32_t eventGroupId = 0;
  const Steps* passGroupRewardData = nullptr;
  std::function<void()> callbackPurchaseTicket;
  std::function<void()> callbackUpdateItemStatus;
  platform::SceneNode* rowTemplate = nullptr;
};

template <class S>
class PassGroupPanel : public platform::Component {
 public:
  using Group = typename S::Group;
  using Callback = std::function<void(const Group&)>;

  PassGroupPanel() = default;
  PassGroupPanel(const PassGroupPanel& other) : platform::Component(other) {}

  // Shows the group; a group without steps (or with a step missing a reward) leaves the panel
  // empty and logs why.
  void Refresh(int32_t eventGroupId, const Group& group, Callback callbackUpdateItemStatus);

  void OnBtnEnableRewardAll();
  void OnBtnDisableRewardAll();
  void OnBtnPurchaseTicket();
  void OnBuyItemPopup(const ShopData& shopData, bool confirm, int purchaseCount);
  void OnPurchase(const ShopData& shopData, bool success);
  void OnSave(NetworkRequestResult result, const std::string& data);
  void OnUpdateItemStatus();
  void RunReward();

  bool Empty() const { return empty; }
  bool Busy() const { return playBtnAction; }
  const Group* GroupRow() const { return passGroupData; }
  PassListFrame<S>* Frame() const { return uiPassListFrame; }

  platform::Image* imgBg = nullptr;
  platform::Image* imgBanner = nullptr;
  platform::Image* imgGroupTitle = nullptr;
  platform::Label* txtGroupTitle = nullptr;
  platform::Label* txtGroupInfo = nullptr;
  platform::Label* txtTicketInfo = nullptr;
  platform::Label* txtProgressInfo = nullptr;
  platform::Button* btnEnableRewardAll = nullptr;
  platform::Image* imgBtnEnableRewardAll = nullptr;
  platform::Label* txtBtnEnableRewardAll = nullptr;
  platform::Button* btnDisableRewardAll = nullptr;
  platform::Image* imgBtnDisableRewardAll = nullptr;
  platform::Label* txtBtnDisableRewardAll = nullptr;
  PassListFrame<S>* uiPassListFrame = nullptr;

 protected:
  void Awake() override;

 private:
  void SetGroupInfo();
  void RefreshProgressText();
  void ShowEmpty();

  int32_t eventGroupId = 0;
  const Group* passGroupData = nullptr;
  Callback callbackUpdateItemStatus;
  bool playBtnAction = false;
  bool empty = false;
  int idServerWaitWindow = -1;
};
