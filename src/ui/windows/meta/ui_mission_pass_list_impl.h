/*
 * Drives one pass panel from the step table down to the reward cells and back up. The group panel
 * hands the table to its list frame, the frame gives each step a row, and the row's free and
 * premium cells work out their status from progress read through S. A claim, by one cell or by
 * claim-all, moves the claimed id, grants the rewards, then requests a save and a game log, and
 * redraws when the save answers. Meanwhile playBtnAction drops further presses, so a path that
 * ends a claim or purchase must clear it. Table rows are held by pointer, so they must outlive
 * their use here.
 */
#pragma once
// The definitions of the pass panel templates; included only by the .cpp of each pass set.
#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "core/composite_format.h"
#include "core/game_context.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "data/shop_data.h"
#include "data/table_manager.h"
#include "model/items/item_info.h"
#include "model/items/purchase_manager.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "net/log_extension.h"
#include "net/log_goods_data.h"
#include "net/movie_ads_manager.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "platform/engine.h"
#include "platform/object.h"
#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "resources/resource_manager.h"
#include "ui/framework/server_wait_window.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/meta/ui_mission_pass_list.h"
#include "ui/windows/meta/ui_quest_reward_info.h"
#include "ui/windows/shop/buy_item_popup.h"
#include "ui/windows/shop/ui_shop_item.h"

namespace pass_list_detail {

using ZELRA::Data::MissionPassType;
using TicketState = ZELRA::Data::PassTicketPurchaseState;

// With no user loaded this is false, so the player is treated as one who still sees ads.
inline bool AdFree() {
  const UserData* user = GameContext::GetCurrentUserData();
  return user != nullptr && user->info.AdFree;
}

inline void SetSprite(platform::Image* image, const std::string& name) { UIHelper::SetUISprite(image, name); }

inline void SetActive(platform::SceneNode* node, bool active) {
  if (node != nullptr) node->SetActive(active);
}

// Channels go from 0..255 to 0..1, so 51 becomes 0.2. The source's alpha is dropped and the result
// is fully opaque.
inline platform::Color ToColor(platform::Color32 c) {
  return platform::Color(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1.0f);
}

// The chapter and stage of a field map by its number; "-" and "-" for a number outside the table.
std::pair<std::string, std::string> ChapterStage(int32_t mapNumber);

// The progress text both pass sets give their kinds in common (Level, ChaosNormal, Season, Daily);
// false for the other kinds, which each set names its own way.
bool CommonCountText(ZELRA::Data::MissionPassType type, int32_t value, bool row, std::string& text);

// The smallest step id of a group.
template <class TSteps>
int32_t SmallestStepId(const TSteps& steps) {
  // The whole table is scanned, so no iteration order is assumed. The first flag matters because
  // smallest starts at 0: with ids 101 and 102 a plain comparison would stay at 0 instead of
  // giving 101. An empty table gives 0.
  int32_t smallest = 0;
  bool first = true;
  for (const auto& [id, step] : steps.dicRewardData) {
    if (first || id < smallest) smallest = id;
    first = false;
  }
  return smallest;
}

// Whether the premium column of a group may be claimed without an ad: its ticket bought, or an
// ad-priced pass of a player without ads.
template <class S>
bool PremiumOpen(const typename S::Group& group) {
  // A false result only keeps the premium column out of claim-all. On an ad-priced pass its cells
  // can still be claimed one at a time by watching an ad.
  if (group.premiumPriceType == GoodsType::Cash) return S::TicketCount(group) >= 1;
  if (group.premiumPriceType == GoodsType::AD) return AdFree();
  return false;
}

// The gain toast's text of a claimed step; empty for a kind without one.
inline std::string GainText(MissionPassType type, int32_t condition) {
  // The condition is the claimed step's rewardCondition, which for Season is a field map number
  // and is shown as chapter and stage. The empty default keeps the cell from showing a toast.
  StringManager* texts = StringManager::Instance();
  const std::string value = std::to_string(condition);
  switch (type) {
    case MissionPassType::Level: return texts->GetText("level_pass_gain", false, {value});
    case MissionPassType::ChaosNormal: return texts->GetText("chaos_pass_gain", false, {value});
    case MissionPassType::Season: {
      const auto [chapter, stage] = ChapterStage(condition);
      return texts->GetText("season_pass_gain", false, {chapter, stage});
    }
    case MissionPassType::Daily: return texts->GetText("daily_pass_gain", false, {value});
    default: return {};
  }
}

}  // namespace pass_list_detail

// ---- cell ----

template <class S>
void PassRewardCell<S>::Awake() {
  platform::SceneNode* root = node();
  // Cleared first so that a repeated call does not list the slots twice. Children without the
  // component are skipped, so slot i is the i-th child that has one.
  listUiRewardInfo.clear();
  if (platform::SceneNode* rewards = UI::FindNode(root, "Rewards"))
    for (size_t i = 0; i < rewards->childCount(); ++i)
      if (auto* info = rewards->GetChild(i)->GetComponent<UiQuestRewardInfo>()) listUiRewardInfo.push_back(info);
  btnGetReward = UI::FindPart<platform::Button>(root, "BtnGetReward");
  objVideoAdIcon = UI::FindNode(root, "VideoAdIcon");
  objLock = UI::FindNode(root, "Lock");
  objRewardComplete = UI::FindNode(root, "RewardComplete");
  imgRewardFrame = UI::FindPart<platform::Image>(root, "Frame");
}

template <class S>
void PassRewardCell<S>::Refresh(int32_t eventId, bool isPremium, ZELRA::Data::MissionPassType type, const Step& row,
                                Callback callback) {
  using namespace pass_list_detail;
  // These fields are set before RefreshStatus, which reads them. The row is kept by address, so
  // callers must pass a row that lives in the table, not a temporary.
  eventGroupId = eventId;
  premium = isPremium;
  passType = type;
  passData = &row;
  callbackUpdate = std::move(callback);
  if (const typename S::Group* group = S::GetGroup(row.passGroupId)) SetSprite(imgRewardFrame, group->imgRewardFrame);
  const PassColumnRewards rewards = S::Rewards(row, premium);
  // Cells are reused for other steps, so all slots are hidden first. Otherwise a step with one
  // reward would keep the second icon of the step shown before it.
  for (UiQuestRewardInfo* slot : listUiRewardInfo) UIHelper::SetActive(slot, false);
  // Rewards beyond the slots are only not drawn. A claim takes its list from S::Rewards, so they
  // are still granted.
  if (rewards.size() > listUiRewardInfo.size())
    LogUtil::LogWarning(core::Format("pass step {0} has {1} rewards for {2} slots", row.id, rewards.size(),
                                     listUiRewardInfo.size()));
  for (size_t i = 0; i < rewards.size() && i < listUiRewardInfo.size(); ++i) {
    UIHelper::SetActive(listUiRewardInfo[i], true);
    listUiRewardInfo[i]->Refresh(rewards.items[i].itemId, rewards.items[i].count);
  }
  SetActive(objVideoAdIcon, premium && passType == MissionPassType::Daily && !AdFree());
  RefreshStatus();
}

template <class S>
void PassRewardCell<S>::RefreshStatus() {
  using namespace pass_list_detail;
  // Everything returns to the open look first, and each branch below changes only what differs.
  // NotEnough is the starting status and remains for a cell without a row, an unreached step, or a
  // premium step whose ticket is not bought.
  UIHelper::SetActive(btnGetReward, true);
  if (btnGetReward != nullptr) btnGetReward->SetInteractable(true);
  SetActive(objLock, false);
  SetActive(objRewardComplete, false);
  status = UiStatus::NotEnough;
  if (passData == nullptr) return;
  const PassProgressValues progress = S::ReadProgress(eventGroupId, passData->passGroupId);
  // The condition is inclusive: with a condition of 10, a count of 9 stays locked and a count of
  // 10 goes on to the claim order below.
  if (progress.count < passData->rewardCondition) {
    SetActive(objLock, true);
    UIHelper::SetActive(btnGetReward, false);
    return;
  }
  const typename S::Steps* steps = S::GetSteps(passData->passGroupId);
  // Each column is claimed strictly in id order, and only its last claimed id is stored. With
  // steps 101 to 105 and nothing claimed, next is 101; after 101 is claimed it is 102. This needs
  // step ids without gaps inside a group.
  const int32_t claimed = premium ? progress.premiumRewardedId : progress.baseRewardedId;
  const int32_t next = claimed > 0 ? claimed + 1 : (steps != nullptr ? SmallestStepId(*steps) : 0);
  if (passData->id < next) {
    status = UiStatus::Rewarded;
    if (btnGetReward != nullptr) btnGetReward->SetInteractable(false);
    SetActive(objLock, true);
    SetActive(objRewardComplete, true);
    return;
  }
  // The step is reached but an earlier one in this column is unclaimed. The button stays pressable
  // so that a press can explain this, and a premium cell also shows its lock.
  if (passData->id > next) {
    status = UiStatus::Previous;
    if (premium) SetActive(objLock, true);
    return;
  }
  if (!premium) {
    status = UiStatus::RewardAbleTo;
    return;
  }
  const typename S::Group* group = S::GetGroup(passData->passGroupId);
  if (group == nullptr) return;
  // A reached Cash step without its ticket keeps NotEnough and is locked, so it does not count as
  // claimable. An ad-priced step becomes EnableAd for a player with ads, which is kept apart from
  // RewardAbleTo so that it does not light the claim-all button.
  if (group->premiumPriceType == GoodsType::Cash) {
    if (S::TicketCount(*group) >= 1) {
      status = UiStatus::RewardAbleTo;
    } else {
      SetActive(objLock, true);
    }
  } else if (group->premiumPriceType == GoodsType::AD) {
    status = AdFree() ? UiStatus::RewardAbleTo : UiStatus::EnableAd;
  }
}

template <class S>
std::vector<Item::MissionPassRewardItemData> PassRewardCell<S>::GetListRewardDataAndSetRewardComplete() {
  std::vector<Item::MissionPassRewardItemData> taken;
  AppendRewardDataAndSetRewardComplete(taken);
  return taken;
}

template <class S>
void PassRewardCell<S>::AppendRewardDataAndSetRewardComplete(std::vector<Item::MissionPassRewardItemData>& out) {
  using namespace pass_list_detail;
  // The claim is checked against the progress record again instead of the stored status. Claim-all
  // runs through many rows without refreshing their cells, so a status may be out of date by the
  // time its row is reached.
  if (passData == nullptr) return;
  const int32_t groupId = passData->passGroupId;
  const PassProgressValues progress = S::ReadProgress(eventGroupId, groupId);
  if (!progress.found || progress.count < passData->rewardCondition) return;
  const int32_t claimed = premium ? progress.premiumRewardedId : progress.baseRewardedId;
  int32_t next = claimed + 1;
  // This is the same next-step rule as in RefreshStatus and the two must stay alike, or a cell
  // would look claimable and give nothing. Without a step table next is 0.
  if (claimed <= 0) {
    const typename S::Steps* steps = S::GetSteps(groupId);
    next = steps != nullptr ? SmallestStepId(*steps) : 0;
  }
  if (passData->id != next) return;
  // Only the ticket is checked here. For an ad-priced pass the caller has to settle the ad first:
  // the button handler shows it, and claim-all leaves the premium column out unless PremiumOpen
  // allows it.
  if (premium) {
    const typename S::Group* group = S::GetGroup(groupId);
    if (group == nullptr || (group->premiumPriceType == GoodsType::Cash && S::TicketCount(*group) < 1)) return;
  }
  // Moving the claimed id makes the claim final. A second call for the same cell then expects the
  // following id and adds nothing, so one step cannot be taken twice.
  S::SetRewardedId(eventGroupId, groupId, premium, passData->id);
  for (const ZELRA::Data::RewardInfo& reward : S::Rewards(*passData, premium)) {
    Item::MissionPassRewardItemData& data = out.emplace_back();
    data.Refresh<Item::ItemInfo>(reward.itemId, reward.count, false);
    // The step id and column travel with each reward. Claim-all later uses the premium flag to
    // count the two columns separately.
    data.rewardId = passData->id;
    data.premium = premium;
  }
}

template <class S>
void PassRewardCell<S>::OnBtnGetReward() {
  using namespace pass_list_detail;
  // Statuses that cannot be claimed answer with a message and leave before the busy flag is set.
  // RewardAbleTo and EnableAd go on.
  switch (status) {
    case UiStatus::Rewarded: UIAlert::Pop("quest_get_comp"); return;
    case UiStatus::Previous: UIAlert::Pop("before_reward_pass"); return;
    case UiStatus::NotEnough: UIAlert::Pop("quest_null"); return;
    default: break;
  }
  if (S::ClaimLocked()) {
    UIAlert::Pop("content_lock_txt");
    return;
  }
  if (playBtnAction) return;
  playBtnAction = true;
  // AdFree is asked again because the status may date from before the player became free of ads;
  // such a player goes straight to the claim.
  if (status == UiStatus::EnableAd && !AdFree()) {
    // The ad may end after the cell is destroyed. The callback therefore holds an object reference
    // and does nothing once it no longer resolves, where a captured this would dangle.
    const platform::ObjectRef<PassRewardCell<S>> self(this);
    MovieAdsManager* ads = MovieAdsManager::HasInstance() ? MovieAdsManager::Instance() : nullptr;
    const bool shown = ads != nullptr && ads->ShowAds([self](bool watched) {
      if (PassRewardCell<S>* cell = self.Get()) cell->OnAdReward(watched);
    });
    // When no ad was shown the flag is released here. When one was shown it stays set until
    // OnAdReward.
    if (!shown) {
      UIAlert::Pop("load_ad_fail");
      playBtnAction = false;
    }
    return;
  }
  RunReward();
}

template <class S>
void PassRewardCell<S>::OnBtnDisable() {
  // The lock's button gives the reason the step is closed. Claimable statuses have no message, so
  // a press then does nothing.
  switch (status) {
    case UiStatus::NotEnough: UIAlert::Pop("quest_null"); break;
    case UiStatus::Previous: UIAlert::Pop("before_reward_pass"); break;
    case UiStatus::Rewarded: UIAlert::Pop("quest_get_comp"); break;
    default: break;
  }
}

template <class S>
void PassRewardCell<S>::OnAdReward(bool success) {
  // On success the busy flag stays set and passes to RunReward, which keeps it until the save
  // answers. A cancelled ad leaves the step unclaimed, so it can be tried again.
  if (success) {
    RunReward();
    return;
  }
  playBtnAction = false;
  UIAlert::Pop("msg_cancel");
}

template <class S>
void PassRewardCell<S>::RunReward() {
  HeroData* hero = GameContext::GetCurrentHeroData();
  if (passData == nullptr || hero == nullptr) {
    playBtnAction = false;
    return;
  }
  const int32_t groupId = passData->passGroupId;
  // Taken before the claim, which overwrites the rewarded ids. The values are a copy, so they
  // still hold the old id when the log record is built.
  const PassProgressValues before = S::ReadProgress(eventGroupId, groupId);
  std::vector<Item::MissionPassRewardItemData> rewards = GetListRewardDataAndSetRewardComplete();
  // An empty result means the claim checks refused and no id was moved. Nothing is granted, saved
  // or logged.
  if (rewards.empty()) {
    playBtnAction = false;
    return;
  }
  // The rewards and the guide quest step are applied to the hero before the save is requested, so
  // the request follows the changes it is meant to store.
  std::vector<LogGoodsData> records = S::GrantCell(*hero, rewards);
  S::GuideQuestStep(*hero, groupId);
  NetworkManager* network = NetworkManager::Instance();
  // The window's id is stored before the request goes out, so OnSave has it to close however soon
  // the answer comes.
  idServerWaitWindow = UI::ServerWaitWindow::Pop();
  const platform::ObjectRef<PassRewardCell<S>> self(this);
  const SaveType parts[] = {S::SAVE_PART};
  network->RequestSaveData(
      true,
      [self](NetworkRequestResult result, const std::string& data) {
        if (PassRewardCell<S>* cell = self.Get()) cell->OnSave(result, data);
      },
      parts);
  const PassProgressValues after = S::ReadProgress(eventGroupId, groupId);
  // The record holds the rewarded id before, a count of 1 and the id after: claiming step 5 after
  // step 4 gives 4, 1, 5. The title tells the premium column from the free one.
  records.emplace_back(premium ? "고급 보상받은 아이디" : "보상받은 아이디",
                       premium ? before.premiumRewardedId : before.baseRewardedId, 1,
                       premium ? after.premiumRewardedId : after.baseRewardedId);
  const typename S::Group* group = S::GetGroup(groupId);
  // The log line reads as group name, group id and step id, such as "Name(3) - 12", with "(P)"
  // added for the premium column. A group that is not found leaves the name empty.
  std::string sub = core::Format("{0}({1}) - {2}", group != nullptr ? StringManager::Instance()->GetText(group->name) : "",
                                 groupId, passData->id);
  if (premium) sub += "(P)";
  const int64_t now = NetworkManager::ServerTime();
  network->RequestGameLog(S::LOG_TITLE, records, now, now, sub);
}

template <class S>
void PassRewardCell<S>::OnSave(NetworkRequestResult result, const std::string& /*data*/) {
  UI::ServerWaitWindow::Close(idServerWaitWindow);
  idServerWaitWindow = -1;
  // The gain toast is shown whatever the save's result, because the rewards are already with the
  // hero.
  if (passData != nullptr) {
    const std::string gain = pass_list_detail::GainText(passType, passData->rewardCondition);
    if (!gain.empty()) UIAlert::PopText(gain);
  }
  // The claim stands in the model; its part stays marked so the next save carries it.
  if (result != NetworkRequestResult::Success) {
    NetworkManager::Instance()->AddSaveDataType({S::SAVE_PART});
    UIAlert::Pop("error_request_fail", false, "", {"pass reward"});
  }
  // The cell redraws itself first, then tells its row, which passes the claim up so that the
  // following row can open. The busy flag is cleared last, so presses made while these callbacks
  // run are dropped.
  RefreshStatus();
  if (callbackUpdate && passData != nullptr) callbackUpdate(*passData);
  playBtnAction = false;
}

// ---- row ----

template <class S>
void PassListRow<S>::Awake() {
  platform::SceneNode* root = node();
  uiRewardItem = UI::FindPart<PassRewardCell<S>>(root, "Free");
  uiPremiumRewardItem = UI::FindPart<PassRewardCell<S>>(root, "Premium");
  txtPassCount = UI::FindPart<platform::Label>(root, "PassCount");
  imgPassCountFrame = UI::FindPart<platform::Image>(root, "PassCountFrame");
  imgPassCountEnable = UI::FindPart<platform::Image>(root, "PassCountEnable");
  imgPassCountDeco = UI::FindPart<platform::Image>(root, "PassCountDeco");
}

template <class S>
void PassListRow<S>::Refresh(int32_t eventId, const Step& row, Callback callback) {
  using namespace pass_list_detail;
  // The step's id is all the row keeps of it, and the frame finds the row by that id after a
  // claim. With no group the type falls back to None and the three count sprites stay as they
  // were.
  callbackUpdate = std::move(callback);
  passDataId = row.id;
  const typename S::Group* group = S::GetGroup(row.passGroupId);
  passType = group != nullptr ? group->passType : MissionPassType::None;
  if (group != nullptr) {
    SetSprite(imgPassCountDeco, group->imgPassCountDeco);
    SetSprite(imgPassCountEnable, group->imgPassCountEnable);
    SetSprite(imgPassCountFrame, group->imgPassCountFrame);
  }
  // Each cell reports only its step, so the two callbacks add which column was claimed before the
  // row passes it on.
  if (uiRewardItem != nullptr)
    uiRewardItem->Refresh(eventId, false, passType, row, [this](const Step& step) { OnUpdateFreeReward(step); });
  if (uiPremiumRewardItem != nullptr)
    uiPremiumRewardItem->Refresh(eventId, true, passType, row, [this](const Step& step) { OnUpdatePremiumReward(step); });
  // This must follow the cells' refresh and has to read the free cell. There NotEnough means the
  // step is not reached, while on the premium cell it can also mean the ticket is not bought.
  UIHelper::SetActive(imgPassCountEnable, uiRewardItem != nullptr && uiRewardItem->Status() != UiStatus::NotEnough);
  UIHelper::SetText(txtPassCount, S::CountText(passType, row.rewardCondition, true));
}

template <class S>
void PassListRow<S>::Refresh() {
  // Used when only the claim state has moved on: the step, its sprites and its reward icons stay,
  // and the count mark is set again from the new free status.
  if (uiRewardItem != nullptr) uiRewardItem->RefreshStatus();
  if (uiPremiumRewardItem != nullptr) uiPremiumRewardItem->RefreshStatus();
  UIHelper::SetActive(imgPassCountEnable, uiRewardItem != nullptr && uiRewardItem->Status() != UiStatus::NotEnough);
}

template <class S>
bool PassListRow<S>::EnableReward() const {
  // Only RewardAbleTo counts. A row whose one open reward needs an ad reports false, since
  // claim-all could not take it.
  return (uiRewardItem != nullptr && uiRewardItem->Status() == UiStatus::RewardAbleTo) ||
         (uiPremiumRewardItem != nullptr && uiPremiumRewardItem->Status() == UiStatus::RewardAbleTo);
}

template <class S>
std::vector<Item::MissionPassRewardItemData> PassListRow<S>::GetListRewardDataAndSetRewardComplete(bool takePremium) {
  std::vector<Item::MissionPassRewardItemData> taken;
  AppendRewardDataAndSetRewardComplete(takePremium, taken);
  return taken;
}

template <class S>
void PassListRow<S>::AppendRewardDataAndSetRewardComplete(bool takePremium,
                                                          std::vector<Item::MissionPassRewardItemData>& out) {
  // Free rewards go into the list ahead of premium ones. The columns keep separate rewarded ids,
  // so claiming one does not change what the other may take.
  if (uiRewardItem != nullptr) uiRewardItem->AppendRewardDataAndSetRewardComplete(out);
  if (takePremium && uiPremiumRewardItem != nullptr) uiPremiumRewardItem->AppendRewardDataAndSetRewardComplete(out);
}

template <class S>
void PassListRow<S>::OnUpdateFreeReward(const Step& row) {
  if (callbackUpdate) callbackUpdate(false, row);
}

template <class S>
void PassListRow<S>::OnUpdatePremiumReward(const Step& row) {
  if (callbackUpdate) callbackUpdate(true, row);
}

// ---- frame ----

template <class S>
void PassListFrame<S>::Awake() {
  platform::SceneNode* root = node();
  framePremiumDisable = UI::FindNode(root, "PremiumDisable");
  imgTicket = UI::FindPart<platform::Image>(root, "PremiumDisable/Ticket/Icon");
  imgTicketDecoL = UI::FindPart<platform::Image>(root, "PremiumDisable/Ticket/DecoL");
  imgTicketDecoR = UI::FindPart<platform::Image>(root, "PremiumDisable/Ticket/DecoR");
  imgTicketName = UI::FindPart<platform::Image>(root, "PremiumDisable/Ticket/Name");
  txtTicketPrice = UI::FindPart<platform::Label>(root, "PremiumDisable/Ticket/Price");
  imgProgressFrame = UI::FindPart<platform::Image>(root, "Progress/Frame");
  imgProgressBar = UI::FindPart<platform::Image>(root, "Progress/Bar");
  imgProgressEnableDeco = UI::FindNode(root, "Progress/EnableDeco");
  imgProgressDisableDeco = UI::FindNode(root, "Progress/DisableDeco");
  parentListItem = UI::FindNode(root, "List/Content");
  listItem.clear();
  if (parentListItem != nullptr && parentListItem->childCount() > 0) {
    // The first child serves both as the model for further rows and, if it carries the row
    // component, as the first row itself. Rows already in the scene are used before new ones are
    // made.
    rowTemplate = parentListItem->GetChild(0);
    for (size_t i = 0; i < parentListItem->childCount(); ++i)
      if (auto* row = parentListItem->GetChild(i)->GetComponent<PassListRow<S>>()) listItem.push_back(row);
  }
}

template <class S>
void PassListFrame<S>::Refresh(int32_t eventId, const Steps& rows, std::function<void()> purchase,
                               std::function<void()> itemStatus) {
  // The table pointer has to be stored before the three calls below, since each of them reads it
  // to find the group or its steps.
  eventGroupId = eventId;
  passGroupRewardData = &rows;
  callbackPurchaseTicket = std::move(purchase);
  callbackUpdateItemStatus = std::move(itemStatus);
  SetProgress(S::ReadProgress(eventGroupId, rows.passGroupId).count);
  RefreshList();
  SetTicketButton();
}

template <class S>
void PassListFrame<S>::SetProgress(int32_t progress) {
  using namespace pass_list_detail;
  float fill = 0.0f;
  const typename S::Group* group = passGroupRewardData != nullptr ? S::GetGroup(passGroupRewardData->passGroupId) : nullptr;
  if (group != nullptr && !passGroupRewardData->dicRewardData.empty()) {
    int32_t lastId = 0;
    int32_t last = 0;
    bool first = true;
    // The bar ends at the condition of the step with the highest id, found by comparing ids so
    // that the table's iteration order does not matter.
    for (const auto& [id, step] : passGroupRewardData->dicRewardData)
      if (first || id > lastId) {
        lastId = id;
        last = step.rewardCondition;
        first = false;
      }
    const int32_t init = group->initRewardConditionValue;
    // A zero span has no inside: full once reached, else empty.
    if (last == init) {
      fill = progress >= last ? 1.0f : 0.0f;
    } else {
      // The fill is the part of the span from the group's starting value to the last condition.
      // With a start of 10, a last condition of 60 and progress 35 it is 25 / 50 = 0.5; progress 5
      // is held at 0. Both sides are cast because integer division would give 0 for a partly
      // filled bar.
      fill = static_cast<float>(std::max(progress - init, 0)) / static_cast<float>(last - init);
    }
  }
  if (imgProgressBar != nullptr) imgProgressBar->SetFillAmount(fill);
  SetActive(imgProgressEnableDeco, fill > 0.0f);
  SetActive(imgProgressDisableDeco, fill <= 0.0f);
}

template <class S>
float PassListFrame<S>::ProgressFill() const {
  return imgProgressBar != nullptr ? imgProgressBar->fillAmount() : 0.0f;
}

template <class S>
void PassListFrame<S>::RefreshList() {
  // Being active marks a row as in use. Rows left over from a longer group stay hidden here and
  // are kept for later, so code that walks listItem has to check activeSelf.
  for (PassListRow<S>* row : listItem) UIHelper::SetActive(row, false);
  if (passGroupRewardData == nullptr) return;
  size_t k = 0;
  for (const auto& [id, step] : passGroupRewardData->dicRewardData) {
    // Row k is missing exactly when the list holds k rows or fewer, so three rows and five steps
    // make two clones. If a row cannot be made, the remaining steps are not shown.
    if (listItem.size() < k + 1) {
      if (rowTemplate == nullptr || parentListItem == nullptr) return;
      platform::SceneNode* made = platform::Instantiate(*rowTemplate, parentListItem);
      PassListRow<S>* row = made != nullptr ? made->GetComponent<PassListRow<S>>() : nullptr;
      if (row == nullptr) return;
      listItem.push_back(row);
    }
    UIHelper::SetActive(listItem[k], true);
    listItem[k]->Refresh(eventGroupId, step, [this](bool premium, const Step& row) { OnUpdateListItem(premium, row); });
    ++k;
  }
}

template <class S>
std::vector<PassListRow<S>*> PassListFrame<S>::ShownRows() const {
  std::vector<PassListRow<S>*> shown;
  for (PassListRow<S>* row : listItem)
    if (row != nullptr && row->node()->activeSelf()) shown.push_back(row);
  return shown;
}

template <class S>
bool PassListFrame<S>::EnableReward() const {
  // Hidden rows are skipped because they may still hold a claimable status from a group shown
  // earlier, which would light the claim-all button wrongly.
  for (PassListRow<S>* row : listItem)
    if (row != nullptr && row->node()->activeSelf() && row->EnableReward()) return true;
  return false;
}

template <class S>
std::vector<Item::MissionPassRewardItemData> PassListFrame<S>::GetRewardDataAndSetRewardComplete() {
  std::vector<Item::MissionPassRewardItemData> taken;
  if (passGroupRewardData == nullptr) return taken;
  const typename S::Group* group = S::GetGroup(passGroupRewardData->passGroupId);
  // The premium column is decided once for the whole list. When it is closed, the free column is
  // still claimed.
  const bool takePremium = group != nullptr && pass_list_detail::PremiumOpen<S>(*group);
  // Two columns of at most two rewards per row.
  taken.reserve(listItem.size() * (S::IS_EVENT ? 4 : 2));
  // One pass can take several steps because each claim makes the following id the next one. With 3
  // claimed and 4 to 6 reached, row 4 moves the id to 4, which opens row 5, and so on. This relies
  // on the rows standing in ascending id order.
  for (PassListRow<S>* row : listItem)
    if (row != nullptr && row->node()->activeSelf()) row->AppendRewardDataAndSetRewardComplete(takePremium, taken);
  return taken;
}

template <class S>
void PassListFrame<S>::OnUpdateListItem(bool /*premium*/, const Step& row) {
  // A claim of step n can open only step n + 1, and the claimed cell has already redrawn itself,
  // so one row is refreshed. The status callback comes after, so it sees the updated row.
  for (PassListRow<S>* shown : listItem) {
    if (shown == nullptr || !shown->node()->activeSelf() || shown->DataId() != row.id + 1) continue;
    shown->Refresh();
    if (callbackUpdateItemStatus) callbackUpdateItemStatus();
    return;
  }
}

template <class S>
void PassListFrame<S>::OnBtnPurchaseTicket() {
  if (callbackPurchaseTicket) callbackPurchaseTicket();
}

template <class S>
void PassListFrame<S>::SetTicketButton() {
  using namespace pass_list_detail;
  const typename S::Group* group = passGroupRewardData != nullptr ? S::GetGroup(passGroupRewardData->passGroupId) : nullptr;
  if (group == nullptr) return;
  SetSprite(imgProgressFrame, group->imgProgressFrame);
  SetSprite(imgProgressBar, group->imgProgressBar);
  if (imgProgressEnableDeco != nullptr)
    SetSprite(imgProgressEnableDeco->GetComponent<platform::Image>(), group->imgProgressEnableDeco);
  if (imgProgressDisableDeco != nullptr)
    SetSprite(imgProgressDisableDeco->GetComponent<platform::Image>(), group->imgProgressDisableDeco);
  // Only a Cash pass has a ticket to sell. For the others the cover is hidden and the ticket's
  // price and state are not looked up.
  if (group->premiumPriceType != GoodsType::Cash) {
    SetActive(framePremiumDisable, false);
    return;
  }
  // The cover is shown first and hidden again at the end if the ticket is already bought. An empty
  // sprite name leaves the image that is already there.
  SetActive(framePremiumDisable, true);
  if (!group->imgTicketIcon.empty()) SetSprite(imgTicket, group->imgTicketIcon);
  if (!group->imgTicketDeco.empty()) {
    SetSprite(imgTicketDecoL, group->imgTicketDeco);
    SetSprite(imgTicketDecoR, group->imgTicketDeco);
  }
  if (!group->imgTicketName.empty()) SetSprite(imgTicketName, group->imgTicketName);
  const ShopData* ticket = S::TicketRow(*group);
  UIHelper::SetText(txtTicketPrice, ticket != nullptr ? UIShopItem::CashPriceText(*ticket) : std::string());
  const TicketState state = S::TicketState(*group, eventGroupId);
  // The ticket is greyed while another purchase must come first, and for the event set also when
  // its sale is over. Both colours are set explicitly, so a ticket that becomes available turns
  // white again.
  const bool grey = state == TicketState::Previous || (S::IS_EVENT && state == TicketState::EndOfSale);
  const platform::Color colour = grey ? platform::Color(0.5f, 0.5f, 0.5f, 1.0f) : platform::Color::white();
  for (platform::Image* image : {imgTicket, imgTicketDecoL, imgTicketDecoR, imgTicketName})
    if (image != nullptr) image->SetColor(colour);
  if (txtTicketPrice != nullptr) txtTicketPrice->SetColor(colour);
  if (state == TicketState::Purchased) SetActive(framePremiumDisable, false);
}

// ---- group ----

template <class S>
void PassGroupPanel<S>::Awake() {
  platform::SceneNode* root = node();
  imgBg = UI::FindPart<platform::Image>(root, "Bg");
  // For the event set these lookups are left out at compile time, and the members keep their null
  // defaults.
  if constexpr (!S::IS_EVENT) {
    imgBanner = UI::FindPart<platform::Image>(root, "Banner");
    imgGroupTitle = UI::FindPart<platform::Image>(root, "GroupTitle");
    txtGroupTitle = UI::FindPart<platform::Label>(root, "TxtGroupTitle");
    txtGroupInfo = UI::FindPart<platform::Label>(root, "TxtGroupInfo");
    txtTicketInfo = UI::FindPart<platform::Label>(root, "TxtTicketInfo");
  }
  txtProgressInfo = UI::FindPart<platform::Label>(root, "TxtProgressInfo");
  btnEnableRewardAll = UI::FindPart<platform::Button>(root, "BtnEnableRewardAll");
  imgBtnEnableRewardAll = UI::FindPart<platform::Image>(root, "BtnEnableRewardAll");
  txtBtnEnableRewardAll = UI::FindPart<platform::Label>(root, "BtnEnableRewardAll/Text");
  btnDisableRewardAll = UI::FindPart<platform::Button>(root, "BtnDisableRewardAll");
  imgBtnDisableRewardAll = UI::FindPart<platform::Image>(root, "BtnDisableRewardAll");
  txtBtnDisableRewardAll = UI::FindPart<platform::Label>(root, "BtnDisableRewardAll/Text");
  uiPassListFrame = UI::FindPart<PassListFrame<S>>(root, "Frame");
}

template <class S>
void PassGroupPanel<S>::ShowEmpty() {
  // The caller's row may not outlive this call (it names no table group); keep nothing of it.
  empty = true;
  // The null pointer also makes the panel ignore claim-all and ticket presses until a group with
  // steps is shown.
  passGroupData = nullptr;
  UIHelper::SetActive(uiPassListFrame, false);
  UIHelper::SetActive(btnEnableRewardAll, false);
  UIHelper::SetActive(btnDisableRewardAll, false);
  UIHelper::SetActive(txtProgressInfo, false);
  UIHelper::SetActive(txtTicketInfo, false);
}

template <class S>
void PassGroupPanel<S>::Refresh(int32_t eventId, const Group& group, Callback callback) {
  // The callback comes by value. OnSave and OnPurchase pass this panel's own member, and the copy
  // made for the call keeps it intact while the member is assigned again.
  eventGroupId = eventId;
  passGroupData = &group;
  callbackUpdateItemStatus = std::move(callback);
  const typename S::Steps* steps = S::GetSteps(group.id);
  // This check comes before the frame or any label is touched, so a group without steps does not
  // leave a half-drawn panel.
  if (steps == nullptr || steps->dicRewardData.empty() || !S::StepsUsable(*steps)) {
    LogUtil::LogError(core::Format("pass group {0} has no usable steps; the panel stays empty", group.id));
    ShowEmpty();
    return;
  }
  empty = false;
  UIHelper::SetActive(uiPassListFrame, true);
  if (uiPassListFrame != nullptr) {
    // For the event set the function stays empty, and the frame tests it before calling, so a
    // single claim there sends no status change through the panel.
    std::function<void()> itemStatus;
    if constexpr (!S::IS_EVENT) itemStatus = [this] { OnUpdateItemStatus(); };
    uiPassListFrame->Refresh(eventGroupId, *steps, [this] { OnBtnPurchaseTicket(); }, std::move(itemStatus));
  }
  SetGroupInfo();
  if constexpr (!S::IS_EVENT) {
    // A pass kind without a ticket text leaves key null, which hides the label instead of keeping
    // the previous group's text.
    const char* key = nullptr;
    switch (group.passType) {
      case ZELRA::Data::MissionPassType::Level:
      case ZELRA::Data::MissionPassType::ChaosNormal: key = "pass_info_txt"; break;
      case ZELRA::Data::MissionPassType::Season: key = "season_pass_info"; break;
      case ZELRA::Data::MissionPassType::Daily: key = "pass_daily_txt2"; break;
      default: break;
    }
    UIHelper::SetActive(txtTicketInfo, key != nullptr);
    if (key != nullptr) UIHelper::SetText(txtTicketInfo, StringManager::Instance()->GetText(key));
  }
  // Asked after the frame's refresh, since it reads the statuses the cells have just worked out.
  // Exactly one of the two buttons is meant to be active, so both are set from the same value.
  const bool enable = uiPassListFrame != nullptr && uiPassListFrame->EnableReward();
  UIHelper::SetActive(btnEnableRewardAll, enable);
  UIHelper::SetActive(btnDisableRewardAll, !enable);
  RefreshProgressText();
}

template <class S>
void PassGroupPanel<S>::SetGroupInfo() {
  using namespace pass_list_detail;
  // passGroupData must not be null here; Refresh sets it first and leaves early for an empty
  // group.
  const Group& group = *passGroupData;
  SetSprite(imgBg, group.imgBg);
  SetSprite(imgBtnEnableRewardAll, group.imgBtnRewardAll);
  SetSprite(imgBtnDisableRewardAll, group.imgBtnRewardAll);
  UIHelper::SetOutlineColor(txtBtnEnableRewardAll, ToColor(group.colorRewardAllFontOutline));
  UIHelper::SetOutlineColor(txtBtnDisableRewardAll, ToColor(group.colorRewardAllFontOutline));
  if constexpr (!S::IS_EVENT) {
    StringManager* texts = StringManager::Instance();
    SetSprite(imgBanner, group.imgGroupBanner);
    SetSprite(imgGroupTitle, group.imgGroupName);
    UIHelper::SetText(txtGroupTitle, texts->GetText(group.name));
    UIHelper::SetText(txtGroupInfo, texts->GetText(group.txtGroupInfo));
    UIHelper::SetOutlineColor(txtGroupInfo, ToColor(group.colorInfoFontOutline));
    // A bought ticket replaces the group text set just above, so this has to come after it.
    if (group.premiumPriceType == GoodsType::Cash && S::TicketCount(group) >= 1)
      UIHelper::SetText(txtGroupInfo, texts->GetText(group.txtGroupInfoBoughtTicket));
  }
}

template <class S>
void PassGroupPanel<S>::RefreshProgressText() {
  // Asks for the progress form of the text, not the row form. An empty answer, as for a mission
  // pass kind without a common text, hides the label.
  const std::string text = S::CountText(passGroupData->passType,
                                        S::ReadProgress(eventGroupId, passGroupData->id).count, false);
  UIHelper::SetActive(txtProgressInfo, !text.empty());
  UIHelper::SetText(txtProgressInfo, text);
}

template <class S>
void PassGroupPanel<S>::OnUpdateItemStatus() {
  if (callbackUpdateItemStatus && passGroupData != nullptr) callbackUpdateItemStatus(*passGroupData);
}

template <class S>
void PassGroupPanel<S>::OnBtnEnableRewardAll() {
  // An empty panel has no group row, and RunReward reads that row without checking it, so this
  // test has to come first.
  if (empty || passGroupData == nullptr) return;
  if (S::ClaimLocked()) {
    UIAlert::Pop("content_lock_txt");
    return;
  }
  if (playBtnAction) return;
  playBtnAction = true;
  RunReward();
}

template <class S>
void PassGroupPanel<S>::OnBtnDisableRewardAll() {
  UIAlert::Pop("quest_null");
}

template <class S>
void PassGroupPanel<S>::RunReward() {
  HeroData* hero = GameContext::GetCurrentHeroData();
  if (hero == nullptr || uiPassListFrame == nullptr) {
    playBtnAction = false;
    return;
  }
  const int32_t groupId = passGroupData->id;
  // Both rewarded ids are read before the list is claimed, because claiming moves them and the log
  // needs the old values.
  const PassProgressValues before = S::ReadProgress(eventGroupId, groupId);
  std::vector<Item::MissionPassRewardItemData> rewards = uiPassListFrame->GetRewardDataAndSetRewardComplete();
  // An empty list means no step was claimed, so the flag is released and no save or log is sent.
  if (rewards.empty()) {
    playBtnAction = false;
    UIAlert::Pop("quest_null");
    return;
  }
  std::vector<LogGoodsData> records;
  // Leaves room for one record per reward and the two rewarded-id records added below.
  records.reserve(rewards.size() + 2);
  bool addedItemIsNew = false;
  hero->AddRewards(std::span<const Item::MissionPassRewardItemData>(rewards), addedItemIsNew, true, true, &records);
  S::GuideQuestStep(*hero, groupId);
  NetworkManager* network = NetworkManager::Instance();
  // The window's id is stored ahead of the request so that OnSave can close it. The callback holds
  // an object reference because the panel may be gone when the answer arrives.
  idServerWaitWindow = UI::ServerWaitWindow::Pop();
  const platform::ObjectRef<PassGroupPanel<S>> self(this);
  const SaveType parts[] = {S::SAVE_PART};
  network->RequestSaveData(
      true,
      [self](NetworkRequestResult result, const std::string& data) {
        if (PassGroupPanel<S>* panel = self.Get()) panel->OnSave(result, data);
      },
      parts);
  int32_t freeCount = 0;
  int32_t premiumCount = 0;
  // The conditional picks which counter is raised. Rewards are counted, not steps, so an event
  // step with two rewards in a column adds 2.
  for (const Item::MissionPassRewardItemData& reward : rewards) (reward.premium ? premiumCount : freeCount)++;
  const PassProgressValues after = S::ReadProgress(eventGroupId, groupId);
  // One record per column, written even when a column gave nothing. Claiming free steps 4 to 6
  // with one reward each logs 3, 3, 6: the old id, the count and the new id.
  records.emplace_back("보상받은 아이디", before.baseRewardedId, freeCount, after.baseRewardedId);
  records.emplace_back("고급 보상받은 아이디", before.premiumRewardedId, premiumCount, after.premiumRewardedId);
  const int64_t now = NetworkManager::ServerTime();
  network->RequestGameLog(S::LOG_TITLE, records, now, now,
                          core::Format("{0}({1}) 모두받기", StringManager::Instance()->GetText(passGroupData->name), groupId));
}

template <class S>
void PassGroupPanel<S>::OnSave(NetworkRequestResult result, const std::string& /*data*/) {
  UI::ServerWaitWindow::Close(idServerWaitWindow);
  idServerWaitWindow = -1;
  // Shown for a failed save too, since the rewards are already granted; a failure adds its own
  // message and marks the part for the next save.
  UIAlert::Pop("getall");
  if (result != NetworkRequestResult::Success) {
    NetworkManager::Instance()->AddSaveDataType({S::SAVE_PART});
    UIAlert::Pop("error_request_fail", false, "", {"pass rewards"});
  }
  // The owner is told first and the panel redrawn after. The group is tested again in between
  // because the callback runs code outside this class, which may have refreshed the panel and
  // emptied it.
  OnUpdateItemStatus();
  if (passGroupData != nullptr) Refresh(eventGroupId, *passGroupData, callbackUpdateItemStatus);
  playBtnAction = false;
}

template <class S>
void PassGroupPanel<S>::OnBtnPurchaseTicket() {
  using namespace pass_list_detail;
  if (passGroupData == nullptr) return;
  const Group& group = *passGroupData;
  if constexpr (S::IS_EVENT) {
    if (S::ClaimLocked()) {
      UIAlert::Pop("content_lock_txt");
      return;
    }
  }
  // The flag is shared with claim-all, so a purchase cannot start while a claim is being saved,
  // nor a claim while the purchase popup is open.
  if (playBtnAction || group.premiumPriceType != GoodsType::Cash) return;
  switch (S::TicketState(group, eventGroupId)) {
    case TicketState::Purchased: UIAlert::Pop("pass_limite"); return;
    case TicketState::AbleTo: {
      const ShopData* ticket = S::TicketRow(group);
      if (ticket == nullptr) {
        UIAlert::Pop("buy_fail");
        return;
      }
      // Set before the popup opens and held through confirmation and purchase. It is released when
      // the popup does not open, when the player declines, or in OnPurchase.
      playBtnAction = true;
      const platform::ObjectRef<PassGroupPanel<S>> self(this);
      const bool opened = BuyItemPopup::Show(
          *ticket,
          [self](const ShopData& row, bool confirm, int count) {
            if (PassGroupPanel<S>* panel = self.Get()) panel->OnBuyItemPopup(row, confirm, count);
          },
          S::IS_EVENT ? eventGroupId : group.id);
      if (!opened) playBtnAction = false;
      return;
    }
    case TicketState::Previous:
      if constexpr (!S::IS_EVENT) {
        // The ticket needs an earlier purchase, whose shop row id is premiumPurchaseCondition, and
        // the message names that product. Only Season and Level have such a message, and the name
        // is empty when the row is not found.
        const ShopData* needed = TableManager::Instance()->Get<ShopData>(group.premiumPurchaseCondition);
        const std::string name = needed != nullptr ? StringManager::Instance()->GetText(needed->name) : std::string();
        if (group.passType == MissionPassType::Season) {
          UIAlert::Pop("buy_chapter_pass_n", false, "", {name});
        } else if (group.passType == MissionPassType::Level) {
          UIAlert::Pop("buy_level_pass_n", false, "", {name});
        } else {
          UIAlert::Pop("buy_fail");
        }
        return;
      }
      UIAlert::Pop("buy_fail");
      return;
    case TicketState::EndOfSale:
      UIAlert::Pop(S::IS_EVENT ? "pass_end_info" : "buy_fail");
      return;
    default: UIAlert::Pop("buy_fail"); return;
  }
}

template <class S>
void PassGroupPanel<S>::OnBuyItemPopup(const ShopData& shopData, bool confirm, int purchaseCount) {
  // Declining ends the purchase here. After a confirmation the flag stays set until the purchase
  // manager reports back to OnPurchase.
  if (!confirm) {
    playBtnAction = false;
    return;
  }
  const platform::ObjectRef<PassGroupPanel<S>> self(this);
  Game::Shop::PurchaseManager::Instance()->Purchase(shopData, purchaseCount, [self](const ShopData& row, bool success) {
    if (PassGroupPanel<S>* panel = self.Get()) panel->OnPurchase(row, success);
  });
}

template <class S>
void PassGroupPanel<S>::OnPurchase(const ShopData& /*shopData*/, bool success) {
  // A successful purchase redraws the whole panel, which hides the ticket cover, opens reached
  // premium steps and sets the claim-all buttons again. A failed one leaves the panel as it was
  // and only releases the flag.
  if (success && passGroupData != nullptr) {
    OnUpdateItemStatus();
    Refresh(eventGroupId, *passGroupData, callbackUpdateItemStatus);
  }
  playBtnAction = false;
}
