#include "ui/framework/ui_manager.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "resources/resource_manager.h"
#include "core/game_context.h"
#include "core/toast_channel.h"
#include "core/ui_event_channel.h"
#include "core/game_context.h"
#include "battle/world/modes/mode_run_end.h"
#include "ui/framework/bottom_window.h"
#include "ui/framework/ui_alert.h"
#include "ui/hud/ui_guide_quest.h"
#include "ui/hud/ui_guide_quest_add.h"
#include "core/string_manager.h"
#include "net/server_responses.h"
#include "ui/framework/server_wait_window.h"
#include "ui/framework/ui_common_popup.h"
#include "ui/framework/ui_item_assets.h"
#include "ui/framework/ui_reward_icon.h"
#include "ui/framework/ui_system_notice_popup.h"
#include "ui/hud/common_top_widget.h"
#include "ui/hud/ui_damage_font_ch.h"
#include "ui/windows/inventory/inventory_window.h"
#include "ui/windows/inventory/ui_item_frame_data.h"
#include "ui/windows/inventory/ui_item_grade_data.h"
#include "ui/windows/inventory/ui_item_icon_scale_data.h"

namespace UI {
namespace {

// A channel of that key kept for the whole run (it outlives every manager and listener).
template <class T>
T* SharedChannel(const char* key) {
  static T* channel = [key] {
    auto* made = new T();
    made->key = key;
    made->name = key;
    made->OnEnable();
    return made;
  }();
  return channel;
}

// The popup on screen that shows the notice record.
platform::ObjectRef<UISystemNoticePopup>& PopupWindow() {
  static platform::ObjectRef<UISystemNoticePopup> window;
  return window;
}

// "HH:mm" of Unix seconds, UTC.
std::string HourMinute(int64_t unixSeconds) {
  constexpr int64_t kDay = 86400;
  const int64_t inDay = ((unixSeconds % kDay) + kDay) % kDay;
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(inDay / 3600), static_cast<int>(inDay % 3600 / 60));
  return text;
}

// The notices and the item, wealth and red-dot events of the floors below, shown and raised here.
class NoticeRoute final : public SystemNoticeChannel::Route {
 public:
  // The popup is made on first use under the System root.
  void Show(const SystemNoticeChannel::Notice& notice) override {
    // A copy: opening the window may show another notice, which refills the record.
    const SystemNoticeChannel::Notice shownNotice = notice;
    platform::ObjectRef<UISystemNoticePopup>& window = PopupWindow();
    if (!window && UIManager::HasInstance()) {
      if (platform::SceneNode* system = UIManager::Instance()->GetUIRoot(UIManager::AttachRootType::System))
        window = platform::ObjectRef<UISystemNoticePopup>(UISystemNoticePopup::Show(system));
    }
    if (UISystemNoticePopup* shown = window.Get()) {
      const SystemNoticeChannel::Callback callback = shownNotice.callback;
      shown->Open(shownNotice.title, shownNotice.desc, shownNotice.txtBtnOk, shownNotice.txtBtnCancel,
                  [callback](UISystemNoticePopup::Response response) {
                    if (callback) callback(static_cast<int>(response));
                  });
    }
  }
};

class EventRoute final : public UIEventChannel::Route {
 public:
  void SendEventNewMark(NewMarkType badge, bool isNew) override { UIManager::SendEventNewMark(badge, isNew); }
  void SendEventEquipItemChange(EquipSlot slotType, Item::ItemData* itemData) override {
    UIManager::SendEventEquipItemChange(slotType, itemData);
  }
  void SendEventNewItem(ItemType type, bool isNew) override { UIManager::SendEventNewItem(type, isNew); }
  void SendWealthChangeEvent(GoodsType type, int64_t deltaCount, int64_t remainCount) override {
    UIManager::SendWealthChangeEvent(type, deltaCount, remainCount);
  }
  void SendEventUseItem(int itemNo) override { UIManager::SendEventUseItem(itemNo); }
  void SendEventItemChange(const std::vector<int>& itemNos) override { UIManager::SendEventItemChange(itemNos); }
};

// The key of the red-dot store that the HUD templates' badge handlers name.
constexpr const char* kHudNewMarkKey = "hud_new_mark";

// The templates that the game opens at once later, loaded at boot in this order.
constexpr const char* kBootWindows[] = {"UICommonPopup", "FadeWindow", "LoadingWindow", "UIAlert"};

// The 18 templates of the battle screen, in load order.
constexpr const char* kBattleSceneWindows[] = {
    "FloatingUIWidget",   "UIMinimap",   "UITopMenuButtonWidget", "UIChatWidget", "UserInputController",
    "UIMonsterRemainCount", "UIMonsterRemainCountInChaos", "CommonTopWidget", "BattleBottomWidget",
    "StatusWindow",       "InventoryWIndow", "SkillWindow",        "DungeonWindow",
    "UIDeathConfirmWindow", "UIToolTip",   "AttendancePopup",      "QuestPopup",
    "MissionPassPopup",
};

}  // namespace

UIManager::UIManager(const UIManager& other)
    : MonoSingleton<UIManager>(other), rewardIconPrefab(other.rewardIconPrefab), newMarkEventKey(other.newMarkEventKey) {
  for (const WidgetRoot& entry : other.widgetRoots)
    if (!entry.rootPath.empty()) widgetRoots.push_back({entry.name, entry.type, nullptr, entry.rootPath});
}

void UIManager::init() {
  ToastChannel::SetRoute(UIAlert::ToastRoute());
  static NoticeRoute noticeRoute;
  SystemNoticeChannel::SetRoute(&noticeRoute);
  static EventRoute eventRoute;
  UIEventChannel::SetRoute(&eventRoute);
  // The modes' dialogs are the common popup.
  ModeRunEnd::SetPopupOpener([](const std::function<ModeRunEnd::PopupTexts()>& texts, std::function<void()> onAnswer) {
    UICommonPopup* popup = HasInstance() ? Instance()->CreateWindow<UICommonPopup>() : nullptr;
    if (popup == nullptr) return false;
    const ModeRunEnd::PopupTexts shown = texts();
    popup->Open(shown.title, shown.message, shown.cancelText, shown.okText,
                [onAnswer = std::move(onAnswer)](UICommonPopup::Response) {
                  if (onAnswer) onAnswer();
                });
    return true;
  });
  // Going back to the title closes every window first.
  GameContext::SetLeaveForTitleListener([] {
    if (HasInstance()) Instance()->CloseAll(true);
  });
  const size_t capacity = widgetRoots.size();
  roots_.reserve(capacity);
  activeWidgets_.reserve(capacity);
  for (WidgetRoot& entry : widgetRoots) {
    if (entry.root == nullptr && !entry.rootPath.empty() && node() != nullptr) entry.root = node()->Find(entry.rootPath);
    if (!roots_.try_emplace(entry.type, entry.root).second) continue;
    activeWidgets_.try_emplace(entry.type);
    rootOrder_.push_back(entry.type);
  }
  rootCanvas_ = GetComponent<platform::Canvas>();
  // The item-change, item-use and equipment-change channels: one each for the run when the
  // template sets none, so the windows that list items and the quick slots hear of changes.
  if (onChangeItem == nullptr) onChangeItem = SharedChannel<GameEventIntArray>("ui_change_item");
  if (onUseItem == nullptr) onUseItem = SharedChannel<GameEventInt>("ui_use_item");
  if (onChangeEquipItem == nullptr) onChangeEquipItem = SharedChannel<GameEventEquipItem>("ui_change_equip_item");
  // The red-dot store under the key the HUD's badges listen on, so the badges this manager sets
  // show on the bars. The first enabled copy of a key holds the state; the HUD's copies act
  // through it.
  if (newMarkEvent == nullptr) {
    ownNewMarkEvent_ = std::make_unique<GameEventNewMark>();
    ownNewMarkEvent_->key = newMarkEventKey.empty() ? kHudNewMarkKey : newMarkEventKey;
    ownNewMarkEvent_->name = ownNewMarkEvent_->key;
    ownNewMarkEvent_->OnEnable();
    newMarkEvent = ownNewMarkEvent_.get();
  }
  // The character images of every bitmap number on screen: 10, made on demand, growing.
  if (node() != nullptr) {
    auto* dmgFontCharPool = ObjectPool<UIDamageFontCh>::CreatePool<UIDamageFontChPool>(node(), nullptr, "DamageFontCharPool");
    if (dmgFontCharPool != nullptr) {
      dmgFontCharPool->Initialize(10, false, true);
      UIDamageFontChPool::SetShared(dmgFontCharPool);
    }
    // The reward icons the windows share: ten, growing.
    rewardIconPool_ = ComponentPool<UIRewardIcon>::CreateComponentPool<UIRewardIconPool>(node(), nullptr, "[RewardIconPool]");
    if (rewardIconPool_ != nullptr) rewardIconPool_->Initialize(UIRewardIconPool::POOL_SIZE, false, true);
  }
}

UIRewardIconPool* UIManager::RewardIconPool() {
  // The template may be loaded after the manager (built in, or by the boot's load).
  if (rewardIconPool_ != nullptr && rewardIconPool_->prefab == nullptr && !rewardIconPrefab.empty())
    rewardIconPool_->prefab = UIPrefab(rewardIconPrefab);
  return rewardIconPool_;
}

void UIManager::OnDestroy() { ReleaseNoticePopup(); }

GameScene* UIManager::CurrentScene() {
  return GameContext::CurrentGameScene();
}

std::string UIManager::PrefabAddress(const std::string& widgetClassName) {
  ResourceManager* resources = ResourceManager::Instance();
  return resources != nullptr ? resources->GetPrefabAddress(widgetClassName) : std::string();
}

platform::SceneNode* UIManager::UIPrefab(const std::string& address) {
  ResourceManager* resources = ResourceManager::Instance();
  return resources != nullptr ? resources->GetUIPrefab(address) : nullptr;
}

platform::Routine UIManager::Load() {
  InitalizeNewEvent();
  // One after the other. Each routine is named before it is awaited: operands of co_await that hold
  // objects with destructors are not reliable with every compiler.
  for (const char* name : kBootWindows) {
    platform::Routine load = LoadPrefab(name);
    co_await std::move(load);
  }
  if (!rewardIconPrefab.empty()) {
    platform::Routine load = LoadTemplate(rewardIconPrefab);
    co_await std::move(load);
    RewardIconPool();
  }
  WindowPoolRoot();
  if (ResourceManager* resources = ResourceManager::Instance()) {
    itemFrameData_ = UIItemAssets::GetUIItemFrameData(*resources);
    itemGradeData_ = UIItemAssets::GetUIItemGradeData(*resources);
    itemScaleData_ = UIItemAssets::GetUIItemIconScaleData(*resources);
  }
}

platform::Routine UIManager::LoadPrefab(std::string widgetClassName) {
  ResourceManager* resources = ResourceManager::Instance();
  return LoadTemplate(resources != nullptr ? resources->GetPrefabAddress(widgetClassName) : std::string());
}

platform::Routine UIManager::LoadTemplate(std::string address) {
  ResourceManager* resources = ResourceManager::Instance();
  if (resources == nullptr || address.empty()) co_return;
  // The callback may come after this routine was stopped, so it owns the flag with the routine.
  auto loading = std::make_shared<bool>(true);
  resources->LoadPrefab(address, [loading](bool, platform::SceneNode*) { *loading = false; });
  const bool* flag = loading.get();
  if (*flag) co_await platform::WaitWhile{[flag] { return *flag; }};
}

platform::Routine UIManager::LoadBattleSceneWindowPrefab() {
  ResourceManager* resources = ResourceManager::Instance();
  if (resources == nullptr) co_return;
  auto pending = std::make_shared<std::vector<std::string>>();
  for (const char* name : kBattleSceneWindows) {
    const std::string address = resources->GetPrefabAddress(name);
    if (address.empty()) continue;
    pending->push_back(address);
    resources->LoadPrefab(address, [pending, address](bool, platform::SceneNode*) {
      const auto it = std::find(pending->begin(), pending->end(), address);
      if (it != pending->end()) pending->erase(it);
    });
  }
  const std::vector<std::string>* waiting = pending.get();
  if (!waiting->empty()) co_await platform::WaitUntil{[waiting] { return waiting->empty(); }};
}

platform::SceneNode* UIManager::WindowPoolRoot() {
  if (windowPoolRoot != nullptr) return windowPoolRoot;
  platform::Engine* engine = this->engine();
  if (engine == nullptr) return nullptr;
  windowPoolRoot = engine->CreateNode("[WindowPool]", node());
  windowPoolRoot->SetActive(false);
  return windowPoolRoot;
}

platform::SceneNode* UIManager::GetUIRoot(AttachRootType attachType) const {
  const auto it = roots_.find(attachType);
  return it != roots_.end() ? it->second : nullptr;
}

std::vector<UIWidget*> UIManager::GetActiveWidgets(AttachRootType attachType) const {
  std::vector<UIWidget*> out;
  const auto it = activeWidgets_.find(attachType);
  if (it == activeWidgets_.end()) return out;
  for (const auto& entry : it->second)
    if (UIWidget* widget = entry.Get()) out.push_back(widget);
  return out;
}

UIManager::WidgetList& UIManager::ListOf(AttachRootType type) {
  auto [it, added] = activeWidgets_.try_emplace(type);
  // A widget of a root that was not configured still gets a list, walked after the others.
  if (added) rootOrder_.push_back(type);
  return it->second;
}

void UIManager::AddActive(UIWidget* widget) {
  widget->openedInPass_ = pass_;
  ListOf(widget->AttachType()).push_back(platform::ObjectRef<UIWidget>(widget));
}

void UIManager::RemoveActive(UIWidget* widget) {
  const auto it = activeWidgets_.find(widget->AttachType());
  if (it == activeWidgets_.end()) return;
  WidgetList& list = it->second;
  // Closes come newest first, so the widget is usually near the end.
  const auto found = std::find(list.rbegin(), list.rend(), widget);
  if (found != list.rend()) list.erase(std::next(found).base());
}

void UIManager::Close(UIWidget* widget) {
  if (widget == nullptr || widget->queuedForClose_) return;
  widget->queuedForClose_ = true;
  finishWidgets_.push_back(platform::ObjectRef<UIWidget>(widget));
}

void UIManager::OnUpdate(float deltaTime) {
  // Widgets opened during the walk join their lists at once and are first updated in the next pass;
  // widgets closed during it leave their lists in the close step below. The lists are walked by
  // index, so widgets added meanwhile do not disturb the walk.
  ++pass_;
  for (size_t r = 0; r < rootOrder_.size(); ++r) {
    WidgetList& list = activeWidgets_[rootOrder_[r]];
    for (size_t i = 0; i < list.size(); ++i) {
      UIWidget* widget = list[i].Get();
      if (widget == nullptr || widget->openedInPass_ == pass_ || !widget->IsActive()) continue;
      if (!widget->OnUpdate(deltaTime)) continue;
      // A widget that asked to close is no longer active: a later Close() cannot queue it again.
      widget->CloseByUIManager();
      Close(widget);
    }
  }
  // Newest first; widgets queued while this runs wait for the next pass.
  for (size_t k = finishWidgets_.size(); k-- > 0;) {
    const platform::ObjectRef<UIWidget> entry = finishWidgets_[k];
    if (UIWidget* widget = entry.Get()) {
      widget->queuedForClose_ = false;
      RemoveActive(widget);
      widget->OnClose();
      OnHideWidget(widget);
    }
    finishWidgets_.erase(finishWidgets_.begin() + static_cast<std::ptrdiff_t>(k));
  }
  // Widgets destroyed by someone else leave the lists here.
  for (auto& [type, list] : activeWidgets_) std::erase_if(list, [](const auto& entry) { return !entry; });
}

void UIManager::OnShowWidget(UIWidget* widget) {
  // A bottom window moves the top bar's hero panel to its other anchor.
  if (dynamic_cast<Battle::BottomWindow*>(widget) == nullptr) return;
  if (CommonTopWidget* top = GetActiveWidget<CommonTopWidget>()) top->SetActiveBattleWidget(false);
}

void UIManager::OnHideWidget(UIWidget* widget) {
  const bool isTopBar = dynamic_cast<CommonTopWidget*>(widget) != nullptr;
  if (widget->Reusable()) {
    PushSleepStack(widget);
  } else if (platform::SceneNode* own = widget->node()) {
    platform::Destroy(own);
  }
  // With no bottom window left the hero panel goes back under the bar.
  if (isTopBar || !GetActiveWidgets(AttachRootType::BottomMain).empty()) return;
  if (CommonTopWidget* top = GetActiveWidget<CommonTopWidget>()) top->SetActiveBattleWidget(true);
}

const std::string& UIManager::ClassNameOf(const UIWidget& widget) {
  const std::type_index type(typeid(widget));
  auto it = classNames_.find(type);
  if (it == classNames_.end()) it = classNames_.emplace(type, core::TypeNameOf(typeid(widget))).first;
  return it->second;
}

void UIManager::PushSleepStack(UIWidget* widget) {
  ResourceManager* resources = ResourceManager::Instance();
  const std::string address = resources != nullptr ? resources->GetPrefabAddress(ClassNameOf(*widget)) : std::string();
  platform::SceneNode* pool = WindowPoolRoot();
  WidgetList& stack = widgetSleepStack_[address];
  if (!stack.empty() && stack.back() == widget) {
    LogUtil::LogError("같은 위젯이 중복해서 sleepStack에 들어갑니다. " + widget->name());
    widget->node()->SetParent(pool, false);
    return;
  }
  widget->node()->SetParent(pool, false);
  stack.push_back(platform::ObjectRef<UIWidget>(widget));
}

size_t UIManager::SleepStackCount(const std::string& address) const {
  const auto it = widgetSleepStack_.find(address);
  if (it == widgetSleepStack_.end()) return 0;
  return static_cast<size_t>(std::count_if(it->second.begin(), it->second.end(), [](const auto& e) { return e.IsAlive(); }));
}

void UIManager::CloseAll(bool includeSystemWindow) {
  for (size_t r = 0; r < rootOrder_.size(); ++r) {
    const AttachRootType type = rootOrder_[r];
    if (type == AttachRootType::System && !includeSystemWindow) continue;
    CloseAll(type);
  }
  // The panels of the other guide-quest groups always hide; the tutorial panel only with the
  // system windows.
  if (uiGuideQuestAdd != nullptr) uiGuideQuestAdd->Hide();
  if (includeSystemWindow && uiGuideQuest != nullptr) uiGuideQuest->Hide();
}

void UIManager::CloseAll(AttachRootType type) {
  const auto it = activeWidgets_.find(type);
  if (it == activeWidgets_.end()) return;
  WidgetList list = std::move(it->second);
  it->second.clear();
  for (const auto& entry : list) {
    UIWidget* widget = entry.Get();
    if (widget == nullptr || !widget->IsActive()) continue;
    widget->CloseByUIManager();
    Close(widget);
  }
}

std::vector<UIWidget*> UIManager::BackKeyOrder() const {
  std::vector<UIWidget*> order;
  for (int root = UIWidget::ATTACH_ROOT_COUNT - 1; root >= 0; --root) {
    const auto it = activeWidgets_.find(static_cast<AttachRootType>(root));
    if (it == activeWidgets_.end()) continue;
    for (auto entry = it->second.rbegin(); entry != it->second.rend(); ++entry)
      if (UIWidget* widget = entry->Get()) order.push_back(widget);
  }
  return order;
}

platform::Routine UIManager::CloseWidgetAll(std::function<void()> callback) {
  for (UIWidget* widget : BackKeyOrder()) {
    const platform::ObjectRef<UIWidget> alive(widget);
    if (alive && !widget->IgnoreEscapeKey()) widget->OnClickClose();
  }
  co_await platform::NextFrame{};
  if (callback) callback();
}

void UIManager::OnEscapeKeyDown() {
  if (ServerWaitWindow::IsShow()) return;
  for (UIWidget* widget : BackKeyOrder()) {
    if (widget->IgnoreEscapeKey()) continue;
    widget->OnClickClose();
    return;
  }
  // Nothing took the key. Only the phone build and the editor ask whether to quit here.
}

void UIManager::ShowNoticePopup(const std::string& title, const std::string& desc, const std::string& txtBtnOk,
                                const std::string& txtBtnCancel, NoticeCallback callback) {
  SystemNoticeChannel::Show(title, desc, txtBtnOk, txtBtnCancel, std::move(callback));
}

const std::optional<UIManager::NoticePopup>& UIManager::noticePopup() { return SystemNoticeChannel::Current(); }

UISystemNoticePopup* UIManager::NoticePopupWindow() { return PopupWindow().Get(); }

void UIManager::CloseNoticePopup() {
  SystemNoticeChannel::MarkClosed();
  if (UISystemNoticePopup* window = PopupWindow().Get()) window->Close();
}

void UIManager::ReleaseNoticePopup() {
  SystemNoticeChannel::Reset();
  if (UISystemNoticePopup* window = PopupWindow().Get()) window->Release();
  PopupWindow() = {};
}

bool UIManager::PressNoticeButton(int response) {
  const std::optional<NoticePopup>& popup = SystemNoticeChannel::Current();
  if (!popup || !popup->open) return false;
  if (response != NOTICE_OK && response != NOTICE_CANCEL) return false;
  if (UISystemNoticePopup* window = PopupWindow().Get()) {
    // The press goes to the button on screen.
    platform::Button* button = response == NOTICE_OK ? window->OkButton() : window->CancelButton();
    return window->Enable() && button != nullptr && button->Click();
  }
  const std::string& label = response == NOTICE_OK ? popup->txtBtnOk : popup->txtBtnCancel;
  if (label.empty()) return false;
  // A copy: the answer may show another notice, which replaces the callback.
  const NoticeCallback callback = popup->callback;
  if (callback) callback(response);
  return true;
}

void UIManager::ShowNotiDragonRankingPopup(const Game::Network::Server::PingResponse& lastPingData) {
  if (noticeDragonRankingPopup_) return;
  if (!lastPingData.dragonTime || lastPingData.dragonTime->size() < 2) return;
  StringManager* texts = StringManager::Instance();
  const std::string message = texts->GetText("not_enter_dragon", false,
                                             {HourMinute((*lastPingData.dragonTime)[0]), HourMinute((*lastPingData.dragonTime)[1])});
  const std::string button = texts->GetText("confirm2");
  UICommonPopup* popup = CreateWindow<UICommonPopup>();
  if (popup == nullptr) return;
  noticeDragonRankingPopup_ = platform::ObjectRef<UICommonPopup>(popup);
  const platform::ObjectRef<UIManager> self(this);
  popup->Open("", message, "", button, [self](UICommonPopup::Response) {
    if (UIManager* manager = self.Get()) manager->noticeDragonRankingPopup_ = {};
  });
}

UICommonPopup* UIManager::NoticeDragonRankingPopup() const { return noticeDragonRankingPopup_.Get(); }

bool UIManager::ContainsUIPosition(platform::Vector2 uiPosition) const {
  if (rootCanvas_ == nullptr) return false;
  return rootCanvas_->pixelRect().Contains(uiPosition);
}

platform::Vector2 UIManager::GetContainsUIPosition(platform::Vector2 uiPosition, platform::Vector2 margin) const {
  if (rootCanvas_ == nullptr || ContainsUIPosition(uiPosition)) return uiPosition;
  const platform::Rect rect = rootCanvas_->pixelRect();
  auto clamp = [](float v, float low, float high) { return v < low ? low : (v > high ? high : v); };
  return {clamp(uiPosition.x, rect.xMin() + margin.x, rect.xMax() - margin.x),
          clamp(uiPosition.y, rect.yMin() + margin.y, rect.yMax() - margin.y)};
}

void UIManager::SendEventNewMark(NewMarkType badge, bool isNew) {
  if (!HasInstance()) return;
  if (GameEventNewMark* channel = Instance()->newMarkEvent) channel->SetNew(badge, isNew, true);
}

void UIManager::SendEventEquipItemChange(EquipSlot slotType, Item::ItemData* itemData) {
  if (!HasInstance()) return;
  if (GameEventEquipItem* channel = Instance()->onChangeEquipItem) channel->Raise(slotType, itemData);
}

void UIManager::SendEventNewItem(ItemType type, bool isNew) {
  NewMarkType badge = NewMarkType::None;
  switch (type) {
    case ItemType::Weapon: badge = NewMarkType::BottomInventoryWeapon; break;
    case ItemType::SubWeapon: badge = NewMarkType::BottomInventorySubWeapon; break;
    case ItemType::Armor: badge = NewMarkType::BottomInventoryArmor; break;
    case ItemType::Accessory: badge = NewMarkType::BottomInventoryAccessory; break;
    case ItemType::Boot: badge = NewMarkType::BottomInventoryBoot; break;
    case ItemType::Usable: badge = NewMarkType::TopBag; break;
    case ItemType::Stone: badge = NewMarkType::TopStone; break;
    default: return;
  }
  SendEventNewMark(badge, isNew);
}

void UIManager::SendWealthChangeEvent(GoodsType type, int64_t deltaCount, int64_t remainCount) {
  if (!HasInstance()) return;
  if (GameEventWealthChange* channel = Instance()->onChangeWealth)
    channel->Raise(WealthChangeData{type, deltaCount, remainCount});
}

void UIManager::SendEventUseItem(int itemNo) {
  if (!HasInstance()) return;
  if (GameEventInt* channel = Instance()->onUseItem) channel->Raise(itemNo);
}

void UIManager::SendEventItemChange(const std::vector<int>& itemNos) {
  if (!HasInstance()) return;
  // A parked inventory hears of the change too, so its next opening rebuilds a stale list.
  if (InventoryWIndow* parked = Instance()->PeekSleepStack<InventoryWIndow>()) parked->OnChangeItemWhenSleep(itemNos);
  if (GameEventIntArray* channel = Instance()->onChangeItem) channel->Raise(itemNos);
}

}  // namespace UI

template class MonoSingleton<UI::UIManager>;
