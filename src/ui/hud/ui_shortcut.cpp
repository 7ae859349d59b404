/*
 * Turns NPC kinds, top-bar windows and quick moves into one ShortcutType with an optional text,
 * and opens the matching window. The overloads all end in the ShortcutType one, which hands
 * RunShortcut to the UI manager's close-all routine as its completion, or runs it directly when no
 * manager exists. RunShortcut then reads the text in each window's own way: as a page name, a tab
 * index or a command.
 */
#include "ui/hud/ui_shortcut.h"

#include "core/composite_format.h"
#include "core/log_util.h"
#include "data/attendance_data.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/battle_bottom_widget.h"
#include "ui/hud/sleeping_mode_canvas.h"
#include "ui/hud/ui_save.h"
#include "ui/windows/inventory/bag_window.h"
#include "ui/windows/inventory/decompose_window.h"
#include "ui/windows/meta/attendance_popup.h"
#include "ui/windows/meta/config_popup.h"
#include "ui/windows/meta/event_popup.h"
#include "ui/windows/meta/mission_pass_popup.h"
#include "ui/windows/meta/monster_book_popup.h"
#include "ui/windows/meta/post_window.h"
#include "ui/windows/meta/quest_popup.h"
#include "ui/windows/meta/ranking_popup.h"
#include "ui/windows/shop/costume_window.h"
#include "ui/windows/shop/pet_popup.h"
#include "ui/windows/growth/stat_stone_popup.h"
#include "ui/windows/dungeon/quick_move_map_popup.h"

void UIShortcut::Shortcut(ShortcutType type, const std::string& subInfo) {
  if (!UI::UIManager::HasInstance()) {
    RunShortcut(type, subInfo);
    return;
  }
  UI::UIManager* manager = UI::UIManager::Instance();
  // The lambda holds its own copy of subInfo, because the routine may call it after the caller's
  // string is gone.
  manager->StartRoutine(manager->CloseWidgetAll([type, subInfo] { RunShortcut(type, subInfo); }));
}

void UIShortcut::Shortcut(NPCType type) {
  // These five kinds are cast by number, so their values must stay equal in both enums.
  // UINpcShortcutButton makes its own cast to ShortcutType and does not pass through here, so the
  // "Normal" page chosen for Shop below does not apply to its taps.
  switch (type) {
    case NPCType::UpGold:
    case NPCType::Inventory:
    case NPCType::Skill:
    case NPCType::Training:
    case NPCType::Dungeon:
      Shortcut(static_cast<ShortcutType>(type));
      return;
    case NPCType::Shop:
      Shortcut(ShortcutType::Shop, "Normal");
      return;
    default:
      return;
  }
}

void UIShortcut::Shortcut(TopWindowType type) {
  const int value = static_cast<int>(type);
  // Both ends, Quest and Stone, are accepted; anything outside is logged and opens nothing.
  if (value < static_cast<int>(TopWindowType::Quest) || value > static_cast<int>(TopWindowType::Stone)) {
    LogUtil::LogWarning(core::Format("not defeind topWindowType shortcurt! {0}", platform::EnumToString(type)));
    return;
  }
  // Window n becomes shortcut n + 7. Both enums must therefore keep the same order from Quest to
  // Stone; a member inserted into just one of them would shift the later targets to other windows.
  Shortcut(static_cast<ShortcutType>(value + 7));
}

namespace {

using ShortcutType = UIShortcut::ShortcutType;
using ZELRA::Data::QuickMove;

struct ShortcutTarget {
  ShortcutType type = ShortcutType::None;
  // Points at string literals, which live for the whole run, so a target can be returned by value;
  // Shortcut converts it to a std::string.
  const char* subInfo = "";
};

ShortcutTarget TargetOf(QuickMove move) {
  // With no default label, a compiler that checks enum switches can point out a QuickMove left
  // out. A value outside the enum falls through to the empty target at the end.
  switch (move) {
    case QuickMove::None: return {};
    case QuickMove::Field: return {ShortcutType::QuickMove};
    case QuickMove::Chaos: return {ShortcutType::Dungeon, "Chaos"};
    case QuickMove::Cow: return {ShortcutType::Dungeon, "Cow"};
    case QuickMove::EquipInven: return {ShortcutType::Inventory, "PageEquipment"};
    case QuickMove::Summon: return {ShortcutType::Summon};
    case QuickMove::Attendance: return {ShortcutType::CheckAttendance};
    case QuickMove::Shop_Gem: return {ShortcutType::Shop, "Gem"};
    case QuickMove::Pet: return {ShortcutType::Pet};
    case QuickMove::Bag: return {ShortcutType::Bag};
    case QuickMove::QuestAchievement: return {ShortcutType::Quest, "Achievement"};
    case QuickMove::SkillActive: return {ShortcutType::Skill, "0"};
    case QuickMove::SkillPassive: return {ShortcutType::Skill, "1"};
    case QuickMove::MissionPass: return {ShortcutType::MissionPass};
    // The status pages are passed as index text and do not follow the order of these cases: status
    // is "0", title "1" and gold upgrade "2".
    case QuickMove::CharacterStatus: return {ShortcutType::UpGold, "0"};
    case QuickMove::CharacterUpgold: return {ShortcutType::UpGold, "2"};
    case QuickMove::CharacterTitle: return {ShortcutType::UpGold, "1"};
    case QuickMove::Ranking: return {ShortcutType::Ranking};
    case QuickMove::MonsterBook: return {ShortcutType::MonsterBook};
    // The text must equal a ConfigPopup::PopupPage name, since RunShortcut compares it with
    // EnumToString; the screen settings page is called "Graphic" there.
    case QuickMove::ConfigGame: return {ShortcutType::Option, "Game"};
    case QuickMove::ConfigScreen: return {ShortcutType::Option, "Graphic"};
    // RunShortcut compares this text with PetPopup::SHOP_OPEN_COMMAND, so the two must stay equal
    // for the popup to be asked for its shop.
    case QuickMove::PetShop: return {ShortcutType::Pet, "shop"};
    case QuickMove::BagPotion: return {ShortcutType::Bag, "Potion"};
    case QuickMove::ShopNormal: return {ShortcutType::Shop, "Normal"};
    case QuickMove::ShopMileage: return {ShortcutType::Shop, "Mileage"};
    case QuickMove::BagNormal: return {ShortcutType::Bag, "Normal"};
    case QuickMove::QuestDaily: return {ShortcutType::Quest, "Daily"};
    case QuickMove::Dokkebe: return {ShortcutType::Dungeon, "Dokkebe"};
    case QuickMove::Decompose: return {ShortcutType::Decompose};
    case QuickMove::GoldCave: return {ShortcutType::Dungeon, "GoldCave"};
    case QuickMove::SlotOption: return {ShortcutType::Inventory, "PageSlotOption"};
    case QuickMove::DragonDungeon: return {ShortcutType::Dungeon, "Dragon"};
  }
  return {};
}

}  // namespace

bool UIShortcut::Shortcut(QuickMove move) {
  const ShortcutTarget target = TargetOf(move);
  // None and unknown moves share this exit. A true result says only that a shortcut was started:
  // the window opens later, when the close-all routine calls back. For example, BagPotion becomes
  // (Bag, "Potion"), returns true, and the bag's tab is picked in RunShortcut.
  if (target.type == ShortcutType::None) return false;
  Shortcut(target.type, target.subInfo);
  return true;
}

void UIShortcut::RunShortcut(ShortcutType type, const std::string& subInfo) {
  switch (type) {
    case ShortcutType::None:
    // Training is accepted from an NPC but opens nothing, and it leaves no warning, unlike the
    // default case.
    case ShortcutType::Training:
      return;
    case ShortcutType::UpGold:
      // The bottom widget receives subInfo unchanged, here and in the other Pop cases; no page is
      // checked on this side.
      BattleBottomWidget::Pop(BattleBottomWidget::WindowType::Status, subInfo);
      return;
    case ShortcutType::Skill:
      BattleBottomWidget::Pop(BattleBottomWidget::WindowType::Skill, subInfo);
      return;
    case ShortcutType::Shop:
      BattleBottomWidget::Pop(BattleBottomWidget::WindowType::Shop, subInfo);
      return;
    case ShortcutType::Dungeon:
      BattleBottomWidget::Pop(BattleBottomWidget::WindowType::Dungeon, subInfo);
      return;
    case ShortcutType::Summon:
      BattleBottomWidget::Pop(BattleBottomWidget::WindowType::Summon, subInfo);
      return;
    case ShortcutType::ViewOff:
      // The canvas may not exist, in which case the shortcut does nothing.
      if (SleepingModeCanvas* canvas = SleepingModeCanvas::Instance()) canvas->Show();
      return;
    case ShortcutType::Bag: {
      // A bag still active at this point is left as it is and subInfo is dropped, so the tab does
      // not change. The manager is tested again because Shortcut also comes here when there is
      // none. The other windows with this check behave alike.
      if (UI::UIManager::HasInstance() && UI::UIManager::Instance()->isActiveWidget<BagWindow>()) return;
      // The tab's name, matched exactly; anything else opens the All tab.
      BagCategoryType category = BagCategoryType::None;
      // "Potion" matches the second entry and selects that tab; an empty text matches none and
      // leaves None. Renaming an enumerator changes its EnumToString name, so the texts in
      // TargetOf must change with it.
      for (const BagCategoryType tab : {BagCategoryType::Box, BagCategoryType::Potion, BagCategoryType::Normal})
        if (platform::EnumToString(tab) == subInfo) category = tab;
      BagWindow::Show(category);
      return;
    }
    case ShortcutType::Quest: {
      if (UI::UIManager::HasInstance() && UI::UIManager::Instance()->isActiveWidget<QuestPopup>()) return;
      // The mission type's name, matched exactly; anything else keeps the last tab.
      QuestPopup::MissionType page = QuestPopup::MissionType::None;
      for (const auto type : {QuestPopup::MissionType::Daily, QuestPopup::MissionType::Repeat,
                              QuestPopup::MissionType::Achievement})
        if (platform::EnumToString(type) == subInfo) page = type;
      QuestPopup::Show(page);
      return;
    }
    case ShortcutType::MissionPass:
      if (UI::UIManager::HasInstance() && UI::UIManager::Instance()->isActiveWidget<MissionPassPopup>()) return;
      MissionPassPopup::Show();
      return;
    case ShortcutType::Save:
      // Creates the shared save object on first use, after which TrySaveShared has an object to
      // work with. With no callback, the toasts are the only sign of the outcome.
      UISave::GetOrCreateShared().TrySave(nullptr);
      return;
    case ShortcutType::Inventory:
      BattleBottomWidget::Pop(BattleBottomWidget::WindowType::Inventory, subInfo);
      return;
    case ShortcutType::Decompose:
      // Unlike the windows around it, this one is shown without asking whether it is already
      // active.
      DecomposeWindow::Show();
      return;
    case ShortcutType::Pet:
      if (UI::UIManager::HasInstance() && UI::UIManager::Instance()->isActiveWidget<PetPopup>()) return;
      // Show receives true only on an exact match; any other text, including an empty one, gives
      // false.
      PetPopup::Show(subInfo == PetPopup::SHOP_OPEN_COMMAND);
      return;
    case ShortcutType::Costume:
      if (UI::UIManager::HasInstance() && UI::UIManager::Instance()->isActiveWidget<CostumeWindow>()) return;
      CostumeWindow::Show();
      return;
    case ShortcutType::QuickMove:
      if (UI::UIManager::HasInstance() && UI::UIManager::Instance()->isActiveWidget<QuickMoveMapPopup>()) return;
      QuickMoveMapPopup::Show();
      return;
    case ShortcutType::Stone:
      if (UI::UIManager::HasInstance() && UI::UIManager::Instance()->isActiveWidget<StatStonePopup>()) return;
      StatStonePopup::Show();
      return;
    case ShortcutType::Event:
      if (UI::UIManager::HasInstance() && UI::UIManager::Instance()->isActiveWidget<EventPopup>()) return;
      EventPopup::Show();
      return;
    case ShortcutType::Ranking:
      if (UI::UIManager::HasInstance() && UI::UIManager::Instance()->isActiveWidget<RankingPopup>()) return;
      RankingPopup::Show();
      return;
    case ShortcutType::MonsterBook:
      if (UI::UIManager::HasInstance() && UI::UIManager::Instance()->isActiveWidget<MonsterBookPopup>()) return;
      MonsterBookPopup::Show();
      return;
    case ShortcutType::CheckAttendance:
      if (UI::UIManager::HasInstance() && UI::UIManager::Instance()->isActiveWidget<AttendancePopup>()) return;
      // The attendance type is fixed to the basic one, so subInfo has no effect here.
      AttendancePopup::Show(ZELRA::Data::AttendanceDataTable::BASIC_ATTENDANCE_TYPE_ID, "");
      return;
    case ShortcutType::Post:
      if (UI::UIManager::HasInstance() && UI::UIManager::Instance()->isActiveWidget<PostWindow>()) return;
      PostWindow::Show();
      return;
    case ShortcutType::Option: {
      if (UI::UIManager::HasInstance() && UI::UIManager::Instance()->isActiveWidget<ConfigPopup>()) return;
      // The page's name, matched exactly; anything else keeps the page that is on.
      ConfigPopup::PopupPage page = ConfigPopup::PopupPage::None;
      // "Game" selects the Game page; an unknown name leaves None.
      for (const auto each : {ConfigPopup::PopupPage::Graphic, ConfigPopup::PopupPage::Game, ConfigPopup::PopupPage::Normal})
        if (platform::EnumToString(each) == subInfo) page = each;
      ConfigPopup::Show(page);
      return;
    }
    default:
      // Also catches a ShortcutType added without a case, and logs its name and text so the gap
      // can be found.
      LogUtil::LogWarning("shortcut " + platform::EnumToString(type) + " [" + subInfo + "] has no window yet");
      return;
  }
}
