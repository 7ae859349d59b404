/*
 * Turns static toast calls into pooled lines on the current alert. The variants build a text key,
 * icon and parameters and end in InstancePop, or InstancePopText for ready text, which takes a
 * line from the pool, fills it and lets MoveOthersText stack it. OnUpdate returns finished lines
 * to the pool. activeList holds the shown lines oldest first, and both the stacking and the
 * eviction rely on that order.
 */
#include "ui/framework/ui_alert.h"

#include <algorithm>

#include "sound/sound_manager.h"
#include "core/composite_format.h"
#include "core/toast_channel.h"
#include "battle/combat/cooltime_manager.h"
#include "core/string_manager.h"
#include "model/player/wealth.h"
#include "data/pet_data.h"
#include "data/table_manager.h"
#include "model/items/item_info.h"
#include "model/items/item_table.h"
#include "model/items/reward_item_data.h"
#include "platform/scene_node.h"
#include "platform/ui/rect_transform.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_manager.h"

platform::ObjectRef<UIAlert> UIAlert::instance;

namespace {

// The height a line without a rectangle takes.
constexpr float kDefaultLineHeight = 80.0f;

}  // namespace

UIAlert::UIAlert(const UIAlert& other)
    : UI::UISystemWindow(other), maxShowCount(other.maxShowCount), spacing(other.spacing) {}

void UIAlert::Awake() {
  UI::UISystemWindow::Awake();
  textRoot = node()->Find("TextRoot");
  // Without a TextRoot the lines are parented to the alert's own node.
  if (textRoot == nullptr) textRoot = node();
  startPosition = node()->Find("StartPosition");
  alertTextPrefab = node()->Find("AlertText");
  pool = ComponentPool<AlertText>::CreateComponentPool<AlertTextPool>(node(), alertTextPrefab, "AlertTextPool");
  if (pool != nullptr) pool->Initialize(maxShowCount, false, true);
  // A negative maxShowCount becomes 0 here; cast directly, it would turn into a huge reservation.
  const size_t capacity = maxShowCount > 0 ? static_cast<size_t>(maxShowCount) : 0;
  // One extra place, because a new line is appended before the oldest is evicted.
  activeList.reserve(capacity + 1);
  finishStack.reserve(capacity);
}

UIAlert* UIAlert::Instance() {
  UIAlert* alert = instance.Get();
  // A cached alert that still exists but is closed is not reused; the window manager is asked
  // again.
  if (alert != nullptr && alert->IsActive()) return alert;
  // Never fetched, gone with its scene, or closed: the current scene's alert.
  if (!UIManager::HasInstance()) return nullptr;
  alert = UIManager::Instance()->GetOrCreateWidget<UIAlert>();
  instance = platform::ObjectRef<UIAlert>(alert);
  return alert;
}

std::string UIAlert::FormatAmount(int64_t amount) { return ToastChannel::FormatAmount(amount); }

namespace {

// The toasts of the floors below, shown by the alert.
class AlertRoute final : public ToastChannel::Route {
 public:
  void Pop(const std::string& stringKey, bool playSound, const std::string& spriteName,
           std::vector<std::string> param) override {
    UIAlert::Pop(stringKey, playSound, spriteName, std::move(param));
  }
  void Pop(GoodsType wealthType, const std::string& stringKey, bool playSound, std::vector<std::string> param) override {
    UIAlert::Pop(wealthType, stringKey, playSound, std::move(param));
  }
  void PopText(const std::string& stringText, bool playSound) override { UIAlert::PopText(stringText, playSound); }
  void PopWithRepeatCheck(const std::string& stringKey, bool playSound, const std::string& spriteName) override {
    UIAlert::PopWithRepeatCheck(stringKey, playSound, spriteName);
  }
  void NotEnoughPop(GoodsType wealthType, bool playSound) override { UIAlert::NotEnoughPop(wealthType, playSound); }
  void GetItemPop(int32_t itemNo, int64_t itemCount) override { UIAlert::GetItemPop(itemNo, itemCount); }
};

}  // namespace

ToastChannel::Route* UIAlert::ToastRoute() {
  // One route for the whole run, built on the first call; callers must not delete the pointer.
  static AlertRoute route;
  return &route;
}

void UIAlert::PlayDenySound(bool playSound) {
  if (playSound) SoundManager::Instance()->PlaySFX(SoundManager::SFXType::Deny);
}

void UIAlert::Pop(const std::string& stringKey, bool playSound, const std::string& spriteName,
                  std::vector<std::string> param) {
  if (UIAlert* alert = Instance()) alert->InstancePop(stringKey, playSound, spriteName, std::move(param));
}

void UIAlert::Pop(GoodsType wealthType, const std::string& stringKey, bool playSound, std::vector<std::string> param) {
  // Goods without an icon name give an empty sprite name.
  Pop(stringKey, playSound, ItemTable::GetGoodsIconName(wealthType).value_or(""), std::move(param));
}

void UIAlert::PopText(const std::string& stringText, bool playSound) {
  if (UIAlert* alert = Instance()) alert->InstancePopText(stringText, playSound);
}

void UIAlert::PopWithRepeatCheck(const std::string& stringKey, bool playSound, const std::string& spriteName) {
  CooltimeManager* cooltimes = CooltimeManager::Instance();
  // A key still in its cooldown is dropped here. Without a cooltime manager there is no repeat
  // check and the toast goes out each time.
  if (cooltimes != nullptr && !cooltimes->IsShowAlert(stringKey)) return;
  Pop(stringKey, playSound, spriteName);
  if (cooltimes != nullptr) cooltimes->OnShowAlert(stringKey);
}

void UIAlert::NotEnoughPop(GoodsType wealthType, bool playSound) {
  Pop(wealthType, Wealth::GetWealthTypeString(wealthType, "not_enough_"), playSound);
}

void UIAlert::GetWhealthPop(GoodsType wealthType, int64_t count, bool /*playSound*/) {
  // The caller's playSound is ignored and false is passed, as the only sound Pop can play is the
  // deny sound.
  Pop(wealthType, Wealth::GetWealthTypeString(wealthType, "get_"), false, {FormatAmount(count)});
}

void UIAlert::GetItemPop(int32_t itemNo, int64_t itemCount) {
  const Item::ItemInfo* row = TableManager::Instance()->Get<Item::ItemInfo>(itemNo);
  // An unknown item number raises no toast.
  if (row == nullptr) return;
  GetRewardPop("get_item", row->Grade(), row->name, itemCount);
}

void UIAlert::GetRewardPop(const std::string& formatKey, ItemGrade grade, const std::string& nameKey,
                           std::optional<int64_t> count) {
  // The order is fixed by the texts' placeholders: colour code first, translated name second and,
  // when there is a count, the formatted amount third.
  std::vector<std::string> param = {UIHelper::GetItemColorCode(grade), StringManager::Instance()->GetText(nameKey)};
  if (count) param.push_back(FormatAmount(*count));
  Pop(formatKey, false, "", std::move(param));
}

void UIAlert::GetRewardPop(const Item::RewardItemData& reward) {
  // The type decides which field identifies the reward: subType holds the goods type for Goods,
  // while Pet and Item use no as a table key.
  switch (reward.type()) {
    case RewardItemType::Goods:
      GetWhealthPop(static_cast<GoodsType>(reward.subType), reward.count);
      break;
    case RewardItemType::Pet: {
      const PetData* pet = TableManager::Instance()->Get<PetData>(reward.no);
      if (pet != nullptr) GetRewardPop("get_pet", pet->grade, pet->name, std::nullopt);
      break;
    }
    case RewardItemType::Item:
      GetItemPop(reward.no, reward.count);
      break;
    default:  // titles, passive skills and unknown rewards raise no toast
      break;
  }
}

platform::Vector3 UIAlert::StartPosition() const {
  // Without a StartPosition node, lines start at the zero vector, in local coordinates.
  return startPosition != nullptr ? startPosition->localPosition() : platform::Vector3{};
}

AlertText* UIAlert::TakeLine() { return pool != nullptr ? pool->Pop(textRoot) : nullptr; }

void UIAlert::InstancePop(const std::string& stringKey, bool playSound, const std::string& spriteName,
                          std::vector<std::string> param) {
  AlertText* line = TakeLine();
  // With no line to show, the deny sound is skipped too.
  if (line == nullptr) return;
  line->Refresh(stringKey, spriteName, std::move(param));
  MoveOthersText(line);
  PlayDenySound(playSound);
}

void UIAlert::InstancePopText(const std::string& stringText, bool playSound) {
  AlertText* line = TakeLine();
  if (line == nullptr) return;
  line->RefreshText(stringText, "");
  MoveOthersText(line);
  PlayDenySound(playSound);
}

// Puts the new line at the start point, sends each older line one step further up, then evicts the
// oldest lines above the limit.
void UIAlert::MoveOthersText(AlertText* newLine) {
  const platform::Vector3 start = StartPosition();
  newLine->node()->SetLocalPosition(start);
  // The step is measured once, from the first line that arrives while another is shown, and then
  // kept for all later lines. A line with no rectangle and a spacing of 10 gives 80 + 10 = 90.
  if (!activeList.empty() && !positionTerm) {
    const auto* rect = newLine->GetComponent<platform::RectTransform>();
    const float height = rect != nullptr ? rect->rect().height : kDefaultLineHeight;
    positionTerm = platform::Vector3{0.0f, height + spacing, 0.0f};
  }
  if (positionTerm) {
    float step = 1.0f;
    // Walks from the newest to the oldest. With a step of 90 the previous line goes to start + 90
    // and the one before it to start + 180. Targets are counted from the start point, so a line
    // still moving does not add up errors. The new line is not in the list yet and stays at the
    // start.
    for (auto it = activeList.rbegin(); it != activeList.rend(); ++it, step += 1.0f)
      (*it)->MoveTo(start + *positionTerm * step);
  }
  activeList.push_back(newLine);
  // With a limit of 8, the ninth line pushes out the first. With a limit of 0 the new line itself
  // goes straight back.
  while (static_cast<int>(activeList.size()) > maxShowCount) {
    AlertText* oldest = activeList.front();
    // The line's animation is completed before it returns to the pool for reuse.
    oldest->OnCompleteAnimation();
    activeList.erase(activeList.begin());
    pool->Push(oldest);
  }
}

bool UIAlert::OnUpdate(float deltaTime) {
  // When the base window reports true, this update ends here and no lines are collected.
  if (UI::UISystemWindow::OnUpdate(deltaTime)) return true;
  finishStack.clear();
  // Finished lines are gathered first and removed in a second pass, because erasing from
  // activeList inside this loop would invalidate its iterator.
  for (AlertText* line : activeList)
    if (line->IsFinish()) finishStack.push_back(line);
  for (AlertText* line : finishStack) {
    // The search always succeeds: finishStack was just filled from activeList.
    activeList.erase(std::find(activeList.begin(), activeList.end(), line));
    pool->Push(line);
  }
  finishStack.clear();
  return false;
}
