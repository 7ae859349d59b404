// The conversion page of the equipment action window and its target picker, opened from their
// sample templates over the battle scene's hero, purse and the loopback game server's logs.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "battle/world/battle_scene_fixture.h"
#include "core/string_manager.h"
#include "model/items/inventory_data.h"
#include "model/items/item_data.h"
#include "model/player/hero_data.h"
#include "model/stats/character_runtime_stat.h"
#include "net/save_type.h"
#include "platform/template_asset.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"
#include "ui/framework/ui_common_popup.h"
#include "ui/framework/server_wait_window.h"
#include "ui/framework/ui_consume_confirm_popup.h"
#include "ui/framework/ui_system_notice_popup.h"
#include "ui/framework/ui_wealth_cost.h"
#include "ui/windows/inventory/equip_item_convert_select_window.h"
#include "ui/windows/inventory/equip_item_group_name_bar.h"
#include "ui/windows/inventory/equip_item_icon.h"
#include "ui/windows/inventory/equip_item_list.h"
#include "ui/windows/inventory/equip_item_upgrade_window.h"
#include "ui/windows/inventory/page_equip_convert.h"

namespace {

using battle_scene_test::BattleSceneTest;

// Legend sword ranks 1 and 2; the Legend and Legend2 axes; a Unique axe; a Legend bow.
constexpr int32_t kSword = 30521, kSword2 = 30522, kAxe = 30621, kAxe2 = 30622, kAxeL2 = 30625, kUniqueAxe = 30617,
                  kBow = 31021;
// Leather and silk are the armour pair that converts; plain leather only fills the armour slot in
// the stats case. The boot, the magic sword and the normal sword are the sources the page refuses,
// each for a different reason.
constexpr int32_t kPlainLeather = 60001, kLeather = 60021, kSilk = 60421, kBoot = 70021, kMagicSword = 30509, kNormalSword = 30501;
// Indexes both Tabs() and Pages(), so the two lists have to stay parallel; OpenPage compares only
// the number of tabs with it.
constexpr size_t kConvertTab = 3;

// Drives the page through the same buttons a player uses: Give stocks the inventory, OpenPage
// shows the window, Choose sets the target and ConvertAndConfirm pays. Item saves are answered by
// a stub, while sheet saves and game logs still go to the loopback server.
class ConvertPageTest : public BattleSceneTest {
 protected:
  void SetUp() override {
    BattleSceneTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(AddSystemNoticePopup());
    // The town: a battle scene with its top bar, which the windows open on.
    ASSERT_NE(LoadMap(MapType::Town, battle_scene_test::kTown), nullptr);
    hero = GameSceneManager::GetCurrentHeroData();
    ASSERT_NE(hero, nullptr);
    // A million of each currency a conversion can cost, so that no case runs short and a balance
    // reads directly as 1000000 minus the amount paid.
    for (GoodsType goods : {GoodsType::Gold, GoodsType::UpgradeGem, GoodsType::EquipUpgradeGem, GoodsType::SGem,
                            GoodsType::ExchangeBook})
      hero->wealth.Set(goods, 1000000);
    PageEquip::RequestSave = [this](ItemType type, PageEquip::SaveCallback callback) {
      saves.push_back(type);
      callback(NetworkRequestResult::Success, "");
    };
  }
  // The hook and the loading states are static and would outlive the case, so they are reset
  // before the base fixture goes. This also covers a case that a failed assertion ended halfway
  // through a load.
  void TearDown() override {
    PageEquip::RequestSave = nullptr;
    EquipItemUpgradeWindow::ResetLoading();
    EquipItemConvertSelectWindow::ResetLoading();
    BattleSceneTest::TearDown();
  }

  // The number must be one that AddItem accepts, as the result is used without a null check. Level
  // and step are written on each call, so an item given again in a later pass starts from the
  // values asked for there.
  Item::ItemData* Give(int32_t no, int32_t level = 0, int32_t upgrade = 0) {
    Item::ItemData* item = hero->inventory.AddItem(no, 1);
    item->level = level;
    item->upgrade = upgrade;
    return item;
  }
  static std::string Text(const std::string& key) { return StringManager::Instance()->GetText(key); }
  // Reads the state in the hierarchy and not the part's own switch, so a part under a hidden
  // parent counts as hidden, and so does a null.
  static bool Shown(const platform::Component* part) { return part != nullptr && part->node()->activeInHierarchy(); }
  static bool Shown(const platform::SceneNode* node) { return node != nullptr && node->activeInHierarchy(); }
  // Finds the key's text anywhere in the list, since other toasts may have come after it.
  bool Toasted(const std::string& key) const {
    const std::vector<std::string> toasts = Toasts();
    return std::find(toasts.begin(), toasts.end(), Text(key)) != toasts.end();
  }

  // The action window on the conversion tab with the item.
  pageEquipConvert* OpenPage(Item::ItemData* item) {
    // The window loads over several frames. The wait gives up after 60, and the lookup below then
    // returns null if no window is up, which the caller's ASSERT_NE reports.
    EquipItemUpgradeWindow::Show(item, nullptr, nullptr);
    for (int i = 0; i < 60 && EquipItemUpgradeWindow::IsLoading(); ++i) Frames(1);
    Frames(2);
    window = UI::UIManager::Instance()->GetActiveWidget<EquipItemUpgradeWindow>();
    if (window == nullptr || window->Tabs().size() <= kConvertTab) return nullptr;
    window->Tabs()[kConvertTab]->SetIsOn(true);
    Frames(2);
    // A page of another type at this index also gives null, so callers have a single check for
    // every way of failing to open.
    return dynamic_cast<pageEquipConvert*>(window->Pages()[kConvertTab]);
  }
  // Goes through the page's own button, so that the page receives the pick, or the close without a
  // pick, from this picker.
  EquipItemConvertSelectWindow* OpenPicker(pageEquipConvert* page) {
    page->btnOpenList->Click();
    for (int i = 0; i < 60 && EquipItemConvertSelectWindow::IsLoading(); ++i) Frames(1);
    return UI::UIManager::Instance()->GetActiveWidget<EquipItemConvertSelectWindow>();
  }
  // The pointer leads into the picker's own list and must not be used once the picker is gone. A
  // pair whose header is hidden is passed over, whatever sub type it carries.
  const EquipItemConvertSelectWindow::EquipGroup* Group(EquipItemConvertSelectWindow* picker, SubType type) {
    for (const auto& group : picker->Groups())
      if (group.subType == type && Shown(group.itemGroupNameBar)) return &group;
    return nullptr;
  }
  // The cell of the list that shows the item.
  static EquipItemIcon* Cell(const EquipItemConvertSelectWindow::EquipGroup& group, int32_t no) {
    // activeSelf looks at the cell's own switch only, so a cell is found even while its group is
    // folded; a switched-off cell is ignored.
    for (EquipItemIcon* cell : group.itemGroup->listEquipItemIcon)
      if (cell->node()->activeSelf() && cell->itemData != nullptr && cell->itemData->no == no) return cell;
    return nullptr;
  }
  // Picks the target through the picker, answering a warning with OK.
  void Choose(pageEquipConvert* page, int32_t no, SubType type) {
    // A failed ASSERT leaves this helper but not the test that called it, so callers check
    // page->Target() afterwards.
    EquipItemConvertSelectWindow* picker = OpenPicker(page);
    ASSERT_NE(picker, nullptr);
    const auto* group = Group(picker, type);
    ASSERT_NE(group, nullptr);
    group->itemGroupNameBar->btnOpen->Click();
    EquipItemIcon* cell = Cell(*group, no);
    ASSERT_NE(cell, nullptr);
    cell->btnSelect->Click();
    // The warning comes up for a target ranked below the source. Otherwise the lookup finds
    // nothing and the click has already settled the pick.
    if (auto* warning = UI::UIManager::Instance()->GetActiveWidget<UICommonPopup>()) warning->OnClickOk();
    Frames(3);
  }
  // Presses convert and confirms the spend, then lets the routine finish.
  void ConvertAndConfirm(pageEquipConvert* page) {
    page->objBtnConvert->Click();
    for (int i = 0; i < 60 && UIConsumeConfirmPopup::IsLoading(); ++i) Frames(1);
    UIConsumeConfirmPopup* spend = UI::UIManager::Instance()->GetActiveWidget<UIConsumeConfirmPopup>();
    ASSERT_NE(spend, nullptr);
    // The conversion runs as a routine after this answer. A fixed ten frames will do because the
    // stubbed save answers within its call and there is no transport to wait for.
    spend->OnBtnConfirm();
    Frames(10);
  }
  // Writes every pending mark, so that the marks after it are the action's own.
  void FlushMarks() {
    bool done = false;
    // Sent through net and not through the stubbed PageEquip::RequestSave, so the answer takes
    // frames to arrive.
    net->RequestSaveDataCmd(true, false, [&done](NetworkRequestResult, const std::string&) { done = true; });
    for (int i = 0; i < 120 && !done; ++i) Frames(1);
    ASSERT_TRUE(done);
    // With nothing pending here, a combatPower mark found later can only have been set after this
    // point.
    ASSERT_TRUE(SheetMarks().empty());
  }
  // Gives the pending sheet types as enum names, which is why callers search for the string
  // "combatPower".
  std::vector<std::string> SheetMarks() const {
    std::vector<std::string> names;
    for (UserSheetType type : net->SaveUserSheetTypeList()) names.push_back(platform::EnumToString(type));
    return names;
  }

  HeroData* hero = nullptr;
  // Set by OpenPage. A looping test closes it at the end of each pass, so the next pass goes
  // through a full Show again.
  EquipItemUpgradeWindow* window = nullptr;
  // Item types handed to the stubbed save, in call order; empty means that no save was requested.
  std::vector<ItemType> saves;
};

// One conversion. targetType selects the picker group that holds the target, and gem is the
// currency that depends on the source's class: UpgradeGem for weapons, EquipUpgradeGem for armour.
struct ConvertCase {
  const char* name;
  int32_t source, target;
  SubType targetType;
  GoodsType gem;
};

// In each pass a source at level 35, step 2 and a target at level 3, step 0 end as a source at 0
// and 0 and a target at 35 and 2. The target's own level is replaced, not added to.
TEST_F(ConvertPageTest, ConvertMovesLevelAndStepToTheTargetAndZeroesTheSourceForTheFourCosts) {
  const ConvertCase cases[] = {
      {"weapon to a Legend axe", kSword, kAxe, SubType::Axe, GoodsType::UpgradeGem},
      {"weapon to a Legend2 axe", kSword, kAxeL2, SubType::Axe, GoodsType::UpgradeGem},
      {"armour to silk", kLeather, kSilk, SubType::Silk, GoodsType::EquipUpgradeGem},
  };
  for (const ConvertCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Refilled per pass, because the balances are later compared with 1000000 and the pass before
    // has spent some.
    for (GoodsType goods : {GoodsType::Gold, c.gem, GoodsType::SGem, GoodsType::ExchangeBook}) hero->wealth.Set(goods, 1000000);
    const size_t logsBefore = server->GameLogs().size();
    Item::ItemData* source = Give(c.source, 35, 2);
    Item::ItemData* target = Give(c.target, 3, 0);
    pageEquipConvert* page = OpenPage(source);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Source(), source);
    // The source can convert, so there is no lock, but without a target there is nothing to price
    // or preview yet.
    EXPECT_FALSE(Shown(page->objBtnConvert));
    EXPECT_FALSE(Shown(page->frameResultLevelTarget));
    EXPECT_FALSE(Shown(page->objImgLock));
    Choose(page, c.target, c.targetType);
    ASSERT_EQ(page->Target(), target);
    EXPECT_EQ(UI::UIManager::Instance()->GetActiveWidget<EquipItemConvertSelectWindow>(), nullptr);
    // The preview goes from the target's present level, 3, to the source's, 35, and the name
    // already carries the source's step.
    EXPECT_EQ(page->txtResultLevelTargetBefore->text(), "3");
    EXPECT_EQ(page->txtResultLevelTargetAfter->text(), "35");
    EXPECT_NE(page->txtItemNameTarget->text().find(" +2"), std::string::npos) << page->txtItemNameTarget->text();

    // Gold, the gem of the item's class, S gems and books, zero amounts shown too.
    const GoodsPriceMap price = source->GetDicInfoForSpendWithConvert(target->Grade());
    // Four entries are expected whatever the amounts: a currency that costs nothing stays in the
    // map with a zero.
    ASSERT_EQ(price.size(), 4u);
    ASSERT_GE(page->listUiWealthCost.size(), 4u);
    const GoodsType order[] = {GoodsType::Gold, c.gem, GoodsType::SGem, GoodsType::ExchangeBook};
    size_t i = 0;
    // Relies on the map's iteration order: entry i must be order[i] and belong to cost widget i.
    for (const auto& [goods, amount] : price) {
      EXPECT_EQ(goods, order[i]);
      EXPECT_TRUE(Shown(page->listUiWealthCost[i])) << i;
      ++i;
    }
    EXPECT_TRUE(Shown(page->objBtnConvert));

    ConvertAndConfirm(page);
    EXPECT_EQ(target->level, 35);
    EXPECT_EQ(target->upgrade, 2);
    EXPECT_EQ(source->level, 0);
    EXPECT_EQ(source->upgrade, 0);
    // Uses the price read before the conversion, while the source still had its level; afterwards
    // the source stands at 0 and would no longer give the price that was paid.
    for (const auto& [goods, amount] : price) EXPECT_EQ(hero->wealth.Get(goods), 1000000 - amount);
    EXPECT_TRUE(Toasted("competion_equip_convert"));
    // The host follows the target, and with it the page.
    EXPECT_EQ(window->CurrentItem(), target);
    // The window has switched to the target at once; the page is checked after two more frames.
    Frames(2);
    EXPECT_EQ(page->Source(), target);
    EXPECT_FALSE(page->IsRunning());
    const auto logs = Logs(logsBefore + 1);
    // The exact size also rules out a second log for the same conversion.
    ASSERT_EQ(logs.size(), logsBefore + 1);
    EXPECT_EQ(logs.back().body["content"], "장비 변환");
    // The first case gives "변환:30521 -> 30621", source first.
    EXPECT_EQ(logs.back().body["subcontent"], "변환:" + std::to_string(c.source) + " -> " + std::to_string(c.target));
    window->OnClickClose();
    Frames(3);
  }
}

// Each kind of refusal has its own text, and the same text must appear on the cover and as a
// toast.
TEST_F(ConvertPageTest, ASourceThatCannotConvertIsCoveredWithItsReasonAndRefused) {
  const struct {
    const char* name;
    int32_t source;
    const char* key;
  } cases[] = {
      {"boots go to the transfer", kBoot, "ui_equip_convert_unavailable_with_boot"},
      {"a row not usable", kMagicSword, "ui_equip_convert_unavailable_with_level"},
      {"no row", kNormalSword, "ui_equip_convert_unavailable"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Item::ItemData* source = Give(c.source, 10, 0);
    pageEquipConvert* page = OpenPage(source);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(Shown(page->objImgLock));
    EXPECT_EQ(page->txtComment->text(), Text(c.key));
    EXPECT_FALSE(page->AvailableConvert());
    EXPECT_TRUE(Toasted(c.key));
    // Even with a target set by hand the costs and the button stay hidden.
    page->SetItemDataTarget(Give(kAxe));
    // kAxe is a target that the first test converts to, so it is the source alone that keeps the
    // costs and the button hidden.
    for (UIWealthCost* cost : page->listUiWealthCost) EXPECT_FALSE(Shown(cost));
    EXPECT_FALSE(Shown(page->objBtnConvert));
    window->OnClickClose();
    Frames(3);
  }
}

// The source at level 30 is the yardstick for the axes: level 10 is below it and can be a target,
// level 40 is above it and cannot.
TEST_F(ConvertPageTest, ThePickerGroupsTheOtherSubTypesInOrderWithHeldCountsAndLocks) {
  Item::ItemData* source = Give(kSword, 30, 0);
  Give(kAxe, 10);    // held, lower level: a target
  Give(kAxe2, 40);   // held at a higher level: locked
  Give(kUniqueAxe);  // below the source's grade: not listed
  pageEquipConvert* page = OpenPage(source);
  ASSERT_NE(page, nullptr);
  EquipItemConvertSelectWindow* picker = OpenPicker(page);
  ASSERT_NE(picker, nullptr);
  EXPECT_FALSE(UI::ServerWaitWindow::IsShow());

  // Every weapon sub type but the sword's own, ascending; the last pair stays hidden.
  std::vector<SubType> shown;
  for (const auto& group : picker->Groups())
    if (Shown(group.itemGroupNameBar)) shown.push_back(group.subType);
  const std::vector<SubType> expected = {SubType::Axe,  SubType::Dagger,  SubType::Mace,    SubType::Polearm,
                                         SubType::Scythe, SubType::Bow,   SubType::Crossbow, SubType::Handgun,
                                         SubType::Gun,  SubType::Staff,   SubType::Wand};
  EXPECT_EQ(shown, expected);
  // There are twelve weapon sub types and the sword's own is left out, so eleven of the twelve
  // pairs are filled and index 11 is spare.
  ASSERT_EQ(picker->Groups().size(), 12u);
  EXPECT_FALSE(Shown(picker->Groups()[11].itemGroupNameBar));
  // Lists start folded; only the headers show until one is opened.
  for (const auto& group : picker->Groups()) EXPECT_FALSE(Shown(group.itemGroup));

  const auto* axes = Group(picker, SubType::Axe);
  ASSERT_NE(axes, nullptr);
  // Legend and Legend2 axes only, two of them held.
  EXPECT_EQ(axes->listItemData.size(), 8u);
  // The eight axes run from 30628 down. The held unique axe, 30617, ranks below Legend and so is
  // neither listed nor counted in the header.
  for (const Item::ItemData* item : axes->listItemData) EXPECT_GE(item->Grade(), ItemGrade::Legend);
  // The header counts the listed axes that are held, 30621 and 30622, even though the second is
  // locked as a target.
  EXPECT_NE(axes->itemGroupNameBar->txtGroupName->text().find("(2)"), std::string::npos);
  EXPECT_TRUE(axes->itemGroupNameBar->btnOpen->interactable());
  // Bows: none held, so the header cannot open.
  const auto* bows = Group(picker, SubType::Bow);
  ASSERT_NE(bows, nullptr);
  EXPECT_NE(bows->itemGroupNameBar->txtGroupName->text().find("(0)"), std::string::npos);
  EXPECT_FALSE(bows->itemGroupNameBar->btnOpen->interactable());

  picker->OnOpenItemGroup(SubType::Axe);
  EXPECT_TRUE(Shown(axes->itemGroup));
  // Comparing addresses works because Group returned a pointer into this same list.
  for (const auto& group : picker->Groups()) {
    if (&group != axes) {
      EXPECT_FALSE(Shown(group.itemGroup));
    }
  }
  // The three states of a cell: held at level 10 is free, held at level 40 is locked as
  // unavailable, and 30623, which is not held, is locked with a different message.
  EXPECT_FALSE(Cell(*axes, kAxe)->IsLocked());
  EXPECT_TRUE(Cell(*axes, kAxe2)->IsLocked());
  EXPECT_EQ(Cell(*axes, kAxe2)->txtLockMessage->text(), Text("ui_equip_unavailable_target"));
  EXPECT_TRUE(Cell(*axes, 30623)->IsLocked());
  EXPECT_EQ(Cell(*axes, 30623)->txtLockMessage->text(), Text("notown"));
  EXPECT_EQ(Cell(*axes, kUniqueAxe), nullptr);
  // Highest number first.
  EXPECT_EQ(axes->listItemData.front()->no, 30628);
}

TEST_F(ConvertPageTest, ALowerRankTargetAsksFirstAndOnlyOkTakesIt) {
  Item::ItemData* source = Give(kSword2, 30, 0);
  Item::ItemData* axe = Give(kAxe, 10);
  Item::ItemData* higher = Give(kAxeL2, 10);
  pageEquipConvert* page = OpenPage(source);
  ASSERT_NE(page, nullptr);
  EquipItemConvertSelectWindow* picker = OpenPicker(page);
  ASSERT_NE(picker, nullptr);

  // Calls the handler directly, without opening the group, because the question asked after the
  // pick is what matters here.
  picker->OnSelectItem(axe);
  UICommonPopup* warning = UI::UIManager::Instance()->GetActiveWidget<UICommonPopup>();
  ASSERT_NE(warning, nullptr);
  // The pick waits in Pending while the warning is up, and the page's target changes only with OK.
  // Closing the warning drops the pending item but leaves the picker open for another choice.
  EXPECT_EQ(picker->Pending(), axe);
  warning->OnClickClose();
  Frames(2);
  EXPECT_TRUE(picker->IsActive());
  EXPECT_EQ(picker->Pending(), nullptr);
  EXPECT_EQ(page->Target(), nullptr);

  // The same axe again, to show that the declined attempt left nothing behind that blocks a second
  // one.
  picker->OnSelectItem(axe);
  warning = UI::UIManager::Instance()->GetActiveWidget<UICommonPopup>();
  ASSERT_NE(warning, nullptr);
  warning->OnClickOk();
  Frames(2);
  EXPECT_FALSE(picker->IsActive());
  EXPECT_EQ(page->Target(), axe);

  // A higher grade is taken at once; closing without a choice clears the target.
  picker = OpenPicker(page);
  ASSERT_NE(picker, nullptr);
  picker->OnSelectItem(higher);
  Frames(2);
  EXPECT_EQ(UI::UIManager::Instance()->GetActiveWidget<UICommonPopup>(), nullptr);
  EXPECT_EQ(page->Target(), higher);
  picker = OpenPicker(page);
  ASSERT_NE(picker, nullptr);
  // The page still had the Legend2 axe as its target, so this shows that closing replaces an
  // earlier choice with none.
  picker->OnClickClose();
  Frames(2);
  EXPECT_EQ(page->Target(), nullptr);
  EXPECT_FALSE(Shown(page->objBtnConvert));
}

TEST_F(ConvertPageTest, TheHerosStatsAreRefreshedAndCombatPowerMarkedOnlyWhenItChanged) {
  // Worn armour loses its step's health with the conversion; other armour changes nothing.
  // (The step also sets the owned effects, which count worn or not: the unworn case moves none.)
  for (const bool worn : {true, false}) {
    SCOPED_TRACE(worn);
    Item::ItemData* source = Give(kLeather, 50, worn ? 3 : 0);
    Item::ItemData* target = Give(kSilk, 0);
    // Worn in the second pass, so that the armour slot is filled by a piece that takes no part in
    // the conversion.
    Give(kPlainLeather);
    hero->equip.Set(EquipSlot::Armor, worn ? kLeather : kPlainLeather);
    // The order matters: the refresh settles the stats for the new equipment, the flush then
    // clears any mark it left, and only after that is the combat power read for comparison.
    MyHero()->RefreshStatByChangeEquipItem();
    FlushMarks();
    const int64_t before = MyHero()->RuntimeStat()->Combat;
    pageEquipConvert* page = OpenPage(source);
    ASSERT_NE(page, nullptr);
    Choose(page, kSilk, SubType::Silk);
    ASSERT_EQ(page->Target(), target);
    ConvertAndConfirm(page);
    const std::vector<std::string> marks = SheetMarks();
    const bool marked = std::find(marks.begin(), marks.end(), "combatPower") != marks.end();
    // Both checks compare a yes or no with worn: the power must change and be marked in the first
    // pass, and do neither in the second.
    EXPECT_EQ(MyHero()->RuntimeStat()->Combat != before, worn);
    EXPECT_EQ(marked, worn);
    window->OnClickClose();
    Frames(3);
  }
}

TEST_F(ConvertPageTest, ARefusedConversionAnnouncesNothingButRefreshesTheHosts) {
  Item::ItemData* source = Give(kSword, 30, 1);
  Item::ItemData* target = Give(kAxe, 5);
  pageEquipConvert* page = OpenPage(source);
  ASSERT_NE(page, nullptr);
  Choose(page, kAxe, SubType::Axe);
  ASSERT_EQ(page->Target(), target);
  // The price is taken while the source is still held, and RunConvert is then called directly,
  // which leaves room to take the item away in between.
  const auto price = std::make_shared<PageEquip::Price>(page->TargetPrice());
  // The source is gone between the confirmation and the action.
  source->userHave = false;
  page->RunConvert(price);
  Frames(10);
  EXPECT_FALSE(Toasted("competion_equip_convert"));
  UISystemNoticePopup* notice = page->NoticePopup();
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->Enable());
  EXPECT_NE(notice->MessageLabel()->text().find(Text("msg_not_in_possesion")), std::string::npos);
  EXPECT_EQ(target->level, 5);
  EXPECT_EQ(hero->wealth.Get(GoodsType::Gold), 1000000);
  EXPECT_TRUE(saves.empty());
  // The hosts are refreshed as after a conversion.
  EXPECT_EQ(window->CurrentItem(), target);
  Frames(30);
  // The frames before this give a log time to arrive, so that an empty list means none was sent.
  EXPECT_TRUE(server->GameLogs().empty());
}

// A template with fewer pairs than sub types fills what it has and skips the rest.
TEST_F(ConvertPageTest, ASubTypeBeyondTheTemplatesPairsIsSkippedWithAWarning) {
  std::ifstream in(table_test::BuiltContentFolder() + "/templates/prefab/window/battle/equip_convert_select_popup.json");
  std::stringstream text;
  text << in.rdbuf();
  platform::AssetJson tree = platform::AssetJson::parse(text.str());
  // Walks the tree by reference, so the erase cuts the tree itself down to the first three pairs
  // under Popup, Groups.
  for (platform::AssetJson& popup : tree["children"])
    if (popup.value("name", "") == "Popup")
      for (platform::AssetJson& part : popup["children"])
        if (part.value("name", "") == "Groups") part["children"].erase(part["children"].begin() + 3, part["children"].end());
  // Must come before the picker opens, as the picker is built from the prefab registered at this
  // address.
  ResourceManager::AddBuiltInPrefab(ResourceManager::Instance()->GetPrefabAddress(EquipItemConvertSelectWindow::ClassName),
                                    platform::ReadTemplate(tree));
  Item::ItemData* source = Give(kSword, 30, 0);
  pageEquipConvert* page = OpenPage(source);
  ASSERT_NE(page, nullptr);
  // Starts capturing just before the picker opens, so warnings from opening the page are not
  // collected.
  platform::LogCapture warnings;
  EquipItemConvertSelectWindow* picker = OpenPicker(page);
  ASSERT_NE(picker, nullptr);
  ASSERT_EQ(picker->Groups().size(), 3u);
  std::vector<SubType> shown;
  for (const auto& group : picker->Groups()) shown.push_back(group.subType);
  EXPECT_EQ(shown, (std::vector<SubType>{SubType::Axe, SubType::Dagger, SubType::Mace}));
  // One warning per sub type left over, Polearm (5) to Wand (12).
  std::vector<std::string> skipped;
  // Other warnings may be logged meanwhile, so only lines that begin with the missing-group text
  // are counted.
  for (const std::string& line : warnings.Texts(platform::LogLevel::Warning))
    if (line.starts_with("변환 그룹이 부족합니다.")) skipped.push_back(line);
  // Eleven sub types for three pairs leave eight without one.
  ASSERT_EQ(skipped.size(), 8u);
  EXPECT_EQ(skipped.front(), "변환 그룹이 부족합니다. subType : 5 group : 3");
}

}  // namespace
