#pragma once
// The window manager. Every window, popup, bar and overlay is opened, found, updated, closed and
// reused through it. A widget class is opened by its name: the name gives the address of its window
// template (ResourceManager's table), the template gives the widget.
//
// It owns the seven screen roots with the open widgets of each (oldest first), the queue of widgets
// to close, and the parked instances of reusable widgets by template address. Widgets themselves
// are scene objects: a closed widget is parked under the pool object or destroyed.
#include <any>
#include <functional>
#include <nlohmann/json.hpp>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/enum_equility_comparer.h"
#include "core/game_event_channels.h"
#include "core/game_event_new_mark.h"
#include "core/log_util.h"
#include "core/mono_singleton.h"
#include "core/system_notice_channel.h"
#include "core/type_name.h"
#include "platform/preferences.h"
#include "model/items/item_type.h"
#include "platform/ui/canvas.h"
#include "platform/engine.h"
#include "platform/math_types.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/scene_node.h"
#include "ui/framework/ui_widget.h"

class GameScene;
class HeroData;
class UICommonPopup;
class UISystemNoticePopup;
class UIItemFrameData;
class UIItemGradeData;
class UIItemIconScaleData;
class UIRewardIconPool;
class UiGuideQuest;
class UiGuideQuestAdd;

namespace Game::Network::Server {
struct PingResponse;
}

namespace UI {

class UIManager : public MonoSingleton<UIManager> {
 public:
  using AttachRootType = UIWidget::AttachRootType;
  template <class T>
  using WidgetCallback = std::function<void(T* widget)>;

  // One screen root, configured with the manager (one entry per root type; the first entry of a
  // type wins). The root is given as a node, or as a path below the manager's own node.
  struct WidgetRoot {
    std::string name;
    AttachRootType type = AttachRootType::Main;
    platform::SceneNode* root = nullptr;
    std::string rootPath;
  };

  // The answer given to a notice: Cancel 0, Ok 1, LimitTime 2 (its countdown ran out).
  using NoticeCallback = SystemNoticeChannel::Callback;
  static constexpr int NOTICE_CANCEL = SystemNoticeChannel::CANCEL;
  static constexpr int NOTICE_OK = SystemNoticeChannel::OK;
  // What the system notice shows: one popup serves every notice, made on first use under the
  // System root; a second notice replaces the first's content. The record is kept (by the notice
  // channel) also where no manager (or no built-in notice template) can show the popup, as in a
  // run without the UI.
  using NoticePopup = SystemNoticeChannel::Notice;

  UIManager() = default;
  // A copy (of a template) carries the configuration only: the roots by path.
  UIManager(const UIManager& other);

  // Configuration, set before the object first loads.
  std::vector<WidgetRoot> widgetRoots;
  // Parked widgets wait under it; made (inactive, "[WindowPool]") when not given.
  platform::SceneNode* windowPoolRoot = nullptr;

  // The address of the reward icon template that the shared reward icons are made from.
  std::string rewardIconPrefab;
  // The guide-quest panels of the battle screen, made with the UI root; none until their template
  // has loaded.
  UiGuideQuest* uiGuideQuest = nullptr;
  UiGuideQuestAdd* uiGuideQuestAdd = nullptr;

  // The shared pool of reward icons (10, growing), made when the manager first loads; its icons
  // come from the reward icon template once that is loaded.
  UIRewardIconPool* RewardIconPool();

  UIItemFrameData* ItemFrameData() const { return itemFrameData_; }
  UIItemGradeData* ItemGradeData() const { return itemGradeData_; }
  UIItemIconScaleData* ItemScaleData() const { return itemScaleData_; }

  // The UI part of the boot: the templates opened at once later (confirm popup, fade, loading,
  // toasts), one after the other; the pool object; the item data of the item widgets.
  platform::Routine Load();
  // Preloads the 17 templates of the battle screen, all at once.
  platform::Routine LoadBattleSceneWindowPrefab();
  // Loads the template of a widget class and ends once the load has reported (at once for a
  // template already loaded or built in, or a class without a template).
  static platform::Routine LoadPrefab(std::string widgetClassName);
  // The same for a template given by its address.
  static platform::Routine LoadTemplate(std::string address);
  template <class T>
  static platform::Routine LoadPrefab() {
    return LoadPrefab(core::TypeName<T>());
  }

  // The red-dot store and the equipment-change channel; an unset channel is skipped.
  GameEventNewMark* newMarkEvent = nullptr;
  // The key of the red-dot store that the HUD's badges listen on, when newMarkEvent is not set;
  // empty: the key the HUD templates name.
  std::string newMarkEventKey;
  GameEventEquipItem* onChangeEquipItem = nullptr;
  GameEventWealthChange* onChangeWealth = nullptr;
  // The item-use channel (the used item's number) and the item-change channel (changed numbers).
  GameEventInt* onUseItem = nullptr;
  GameEventIntArray* onChangeItem = nullptr;

  // Sets one red dot with notification; nothing without a manager or a new-mark channel.
  static void SendEventNewMark(NewMarkType badge, bool isNew);
  // Raises the equipment-change channel with the slot and its new item.
  static void SendEventEquipItemChange(EquipSlot slotType, Item::ItemData* itemData);
  // The inventory red dot of an item type: the equipment tabs, the bag for usables, the stones;
  // other types have none.
  static void SendEventNewItem(ItemType type, bool isNew);
  // Raises the wealth-change channel with the goods, the change and the balance after it.
  static void SendWealthChangeEvent(GoodsType type, int64_t deltaCount, int64_t remainCount);
  // Raises the item-use channel with the number.
  static void SendEventUseItem(int itemNo);
  // Tells a parked inventory window of the numbers, then raises the item-change channel with them.
  static void SendEventItemChange(const std::vector<int>& itemNos);

  // Badges (ui_manager_badges.cpp). All need the new-mark channel; without it they do nothing.
  // Creates the badge entries, all off, without notification.
  void InitalizeNewEvent();
  // Recomputes every badge; with notify every code touched is announced, also unchanged ones.
  static void SetNewEvent(HeroData* heroData, bool notify);
  // One group each; without a hero only the group's unconditional clears.
  static void SetNewEventByNewItem(HeroData* heroData, bool notify);
  static void SetNewEventByStatus(HeroData* heroData, bool notify);
  static void SetNewEventByStatusTitle(HeroData* heroData, bool notify);
  static void SetNewEventByMonsterBook(HeroData* heroData, bool notify);
  static void SetNewEventByMissionPass(HeroData* heroData, bool notify);
  static void SetNewEventBySkill(HeroData* heroData, bool notify);
  static void SetNewEventByAttendance(HeroData* heroData, bool notify);
  static void SetNewEventByShop(HeroData* heroData, bool notify);

  // Small per-device UI states, kept as JSON text in the preferences.
  struct SaveKey {
    static constexpr const char* PRE_STR = "ZELRA_UI_";
    static constexpr const char* SUMMON_WINDOW_EQUIP = "ZELRA_UI_SUMMON_WIN";
    static constexpr const char* SUMMON_WINDOW_STONE = "ZELRA_UI_SUMMON_WIN_STONE";
  };
  // T converts to and from nlohmann::json.
  template <class T>
  static void SaveUIData(const std::string& key, const T& data) {
    platform::Preferences::SetString(key, nlohmann::json(data).dump());
  }
  // A key never saved gives a default T and writes nothing; a text that does not read as a T gives
  // a default T with a warning naming the key, and the text is left as it is.
  template <class T>
  static void LoadUIData(const std::string& key, T& data) {
    const std::string text = platform::Preferences::HasKey(key) ? platform::Preferences::GetString(key) : std::string();
    data = T{};
    if (text.empty()) return;
    try {
      data = nlohmann::json::parse(text).get<T>();
    } catch (const nlohmann::json::exception&) {
      data = T{};
      LogUtil::LogWarning("UI data of key " + key + " does not read back; the default is used");
    }
  }

  // Synchronous creation: a parked instance or a new one from the loaded template, opened now with
  // Refresh() (or Refresh(data)); nullptr when there is no template. `scene` is the scene that the
  // widget belongs to; without one, the scene manager's current scene.
  template <class T>
  T* CreateWidget(GameScene* scene = nullptr);
  template <class T>
  T* CreateWindow(GameScene* scene = nullptr) {
    return CreateWidget<T>(scene);
  }
  template <class T>
  T* CreateSystemWindow(GameScene* scene = nullptr) {
    return CreateWidget<T>(scene);
  }
  template <class T, class TData>
  T* CreateWindow(TData data, GameScene* scene = nullptr);

  // Asynchronous creation on the manager: loads the template when needed; `onComplete` (may be
  // empty) always runs once, with the widget or nullptr. Without `createScene`, the widget belongs
  // to the scene that is current when the creation starts.
  template <class T>
  void CreateWidgetAsync(WidgetCallback<T> onComplete, GameScene* createScene);
  template <class T, class TData>
  void CreateWidgetAsync(TData data, WidgetCallback<T> onComplete, GameScene* createScene);
  // The same creation as a routine that the caller runs on its own object.
  template <class T>
  platform::Routine CreateWidgetAsyncRoutine(WidgetCallback<T> onComplete, GameScene* createScene);
  template <class T, class TData>
  platform::Routine CreateWidgetAsyncRoutine(TData data, WidgetCallback<T> onComplete, GameScene* createScene);

  // The oldest open T under T's root (closing ones included); nullptr when T's template is not
  // loaded.
  template <class T>
  T* GetActiveWidget();
  // The open T unchanged, else a new one.
  template <class T>
  T* GetOrCreateWidget(GameScene* scene = nullptr);
  // The open T refreshed with the data, else a new one opened with it.
  template <class T, class TData>
  T* GetOrCreateWidget(TData data, GameScene* scene = nullptr);
  // Any root holds an open T.
  template <class T>
  bool isActiveWidget() const;
  platform::SceneNode* GetUIRoot(AttachRootType attachType) const;
  // The open widgets of a root, oldest first.
  std::vector<UIWidget*> GetActiveWidgets(AttachRootType attachType) const;

  // Queues a widget for the deferred close, once.
  void Close(UIWidget* widget);
  // Once per frame with the frame's simulated time: widget updates, then the deferred closes.
  void OnUpdate(float deltaTime);
  // Closes every open widget of every root (System only when asked); they leave their lists at once
  // and are closed in the next pass.
  void CloseAll(bool includeSystemWindow);
  // Asks every widget that the back key may close to close, waits a frame, then calls back.
  platform::Routine CloseWidgetAll(std::function<void()> callback);
  // The back key: the newest widget that heeds it, walking the roots from System down.
  void OnEscapeKeyDown();
  void SetActiveEventSystem(bool isActive) { (void)isActive; }

  // The parked instance on top of T's stack, if it is a T.
  template <class T>
  T* PeekSleepStack();
  // Parked instances of a template address.
  size_t SleepStackCount(const std::string& address) const;
  // Widgets queued for the deferred close.
  size_t PendingCloseCount() const { return finishWidgets_.size(); }

  // The system notice (see NoticePopup): shown on the real popup when the manager can make it.
  static void ShowNoticePopup(const std::string& title, const std::string& desc, const std::string& txtBtnOk,
                              const std::string& txtBtnCancel, NoticeCallback callback);
  static const std::optional<NoticePopup>& noticePopup();
  static void CloseNoticePopup();
  static void ReleaseNoticePopup();
  // The player presses a button of the notice on screen (NOTICE_OK or NOTICE_CANCEL): its callback,
  // when set, gets the answer. False when no notice is shown or it shows no such button. The notice
  // stays open: its owner closes it.
  static bool PressNoticeButton(int response);
  // The popup on screen, or nullptr.
  static UISystemNoticePopup* NoticePopupWindow();
  // The notice that the Dragon ranking is being settled, with the maintenance start and end of the
  // ping reply as "HH:mm" (UTC). Nothing while the previous one is open, or when the reply has no
  // maintenance times.
  void ShowNotiDragonRankingPopup(const Game::Network::Server::PingResponse& lastPingData);
  UICommonPopup* NoticeDragonRankingPopup() const;
  // Forgets the popup, as a fresh start of the UI would.
  static void ResetNoticePopup() { ReleaseNoticePopup(); }

  // Screen geometry of the root canvas, in pixels.
  bool ContainsUIPosition(platform::Vector2 uiPosition) const;
  platform::Vector2 GetContainsUIPosition(platform::Vector2 uiPosition, platform::Vector2 margin) const;

 protected:
  void init() override;
  void OnDestroy() override;

 private:
  using RootHash = core::EnumComparerHash<UIWidget::AttachRootComparer>;
  using RootEqual = core::EnumComparerEqual<UIWidget::AttachRootComparer>;
  using WidgetList = std::vector<platform::ObjectRef<UIWidget>>;

  // The scene manager's current scene; nullptr without a manager or during a scene change.
  static GameScene* CurrentScene();
  // The resource manager's window template address of a class name, and the loaded template of
  // an address; empty or null without a resource manager (reached from the .cpp only).
  static std::string PrefabAddress(const std::string& widgetClassName);
  static platform::SceneNode* UIPrefab(const std::string& address);
  template <class T>
  static std::string PrefabAddressOf();
  // The component of type T on the loaded (or built-in) template of T; nullptr when there is none.
  template <class T>
  static T* TemplateComponent();
  template <class T, class RefreshStep>
  T* Open(GameScene* scene, RefreshStep&& refresh);
  template <class T, class RefreshStep>
  platform::Routine CreateAsync(WidgetCallback<T> onComplete, GameScene* createScene, RefreshStep refresh);

  template <class T>
  T* PopSleepStack();
  void PushSleepStack(UIWidget* widget);
  // The widget's own class name, worked out once per class.
  const std::string& ClassNameOf(const UIWidget& widget);
  platform::SceneNode* WindowPoolRoot();
  void AddActive(UIWidget* widget);
  // The name the widget is parked under: its class's own ClassName, which two classes of one C++
  // name (in different namespaces) do not share.
  template <class T>
  void RememberClassName(const T& widget) {
    if (typeid(widget) == typeid(T)) classNames_.try_emplace(std::type_index(typeid(T)), core::TypeName<T>());
  }
  void RemoveActive(UIWidget* widget);
  void OnShowWidget(UIWidget* widget);
  void OnHideWidget(UIWidget* widget);
  void CloseAll(AttachRootType type);
  WidgetList& ListOf(AttachRootType type);
  // The widgets of the roots from System down to Floating, each root newest first.
  std::vector<UIWidget*> BackKeyOrder() const;

  std::unordered_map<AttachRootType, platform::SceneNode*, RootHash, RootEqual> roots_;
  std::unordered_map<AttachRootType, WidgetList, RootHash, RootEqual> activeWidgets_;
  // Root types in the configured order, each once.
  std::vector<AttachRootType> rootOrder_;
  WidgetList finishWidgets_;
  std::unordered_map<std::string, WidgetList> widgetSleepStack_;
  std::unordered_map<std::type_index, std::string> classNames_;
  platform::Canvas* rootCanvas_ = nullptr;
  // Counts the per-frame passes; widgets that join a list while a pass walks them wait for the next.
  uint64_t pass_ = 0;
  platform::ObjectRef<UICommonPopup> noticeDragonRankingPopup_;
  // The red-dot store made for newMarkEventKey, kept for the manager's life.
  std::unique_ptr<GameEventNewMark> ownNewMarkEvent_;
  UIRewardIconPool* rewardIconPool_ = nullptr;
  UIItemFrameData* itemFrameData_ = nullptr;
  UIItemGradeData* itemGradeData_ = nullptr;
  UIItemIconScaleData* itemScaleData_ = nullptr;
};

template <class T>
std::string UIManager::PrefabAddressOf() {
  static const std::string className = core::TypeName<T>();
  return PrefabAddress(className);
}

template <class T>
T* UIManager::TemplateComponent() {
  const std::string address = PrefabAddressOf<T>();
  if (address.empty()) return nullptr;
  platform::SceneNode* prefab = UIPrefab(address);
  return prefab != nullptr ? prefab->GetComponent<T>() : nullptr;
}

template <class T, class RefreshStep>
T* UIManager::Open(GameScene* scene, RefreshStep&& refresh) {
  if (scene == nullptr) scene = CurrentScene();
  T* widget = PopSleepStack<T>();
  if (widget != nullptr) {
    widget->OnChangeScene(scene);
  } else {
    T* prefab = TemplateComponent<T>();
    if (prefab == nullptr) return nullptr;
    platform::SceneNode* instance = platform::Instantiate(*prefab->node(), GetUIRoot(prefab->AttachType()));
    widget = instance != nullptr ? instance->GetComponent<T>() : nullptr;
    if (widget == nullptr) return nullptr;
    widget->OnCreate(scene);
  }
  const platform::ObjectRef<T> alive(widget);
  if (!alive) return nullptr;
  refresh(*widget);
  RememberClassName(*widget);
  AddActive(widget);
  OnShowWidget(widget);
  return widget;
}

template <class T>
T* UIManager::CreateWidget(GameScene* scene) {
  return Open<T>(scene, [](T& widget) { widget.Refresh(); });
}

template <class T, class TData>
T* UIManager::CreateWindow(TData data, GameScene* scene) {
  return Open<T>(scene, [&data](T& widget) { widget.Refresh(std::any(data)); });
}

template <class T, class RefreshStep>
platform::Routine UIManager::CreateAsync(WidgetCallback<T> onComplete, GameScene* createScene, RefreshStep refresh) {
  const platform::ObjectRef<GameScene> scene(createScene != nullptr ? createScene : CurrentScene());
  T* widget = PopSleepStack<T>();
  if (widget != nullptr) {
    widget->OnChangeScene(scene.Get());
  } else {
    const std::string address = PrefabAddressOf<T>();
    if (!address.empty()) {
      platform::Routine load = LoadPrefab<T>();
      co_await std::move(load);
      platform::SceneNode* prefab = UIPrefab(address);
      T* component = prefab != nullptr ? prefab->GetComponent<T>() : nullptr;
      if (prefab != nullptr && component == nullptr) {
        LogUtil::LogError("prefab 에 컴퍼넌트가 붙어 있지 않습니다. prefab name : " + prefab->name() +
                          " component name : " + core::TypeName<T>());
      } else if (component != nullptr) {
        platform::SceneNode* instance = platform::Instantiate(*prefab, GetUIRoot(component->AttachType()));
        T* made = instance != nullptr ? instance->GetComponent<T>() : nullptr;
        if (made == nullptr) {
          LogUtil::LogError("prefab 생성 실패");
        } else {
          made->OnCreate(scene.Get());
          widget = made;
        }
      }
    }
  }
  const platform::ObjectRef<T> alive(widget);
  if (alive) {
    refresh(*widget);
    RememberClassName(*widget);
    AddActive(widget);
    OnShowWidget(widget);
  }
  if (onComplete) onComplete(alive.Get());
}

template <class T>
platform::Routine UIManager::CreateWidgetAsyncRoutine(WidgetCallback<T> onComplete, GameScene* createScene) {
  return CreateAsync<T>(std::move(onComplete), createScene, [](T& widget) { widget.Refresh(); });
}

template <class T, class TData>
platform::Routine UIManager::CreateWidgetAsyncRoutine(TData data, WidgetCallback<T> onComplete, GameScene* createScene) {
  return CreateAsync<T>(std::move(onComplete), createScene,
                        [data = std::move(data)](T& widget) { widget.Refresh(std::any(data)); });
}

template <class T>
void UIManager::CreateWidgetAsync(WidgetCallback<T> onComplete, GameScene* createScene) {
  StartRoutine(CreateWidgetAsyncRoutine<T>(std::move(onComplete), createScene));
}

template <class T, class TData>
void UIManager::CreateWidgetAsync(TData data, WidgetCallback<T> onComplete, GameScene* createScene) {
  StartRoutine(CreateWidgetAsyncRoutine<T, TData>(std::move(data), std::move(onComplete), createScene));
}

template <class T>
T* UIManager::GetActiveWidget() {
  T* prefab = TemplateComponent<T>();
  if (prefab == nullptr) return nullptr;
  const auto it = activeWidgets_.find(prefab->AttachType());
  if (it == activeWidgets_.end()) return nullptr;
  for (const auto& entry : it->second)
    if (T* widget = dynamic_cast<T*>(entry.Get())) return widget;
  return nullptr;
}

template <class T>
T* UIManager::GetOrCreateWidget(GameScene* scene) {
  if (T* open = GetActiveWidget<T>()) return open;
  return CreateWidget<T>(scene);
}

template <class T, class TData>
T* UIManager::GetOrCreateWidget(TData data, GameScene* scene) {
  if (T* open = GetActiveWidget<T>()) {
    open->Refresh(std::any(data));
    return open;
  }
  return CreateWindow<T, TData>(std::move(data), scene);
}

template <class T>
bool UIManager::isActiveWidget() const {
  for (const auto& [type, list] : activeWidgets_)
    for (const auto& entry : list)
      if (dynamic_cast<T*>(entry.Get()) != nullptr) return true;
  return false;
}

template <class T>
T* UIManager::PopSleepStack() {
  const std::string address = PrefabAddressOf<T>();
  const auto it = widgetSleepStack_.find(address);
  if (address.empty() || it == widgetSleepStack_.end()) return nullptr;
  WidgetList& stack = it->second;
  while (!stack.empty() && !stack.back()) stack.pop_back();  // destroyed while parked
  if (stack.empty()) return nullptr;
  T* widget = dynamic_cast<T*>(stack.back().Get());
  if (widget == nullptr) return nullptr;
  stack.pop_back();
  widget->node()->SetParent(GetUIRoot(widget->AttachType()), false);
  return widget;
}

template <class T>
T* UIManager::PeekSleepStack() {
  const std::string address = PrefabAddressOf<T>();
  const auto it = widgetSleepStack_.find(address);
  if (address.empty() || it == widgetSleepStack_.end() || it->second.empty()) return nullptr;
  return dynamic_cast<T*>(it->second.back().Get());
}

}  // namespace UI

// The manager is known by its plain name everywhere.
using UI::UIManager;

// Compiled once, in ui_manager.cpp.
extern template class MonoSingleton<UI::UIManager>;
