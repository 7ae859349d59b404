// The first part of the window cases: the screens, the dialogs, the HUD pieces and the bag.
#include "ui/framework/window_template_cases.h"

#include <vector>

#include "model/items/item_data.h"
#include "model/items/reward_item_data.h"
#include "app/scenes/title_window.h"
#include "ui/framework/fade_window.h"
#include "ui/framework/goods_detail_window.h"
#include "ui/framework/loading_window.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_common_popup.h"
#include "ui/framework/ui_consume_confirm_popup.h"
#include "ui/framework/ui_consume_confirm_popup_with_item.h"
#include "ui/framework/ui_exit_popup.h"
#include "ui/framework/ui_review_popup.h"
#include "ui/framework/ui_tool_tip.h"
#include "ui/hud/battle_bottom_widget.h"
#include "ui/hud/common_top_widget.h"
#include "ui/hud/map_name_window.h"
#include "ui/hud/sleeping_mode_window.h"
#include "ui/hud/ui_boss_status.h"
#include "ui/hud/ui_monster_remain_count.h"
#include "ui/hud/ui_monster_remain_count_in_chaos.h"
#include "ui/hud/ui_monster_remain_count_in_cow.h"
#include "ui/hud/ui_monster_remain_count_in_dokkebe.h"
#include "ui/hud/ui_monster_remain_count_in_dragon.h"
#include "ui/hud/ui_monster_remain_count_in_gold_cave.h"
#include "ui/hud/ui_top_menu_button_widget.h"
#include "ui/hud/user_input_controller.h"
#include "ui/windows/dungeon/chaos_dungeon_window.h"
#include "ui/windows/dungeon/chaos_quick_clear_window.h"
#include "ui/windows/dungeon/cow_dungeon_window.h"
#include "ui/windows/dungeon/cow_quick_clear_window.h"
#include "ui/windows/dungeon/chaos_clear_window.h"
#include "ui/windows/dungeon/chaos_fail_window.h"
#include "ui/windows/dungeon/cow_end_window.h"
#include "ui/windows/dungeon/dokkebe_clear_window.h"
#include "ui/windows/dungeon/dragon_clear_window.h"
#include "ui/windows/dungeon/gold_cave_clear_window.h"
#include "ui/windows/dungeon/mode_fail_window.h"
#include "ui/windows/dungeon/dokkebe_dungeon_window.h"
#include "ui/windows/dungeon/dragon_dungeon_window.h"
#include "ui/windows/dungeon/gold_cave_dungeon_window.h"
#include "ui/windows/dungeon/dokkebe_quick_clear_window.h"
#include "ui/windows/dungeon/dragon_quick_clear_window.h"
#include "ui/windows/dungeon/dungeon_window.h"
#include "ui/windows/dungeon/gold_cave_quick_clear_window.h"
#include "ui/windows/dungeon/offline_reward_popup.h"
#include "ui/windows/inventory/bag_window.h"
#include "ui/windows/inventory/box_use_all_result_window.h"
#include "ui/windows/inventory/box_use_result_window.h"
#include "ui/windows/inventory/item_detail_window.h"
#include "ui/windows/meta/ui_chat_widget.h"
#include "ui/windows/meta/ui_login_popup.h"

namespace ui_test::window_templates {
namespace {

// Supplies the cases of the screens, dialogs, HUD pieces and bag to the template check. A case
// pairs a window class with its catalogue name and, where needed, with an opener that supplies
// opening data or with a list of parts the template may lack. Building the list opens no window:
// the openers take the running test, so they run only when the check hands it over. They draw on
// that test's window manager, scene and user, and return the window they made.
CommonTopWidget* OpenWithHero(WindowTemplatesTest& test) {
  // The data type is left out and deduced from what CurrentHero() returns. The hero is asked for
  // at each opening, so the widget gets the one that is current in the running test.
  return test.manager->CreateWindow<CommonTopWidget>(test.user.CurrentHero(), test.scene);
}
GoodsDetailWIndow* OpenWithGoods(WindowTemplatesTest& test) {
  Item::RewardItemData gold;
  // The reward has to be filled before the window is made, since the window gets it as its opening
  // data: here Gold with 100.
  gold.Refresh(GoodsType::Gold, 100);
  // The local reward is destroyed when this function returns, while the window lives on, so
  // anything the window uses later has to be its own copy.
  return test.manager->CreateWindow<GoodsDetailWIndow, Item::RewardItemData>(gold, test.scene);
}

// Passes the address of the fixture's own user rather than a local object, so the pointer stays
// good after the opener returns, for as long as the fixture lives.
UserInputController* OpenWithUser(WindowTemplatesTest& test) {
  return test.manager->CreateWindow<UserInputController>(&test.user, test.scene);
}

}  // namespace

// The names must follow the prefab address table letter by letter, odd capitals included. With
// "GoodsDetailWindow" in place of "GoodsDetailWIndow", the coverage test would fail twice: the
// table's name has no case, and the new one is not catalogued.
std::vector<WindowCase> CasesPartOne() {
  // The UICommonPopup entry also serves the misspelt-path test, which finds it by that name and
  // uses the result without checking that it was found, so the name must stay in the table. That
  // test removes the UILayoutSorter from "Popup" and renames BtnOk, then expects exactly two
  // problems, both about BtnOk; the optional pair is what keeps the sorter out of that list.
  return {
      Window<UI::FadeWindow>("FadeWindow"),
      Window<UI::LoadingWindow>("LoadingWindow"),
      Window<UIAlert>("UIAlert"),
      Window<TitleWindow>("TitleWindow"),
      Window<CommonTopWidget, OpenWithHero>("CommonTopWidget"),
      Window<UIToolTip>("UIToolTip"),
      // The panel may carry the title's sorter.
      Window<::UICommonPopup>("UICommonPopup", {{"Popup", "UILayoutSorter"}}),
      Window<::UIExitPopup>("UIExitPopup"),
      Window<UiLoginPopup>("UiLoginPopup"),
      Window<::UIReviewPopup>("UIReviewPopup"),
      Window<OfflineRewardPopup>("OfflineRewardPopup"),
      Window<DungeonWindow>("DungeonWindow"),
      Window<ChaosQuickClearWindow>("ChaosQuickClearWindow"),
      Window<CowQuickClearWindow>("CowQuickClearWindow"),
      Window<DokkebeQuickClearWindow>("DokkebeQuickClearWindow"),
      Window<DragonQuickClearWindow>("DragonQuickClearWindow"),
      Window<GoldCaveQuickClearWindow>("GoldCaveQuickClearWindow"),
      Window<ChaosClearWindow>("ChaosClearWindow"),
      Window<ChaosFailWindow>("ChaosFailWindow"),
      Window<DokkebeClearWindow>("DokkebeClearWindow"),
      Window<CowClearWindow>("CowClearWindow"),
      Window<CowEndWindow>("CowEndWindow"),
      Window<DragonClearWindow>("DragonClearWindow"),
      Window<GoldCaveClearWindow>("GoldCaveClearWindow"),
      Window<ModeFailWindow>("ModeFailWindow"),
      Window<ChaosDungeonWindow>("ChaosDungeonWindow"),
      Window<CowDungeonWindow>("CowDungeonWindow"),
      Window<DokkebeDungeonWindow>("DokkebeDungeonWindow"),
      Window<DragonDungeonWindow>("DragonDungeonWindow"),
      Window<GoldCaveDungeonWindow>("GoldCaveDungeonWindow"),
      Window<::UIConsumeConfirmPopup>("UIConsumeConfirmPopup"),
      Window<::UIConsumeConfirmPopupWithItem>("UIConsumeConfirmPopupWithItem"),
      Window<GoodsDetailWIndow, OpenWithGoods>("GoodsDetailWIndow"),
      Window<UIChatWidget>("UIChatWidget"),
      Window<BattleBottomWidget>("BattleBottomWidget"),
      Window<UIMonsterRemainCount>("UIMonsterRemainCount"),
      Window<UIMonsterRemainCountInChaos>("UIMonsterRemainCountInChaos"),
      Window<UIMonsterRemainCountInCow>("UIMonsterRemainCountInCow"),
      Window<UIMonsterRemainCountInDokkebe>("UIMonsterRemainCountInDokkebe"),
      Window<UIMonsterRemainCountInGoldCave>("UIMonsterRemainCountInGoldCave"),
      Window<UIMonsterRemainCountInDragon>("UIMonsterRemainCountInDragon"),
      Window<UIBossStatus>("UIBossStatus"),
      Window<MapNameWindow>("MapNameWindow"),
      Window<UserInputController, OpenWithUser>("UserInputController"),
      Window<ItemDetailWindow>("ItemDetailWindow"),
      Window<SleepingModeWindow>("SleepingModeWindow"),
      Window<BagWindow>("BagWindow"),
      Window<BoxUseResultWindow>("BoxUseResultWindow"),
      Window<BoxUseAllResultWindow>("BoxUseAllResultWindow"),
      Window<UITopMenuButtonWidget>("UITopMenuButtonWidget"),
  };
}

}  // namespace ui_test::window_templates
