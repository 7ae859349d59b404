/*
 * Turns toggle changes into bottom windows that are created asynchronously. OnToggle checks the
 * content lock and calls CreateBottomWIndow, which looks up the registered creation and starts it
 * as a routine; OnArriveBottomWindow then accepts or closes the result and applies the one-shot
 * argument. bottomWindowLoadingType names the request still awaited and bottomWindow the window
 * accepted last, and together they decide which arrivals and close reports count. Pop enters the
 * same path by setting a toggle, and SwitchOff brings the toggles back in line when a window
 * closes or fails to come.
 */
#include "ui/hud/battle_bottom_widget.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "ui/framework/game_scene.h"
#include "core/game_context.h"
#include "battle/world/modes/dragon/dragon_map_info.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "core/text_key.h"
#include "data/shop_type.h"
#include "data/table_manager.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "net/contents_type.h"
#include "net/network_manager.h"
#include "platform/enum_names.h"
#include "platform/scene_node.h"
#include "platform/ui/image.h"
#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_parts.h"
#include "ui/hud/new_mark_type.h"

namespace {

using WindowType = BattleBottomWidget::WindowType;

// create is set in every stored entry, since an empty creation erases the entry instead; page may
// be empty and must be tested before it is called.
struct BottomWindowEntry {
  BattleBottomWidget::BottomWindowCreation create;
  BattleBottomWidget::BottomWindowPage page;
};

std::unordered_map<WindowType, BottomWindowEntry>& BottomWindowTable() {
  // A function-local static is built on first use, so a registration made during static
  // initialisation finds the table ready whatever the order of the source files.
  static std::unordered_map<WindowType, BottomWindowEntry> table;
  return table;
}

std::unordered_map<MapType, BattleBottomWidget::ModeWindowCreation>& ModeWindowTable() {
  static std::unordered_map<MapType, BattleBottomWidget::ModeWindowCreation> table;
  return table;
}

// The content lock that guards a bottom window's toggle; none for the dungeon hub.
std::optional<ContentsType> ToggleLock(WindowType type) {
  switch (type) {
    case WindowType::Status:
      return ContentsType::Status;
    case WindowType::Inventory:
      return ContentsType::Inventory;
    case WindowType::Skill:
      return ContentsType::Skill;
    case WindowType::Shop:
      return ContentsType::Shop;
    case WindowType::Summon:
      return ContentsType::Summon;
    default:
      return std::nullopt;
  }
}

std::string WindowTypeName(WindowType type) {
  switch (type) {
    case WindowType::None: return "None";
    case WindowType::Status: return "Status";
    case WindowType::Inventory: return "Inventory";
    case WindowType::Skill: return "Skill";
    case WindowType::Dungeon: return "Dungeon";
    case WindowType::Shop: return "Shop";
    case WindowType::Summon: return "Summon";
  }
  // A value outside the enum is written as its number, so the error log still tells which type was
  // asked for.
  return std::to_string(static_cast<int>(type));
}

bool ParseInt32(const std::string& text, int32_t& value) {
  if (text.empty()) return false;
  const char* begin = text.data();
  const char* end = begin + text.size();
  const auto [ptr, ec] = std::from_chars(begin, end, value);
  // The whole text has to be the number: "12" passes, while "12a", " 12", "+12" and a value beyond
  // 32 bits fail. For "12a" value already holds 12, so callers must go by the result.
  return ec == std::errc() && ptr == end;
}

// A page named by a shortcut: a member's name exactly as spelled, or a number.
template <platform::DescribedEnum E>
bool ParsePageName(const std::string& text, E& value) {
  // Names are tried first and case counts. The number fallback is not compared with the members,
  // so the result may be a value that has no name.
  for (const auto& member : platform::kEnumTable<E>.members) {
    if (member.name == text) {
      value = member.value;
      return true;
    }
  }
  int32_t number = 0;
  if (!ParseInt32(text, number)) return false;
  value = static_cast<E>(number);
  return true;
}

}  // namespace

void BattleBottomWidget::SetBottomWindowCreation(WindowType type, BottomWindowCreation creation, BottomWindowPage page) {
  if (!creation) {
    BottomWindowTable().erase(type);
    return;
  }
  // Registering a type again replaces both the creation and the page function, so an omitted page
  // clears the earlier one.
  BottomWindowTable()[type] = BottomWindowEntry{std::move(creation), std::move(page)};
}

bool BattleBottomWidget::HasBottomWindowCreation(WindowType type) { return BottomWindowTable().contains(type); }

void BattleBottomWidget::SetModeWindowCreation(MapType mapType, ModeWindowCreation creation) {
  if (!creation) {
    ModeWindowTable().erase(mapType);
    return;
  }
  ModeWindowTable()[mapType] = std::move(creation);
}

BattleBottomWidget::BattleBottomWidget(const BattleBottomWidget& other)
    : UIWidget(other), togglesPath(other.togglesPath) {}

BattleBottomWidget::~BattleBottomWidget() = default;

void BattleBottomWidget::OnCreate(GameScene* scene) {
  UIWidget::OnCreate(scene);
  // Toggles are collected only while the list is empty, so a second OnCreate on this instance
  // keeps the pointers that toggleTypeTable uses as keys.
  if (mainToggles.empty() && node() != nullptr) {
    mainToggles = node()->GetComponentsInChildren<platform::Toggle>(true);
    // The six toggles are one group in which all may be off.
    platform::ToggleGroup* group = UI::FindPart<platform::ToggleGroup>(node(), togglesPath);
    if (group != nullptr) {
      // SwitchOff relies on this: when a window closes, its toggle goes off and no other one takes
      // its place.
      group->SetAllowSwitchOff(true);
      for (platform::Toggle* toggle : mainToggles) toggle->SetGroup(group);
    }
  }
  // The callback is set on the window class, not on one window, so it can outlive this bar. The
  // object reference turns a late call into nothing.
  const platform::ObjectRef<BattleBottomWidget> self(this);
  BottomWindow::SetOnCloseBottomWindow([self](BottomWindow* closeWindow) {
    if (BattleBottomWidget* bar = self.Get()) bar->OnCloseBottomWindow(closeWindow);
  });
}

void BattleBottomWidget::Refresh() {
  UIWidget::Refresh();
  // Builds the table and adds the listeners on the first call only; a second round would make each
  // change reach OnToggle twice.
  if (tableBuilt_) return;
  tableBuilt_ = true;
  for (size_t i = 0; i < mainToggles.size(); ++i) {
    platform::Toggle* toggle = mainToggles[i];
    // The type comes from the toggle's position: index 0 gives the enum value 1, index 5 gives 6.
    // The order of the toggles in the template must therefore match the order of WindowType.
    toggleTypeTable[toggle] = ToggleInfo{static_cast<WindowType>(i + 1), std::nullopt};
    const platform::ObjectRef<BattleBottomWidget> self(this);
    const platform::ObjectRef<platform::Toggle> target(toggle);
    toggle->onValueChanged().AddListener([self, target](bool isOn) {
      BattleBottomWidget* bar = self.Get();
      if (bar != nullptr && target) bar->OnToggle(target.Get(), isOn);
    });
  }
}

const BattleBottomWidget::ToggleInfo* BattleBottomWidget::FindToggleInfo(const platform::Toggle* toggle) const {
  const auto it = toggleTypeTable.find(toggle);
  // The pointer leads into the map. It survives later insertions, as unordered_map does not move
  // its elements, and no entry is erased here.
  return it != toggleTypeTable.end() ? &it->second : nullptr;
}

void BattleBottomWidget::Pop(WindowType windowType, const std::string& subInfo) {
  if (GameContext::CurrentGameScene() == nullptr) return;
  if (!UI::UIManager::HasInstance()) return;
  BattleBottomWidget* bar = UI::UIManager::Instance()->GetActiveWidget<BattleBottomWidget>();
  // A bar that is already closing is passed over, so no window is requested for a menu about to
  // go.
  if (bar == nullptr || !bar->IsActive()) return;
  for (platform::Toggle* toggle : bar->mainToggles) {
    const auto it = bar->toggleTypeTable.find(toggle);
    if (it == bar->toggleTypeTable.end() || it->second.windowType != windowType) continue;
    // Stored before the toggle is switched on, because OnToggle takes the argument out when the
    // change is reported.
    it->second.subInfo = subInfo;
    toggle->SetIsOn(true);
    return;
  }
}

void BattleBottomWidget::OnToggle(platform::Toggle* toggle, bool isOn) {
  const auto it = toggleTypeTable.find(toggle);
  if (it == toggleTypeTable.end()) return;
  const WindowType type = it->second.windowType;
  // One shot: any change of the toggle consumes it.
  std::optional<std::string> subInfo = std::move(it->second.subInfo);
  // A moved-from optional still counts as holding a value; without the reset the next toggle would
  // pass on a leftover string.
  it->second.subInfo.reset();

  if (isOn) {
    const std::optional<ContentsType> lock = ToggleLock(type);
    if (lock && NetworkManager::ContentLock(*lock)) {
      UIAlert::Pop(TextKey::MSG_CONTENTS_LOCK);
      // Puts the toggle back off and returns, so neither the creation nor the faded look of an
      // open window follows for locked content.
      toggle->SetIsOn(false);
      return;
    }
    CreateBottomWIndow(type, std::move(subInfo));
  } else if (BottomWindow* open = bottomWindow.Get(); open != nullptr && open->Type() == type) {
    // Closes only the window that belongs to this toggle. When another type is already open,
    // switching this one off leaves it alone.
    open->OnClickClose();
  }
  // The toggle's own image is visible while it is off and fully transparent while it is on.
  if (auto* image = toggle->GetComponent<platform::Image>()) UIHelper::SetAlpha(image, isOn ? 0.0f : 1.0f);
}

void BattleBottomWidget::CreateBottomWIndow(WindowType windowType, std::optional<std::string> subInfo) {
  // A type that is already open or on its way is not created a second time.
  if (BottomWindow* open = bottomWindow.Get(); open != nullptr && open->Type() == windowType) return;
  if (bottomWindowLoadingType == windowType) return;
  const auto entry = BottomWindowTable().find(windowType);
  if (entry == BottomWindowTable().end()) {
    LogUtil::LogError(core::Format("bottom window not available. windowType : {0}", WindowTypeName(windowType)));
    // The toggle is already on at this point, so it is taken back; otherwise the menu would show a
    // window that never comes.
    SwitchOff(windowType);
    return;
  }
  // Set before the routine starts, as the arrival is checked against it. A window delivered at
  // once would otherwise be taken for a superseded one and closed.
  bottomWindowLoadingType = windowType;
  const platform::ObjectRef<BattleBottomWidget> self(this);
  StartRoutine(entry->second.create(ParentScene(), [self, windowType, subInfo = std::move(subInfo)](BottomWindow* window) {
    if (BattleBottomWidget* bar = self.Get()) {
      bar->OnArriveBottomWindow(windowType, window, subInfo);
    } else if (window != nullptr && window->IsActive()) {
      // The bar is gone but the window was still made; with nobody left to track it, it is closed
      // here.
      window->Close();
    }
  }));
}

void BattleBottomWidget::OnArriveBottomWindow(WindowType requested, BottomWindow* window,
                                              const std::optional<std::string>& subInfo) {
  if (window == nullptr) {
    // Nothing came: the request is over, and its toggle goes back off.
    if (bottomWindowLoadingType == requested) {
      bottomWindowLoadingType = WindowType::None;
      SwitchOff(requested);
    }
    return;
  }
  const WindowType type = window->Type();
  // Example: Status is requested, then Skill, so the loading type is Skill. The Status window
  // arrives, differs and is closed; the Skill window matches and is kept.
  if (bottomWindowLoadingType != type) {
    // A later toggle replaced this request.
    if (window->IsActive()) window->Close();
    return;
  }
  bottomWindowLoadingType = WindowType::None;
  // The previous window is asked to close before the reference moves on. A close report that
  // arrives later no longer matches bottomWindow and is dropped by OnCloseBottomWindow.
  if (BottomWindow* open = bottomWindow.Get(); open != nullptr && open != window && open->IsActive()) open->Close();
  bottomWindow = platform::ObjectRef<BottomWindow>(window);

  const std::string text = subInfo.value_or(std::string());
  switch (type) {
    case WindowType::Status:
    case WindowType::Skill: {
      int32_t value = 0;
      // The argument "2" reaches the window as an int32_t of 2. An empty or non-numeric text fails
      // to parse, and the window gets no data refresh from here.
      if (ParseInt32(text, value)) window->Refresh(std::any(value));
      break;
    }
    case WindowType::Inventory: {
      UI::UIManager::SendEventNewMark(NewMarkType::BottomInventory, false);
      const auto entry = BottomWindowTable().find(type);
      // The entry is looked up again, since the registration may have changed while the window
      // loaded. Calling an empty page function would throw.
      if (!text.empty() && entry != BottomWindowTable().end() && entry->second.page) entry->second.page(window, text);
      break;
    }
    case WindowType::Shop: {
      ShopType shop = ShopType::None;
      // The data is a ShopType, not an int32_t: the receiving window has to cast the any to
      // exactly that type.
      if (!text.empty() && ParsePageName(text, shop)) window->Refresh(std::any(shop));
      break;
    }
    case WindowType::Summon:
      UI::UIManager::SendEventNewMark(NewMarkType::BottomSummon, false);
      break;
    case WindowType::Dungeon:
      // The argument names a map type here, and the mode's entry window is opened in addition to
      // the hub that has just arrived.
      if (!text.empty()) OpenModeWindow(text);
      break;
    case WindowType::None:
      break;
  }
}

void BattleBottomWidget::OpenModeWindow(const std::string& subInfo) {
  MapType mapType = MapType::Unknown;
  if (!ParsePageName(subInfo, mapType)) return;
  std::optional<ContentsType> lock;
  switch (mapType) {
    case MapType::Chaos: lock = ContentsType::DungeonChaos; break;
    case MapType::Cow: lock = ContentsType::DungeonCow; break;
    case MapType::Dokkebe: lock = ContentsType::DungeonDokke; break;
    case MapType::GoldCave: lock = ContentsType::DungeonGold; break;
    case MapType::Dragon: lock = ContentsType::DungeonDragon; break;
    // Map types without a lock of their own end here silently, which also guarantees that lock
    // holds a value when it is read below.
    default: return;
  }
  if (mapType == MapType::Dragon) {
    // The level gate comes first; the lock is not looked at below it.
    const auto* row = TableManager::HasInstance() ? TableManager::Instance()->Get<ZELRA::Dragon::DragonMapInfo>(1) : nullptr;
    const UserData* user = SceneUserData();
    const HeroData* hero = user != nullptr ? user->CurrentHero() : nullptr;
    // With open_level 30, a level 29 hero gets the message with "30" and a level 30 hero goes on.
    // If the row or the hero is missing, the level gate is skipped and the content lock alone
    // decides.
    if (row != nullptr && hero != nullptr && hero->level < row->open_level) {
      UIAlert::PopText(StringManager::Instance()->GetText(TextKey::UI_TEXT_LEVEL_LIMIT_MESSAGE_FORMAT, false,
                                                         {std::to_string(row->open_level)}));
      return;
    }
  }
  if (NetworkManager::ContentLock(*lock)) {
    UIAlert::Pop(TextKey::MSG_CONTENTS_LOCK);
    return;
  }
  CreateModeWindow(mapType, ParentScene());
}

bool BattleBottomWidget::CreateModeWindow(MapType mapType, GameScene* scene) {
  const auto entry = ModeWindowTable().find(mapType);
  if (entry == ModeWindowTable().end()) {
    LogUtil::LogError(core::Format("mode window not available. mapType : {0}", platform::EnumToString(mapType)));
    return false;
  }
  entry->second(scene);
  // True means that the creation was started, not that a window is already open.
  return true;
}

void BattleBottomWidget::OnCloseBottomWindow(BottomWindow* closeWindow) {
  // Reports from a replaced window stop here; otherwise the reset below would drop the reference
  // to the newer window.
  if (closeWindow == nullptr || closeWindow != bottomWindow.Get()) return;
  // The type is read and the toggle switched off while bottomWindow is still set. OnToggle may run
  // from this and call OnClickClose on the closing window, which the base version ignores once the
  // window is inactive.
  SwitchOff(closeWindow->Type());
  bottomWindow.Reset();
}

void BattleBottomWidget::SwitchOff(WindowType windowType) {
  for (platform::Toggle* toggle : mainToggles) {
    const auto it = toggleTypeTable.find(toggle);
    // Before the first Refresh the table is empty, so no toggle matches and nothing changes.
    if (it != toggleTypeTable.end() && it->second.windowType == windowType) toggle->SetIsOn(false);
  }
}
