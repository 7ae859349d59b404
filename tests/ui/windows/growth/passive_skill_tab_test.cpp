// The passive tab built from its part on the town map: zoom, the filter's padding, the lines of
// the tree, the stat summary and the reset with its second gem check.
#include "ui/windows/growth/passive_skill_content.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

#include "battle/world/battle_scene_fixture.h"
#include "data/constant_data.h"
#include "data/table_manager.h"
#include "model/skills/passive_skill_info.h"
#include "platform/ui/image.h"
#include "resources/resource_manager.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "net/log_define.h"
#include "platform/scene_node.h"
#include "platform/template_asset.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/toggle.h"
#include "core/string_manager.h"
#include "test_paths.h"
#include "tools/template_build.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_drop_down_item.h"
#include "ui/framework/ui_manager.h"
#include "ui/windows/growth/ui_passive_skill_list_icon.h"
#include "ui/windows/growth/passive_skill_condition_line.h"
#include "ui/windows/growth/passive_skill_filter.h"
#include "ui/windows/growth/ui_passive_skill_icon_set.h"
#include "ui/windows/growth/ui_passive_skill_stats.h"

namespace {

// The tab's part as the data build expands it.
std::unique_ptr<platform::SceneNode> ExpandTabPart() {
  namespace fs = std::filesystem;
  // The process id keeps test programs running side by side out of each other's folder; what an
  // earlier process with the same id left is removed first.
  const fs::path dir = fs::temp_directory_path() / ("passive_tab_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  // The real template folders are linked in, so the base path in tab.json resolves against the
  // project's own content without copying it.
  fs::create_directory_symlink(fs::path(RPG_TEST_SOURCE_DIR) / "content/templates/part", dir / "part");
  fs::create_directory_symlink(fs::path(RPG_TEST_SOURCE_DIR) / "content/templates/prefab", dir / "prefab");
  // The stream is a temporary and closes at the end of this statement, so the file is complete
  // before the expansion reads it.
  std::ofstream(dir / "tab.json") << R"({"name": "Tab", "base": "part/passive_skill_content.json"})";
  std::vector<tools::ExpandedTemplate> expanded;
  std::vector<std::string> messages;
  tools::ExpandTemplates(dir, expanded, messages);
  // Removing the folder deletes the links and not the folders they point to. The expanded trees
  // are already in memory, so nothing below needs the files.
  fs::remove_all(dir);
  for (const tools::ExpandedTemplate& file : expanded)
    if (file.path == "tab.json") return platform::ReadTemplate(file.tree);
  // Reached when tab.json is not among the results. The messages are reported as failures here,
  // and SetUp then stops on the null result.
  for (const std::string& message : messages) ADD_FAILURE() << message;
  return nullptr;
}

// Fixture that builds the passive tab by itself under the main UI root, without the skill window
// around it. The tests change the hero data directly and then call the tab's own methods, so a
// redraw happens where a test asks for it.
class PassiveSkillTabTest : public battle_scene_test::BattleSceneTest {
 protected:
  void SetUp() override {
    BattleSceneTest::SetUp();
    if (HasFatalFailure()) return;
    tabTemplate = ExpandTabPart();
    ASSERT_NE(tabTemplate, nullptr);
    ASSERT_NE(LoadMap(MapType::Town, battle_scene_test::kTown), nullptr);
    net->UpdateServerTime(300000);
    // Done before the tab exists, so its first draw shows a hero with nothing learned.
    Hero_()->passiveSkill.ResetDefault();
    platform::SceneNode* root = UI::UIManager::Instance()->GetUIRoot(UI::UIWidget::AttachRootType::Main);
    platform::SceneNode* made = platform::Instantiate(*tabTemplate, root);
    ASSERT_NE(made, nullptr);
    tab = made->GetComponent<PassiveSkillContent>();
    ASSERT_NE(tab, nullptr);
    // One frame lets the new components start up before a test uses the tab.
    Frames(1);
  }

  HeroData* Hero_() const { return user->CurrentHero(); }
  void Points(int remain) {
    HeroData* hero = Hero_();
    // Moves the hero's level by the missing points, one level for each: from 4 unspent to 10 is
    // six levels up. Added skills hold points as well, so tests add them first and call this
    // afterwards.
    hero->level += remain - hero->GetRemainSkillPoint();
    ASSERT_EQ(hero->GetRemainSkillPoint(), remain);
  }
  // Gives null for a number that has no node in the tree.
  UIPassiveSkillIconSet* Node(int no) const {
    const auto it = tab->IconTable().find(no);
    return it == tab->IconTable().end() ? nullptr : it->second;
  }
  // One entry for each line that leads to the node, in the order of its prerequisites, so
  // comparing the list also checks how many lines there are.
  static std::vector<bool> Lit(const UIPassiveSkillIconSet* node) {
    std::vector<bool> lit;
    for (const PassiveSkillConditionLine* line : node->prevLines) lit.push_back(line->IsActive());
    return lit;
  }

  // Kept for the whole test, because one test builds a second tab from it.
  std::unique_ptr<platform::SceneNode> tabTemplate;
  PassiveSkillContent* tab = nullptr;
};

TEST_F(PassiveSkillTabTest, ZoomStepsByTwoTenthsWithinItsLimits) {
  struct Step {
    bool plus;
    float scale;
  };
  // Four steps up reach 1.8 and the fifth is held there. Seven steps down reach 0.4 and the eighth
  // is held. Both held steps show that the limit is kept and not overshot.
  const Step steps[] = {{true, 1.2f},  {true, 1.4f},  {true, 1.6f},  {true, 1.8f},  {true, 1.8f},
                        {false, 1.6f}, {false, 1.4f}, {false, 1.2f}, {false, 1.0f}, {false, 0.8f},
                        {false, 0.6f}, {false, 0.4f}, {false, 0.4f}};
  EXPECT_FLOAT_EQ(tab->LastScale(), 1.0f);
  for (const Step& s : steps) {
    s.plus ? tab->OnClickPlus() : tab->OnClickMinus();
    // Repeated steps of 0.2 gather rounding errors, so the scale is compared with a small
    // tolerance.
    EXPECT_NEAR(tab->LastScale(), s.scale, 1e-4f);
    EXPECT_NEAR(tab->scrollRoot->localScale().x, s.scale, 1e-4f);
  }
  // A refresh keeps the zoom.
  tab->Refresh(Hero_());
  EXPECT_NEAR(tab->LastScale(), 0.4f, 1e-4f);
}

TEST_F(PassiveSkillTabTest, TheFilterPadsItsOptionsToRowsOfFour) {
  const ItemOption all[] = {ItemOption::PhysicalDamage, ItemOption::SpellDamage, ItemOption::MaxHP,
                            ItemOption::PhysicalCritical, ItemOption::SpellCritical, ItemOption::SpellDefence,
                            ItemOption::CriticalRateBase, ItemOption::Strength, ItemOption::Constitution};
  struct Case {
    size_t options;
    int fillers;
  };
  // Nine options leave one in the third row, so 3 fillers; eight fill two rows exactly; six need
  // 2. The second nine comes after a smaller list, to show that nothing is left over or missing
  // when the filter is filled again.
  for (const Case& c : {Case{9, 3}, Case{8, 0}, Case{6, 2}, Case{9, 3}}) {
    SCOPED_TRACE(c.options);
    // Takes the first c.options entries. The set orders them by enum value, so their order in the
    // array does not matter.
    tab->filter->Initialize(std::set<ItemOption>(all, all + c.options));
    int fillers = 0;
    platform::SceneNode* content = tab->filter->itemScrollContent;
    ASSERT_NE(content, nullptr);
    // Fillers are known by their node name, so renaming them breaks this count. No frame runs
    // between the fill and the count, so those of the previous case must already be gone.
    for (size_t i = 0; i < content->childCount(); ++i) fillers += content->GetChild(i)->name() == "empty_obj" ? 1 : 0;
    EXPECT_EQ(fillers, c.fillers);
    EXPECT_EQ(tab->filter->OptionList().size(), c.options);
    EXPECT_EQ(tab->filter->GetSelectedOption(), ItemOption::None);
  }
}

// One line lights with a node that is learned or learnable; of several, each follows its own
// prerequisite while the node is neither.
TEST_F(PassiveSkillTabTest, TheLinesFollowTheOneOrSeveralRule) {
  struct Case {
    const char* name;
    std::vector<int> learned;
    int points;
    int node;
    std::vector<bool> lit;
  };
  // Node 2 has one line, and it stays dark with skill 1 learned but no points, because the node is
  // neither learned nor learnable. Node 4 has lines from 2 and 3: with 0 points they light
  // separately, and with both learned and 10 points the node is learnable and both light.
  const Case cases[] = {
      {"one line, prerequisite learned, points short", {1}, 0, 2, {false}},
      {"one line, learnable", {1}, 5, 2, {true}},
      {"one line, learned", {1, 2}, 0, 2, {true}},
      {"two lines, one prerequisite learned", {1, 2}, 0, 4, {true, false}},
      {"two lines, the other learned", {1, 3}, 0, 4, {false, true}},
      {"two lines, learnable", {1, 2, 3}, 10, 4, {true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Hero_()->passiveSkill.ResetDefault();
    for (int no : c.learned) ASSERT_TRUE(Hero_()->passiveSkill.Add(no, 1));
    // After the Adds, since the points they hold count against the hero's level; before the
    // refresh, since the lines depend on what can be paid.
    Points(c.points);
    tab->Refresh(Hero_());
    UIPassiveSkillIconSet* node = Node(c.node);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(Lit(node), c.lit);
  }
}

TEST_F(PassiveSkillTabTest, TheSummaryListsTheLearnedStatsAndFolds) {
  ASSERT_TRUE(Hero_()->passiveSkill.Add(1, 3));
  ASSERT_TRUE(Hero_()->passiveSkill.Add(2, 1));
  Points(5);
  tab->Refresh(Hero_());
  UIPassiveSkillStats* stats = tab->stats;
  // Passive 1 gives MaxHP, passive 2 PhysicalDamage and SpellDamage.
  EXPECT_EQ(std::set<ItemOption>(stats->DisplayOrders().begin(), stats->DisplayOrders().end()),
            (std::set<ItemOption>{ItemOption::MaxHP, ItemOption::PhysicalDamage, ItemOption::SpellDamage}));
  // Three rows for two skills, as passive 2 brings two stats.
  EXPECT_EQ(stats->statRoot->childCount(), 3u);
  EXPECT_EQ(stats->statFrame->sizeDelta(), stats->statFrameClosedSize);
  EXPECT_FALSE(stats->scrollView->node()->activeSelf());
  // The frame starts folded; the toggle changes its size and shows the scroll view together.
  stats->statOpenToggle->SetIsOn(true);
  EXPECT_EQ(stats->statFrame->sizeDelta(), stats->statFrameOpenedSize);
  EXPECT_TRUE(stats->scrollView->node()->activeSelf());
  // A refresh takes the rows again rather than adding to them.
  tab->Refresh(Hero_());
  size_t active = 0;
  // Counts the active rows and not the children, so rows kept hidden for later use would not
  // disturb the result.
  for (size_t i = 0; i < stats->statRoot->childCount(); ++i) active += stats->statRoot->GetChild(i)->activeSelf() ? 1 : 0;
  EXPECT_EQ(active, 3u);
}

TEST_F(PassiveSkillTabTest, TheResetChecksTheGemsAgainAtConfirmationAndLogsThePayment) {
  const int64_t price = ConstantDataTable::PassiveSkillResetPrice();
  // Stands for the cost the popup was opened with. It is handed to the confirmation directly, so
  // the test can change the gems in between.
  auto spend = std::make_shared<SpendListInfo::Spend>();
  (*spend)[GoodsType::Gem] = price;
  ASSERT_TRUE(Hero_()->passiveSkill.Add(1, 3));
  Points(10);
  tab->Refresh(Hero_());
  // Counted before the two refused attempts, so a log from either would show below.
  const size_t logs = server->GameLogs().size();

  // The gems went below the price while the popup was open: nothing changes.
  Hero_()->wealth.Set(GoodsType::Gem, price - 1);
  tab->OnComfirmReset(true, spend);
  EXPECT_EQ(Hero_()->wealth.Get(GoodsType::Gem), price - 1);
  EXPECT_TRUE(Hero_()->passiveSkill.IsLearn(1));
  // Declined: nothing either.
  Hero_()->wealth.Set(GoodsType::Gem, price + 50);
  tab->OnComfirmReset(false, spend);
  EXPECT_TRUE(Hero_()->passiveSkill.IsLearn(1));
  // Gives a log sent by mistake time to arrive before the count is compared.
  Frames(3);
  EXPECT_EQ(server->GameLogs().size(), logs);

  tab->OnComfirmReset(true, spend);
  EXPECT_EQ(Hero_()->passiveSkill.Count(), 0);
  // The price is taken once: price + 50 leaves 50.
  EXPECT_EQ(Hero_()->wealth.Get(GoodsType::Gem), 50);
  // Passive 1 at level 3 held 1 + 1 x 2 points.
  EXPECT_EQ(Hero_()->GetRemainSkillPoint(), 13);
  const auto stored = Logs(logs + 1);
  ASSERT_EQ(stored.size(), logs + 1);
  const auto& body = stored.back().body;
  EXPECT_EQ(body["content"], "패시브 스킬");
  // The content is the Korean for "passive skill" and the subcontent for "skill reset".
  EXPECT_EQ(body["subcontent"], "스킬 초기화");
  // One record for the goods paid and one for the points returned, in that order.
  ASSERT_EQ(body["record"].size(), 2u);
  EXPECT_EQ(body["record"][0]["code"], LogDefine::Log_Goods(GoodsType::Gem));
  EXPECT_EQ(body["record"][0]["prevQty"], std::to_string(price + 50));
  // A payment is logged as a negative change, while the points below come back as a positive 3.
  EXPECT_EQ(body["record"][0]["incDecQty"], std::to_string(-price));
  EXPECT_EQ(body["record"][0]["nowQty"], "50");
  EXPECT_EQ(body["record"][1]["code"], "SP");
  EXPECT_EQ(body["record"][1]["incDecQty"], "3");

  // Nothing learned: the toast, no popup.
  tab->OnClickReset();
  ASSERT_FALSE(Toasts().empty());
  EXPECT_EQ(Toasts().back(), StringManager::Instance()->GetText("dontneedskillreset"));
}

TEST_F(PassiveSkillTabTest, AResetWhoseSaveFailsSaysSoAndTheResetStands) {
  ASSERT_TRUE(Hero_()->passiveSkill.Add(1, 2));
  // Must cover the price, or the gem check would refuse the reset before a save is tried.
  Hero_()->wealth.Set(GoodsType::Gem, 1000);
  tab->Refresh(Hero_());
  auto spend = std::make_shared<SpendListInfo::Spend>();
  (*spend)[GoodsType::Gem] = ConstantDataTable::PassiveSkillResetPrice();
  // Set just before the confirmation, so the reset's own save is the one that fails.
  saveError = "cloud down";
  const size_t saves = saved.size();
  tab->OnComfirmReset(true, spend);
  const std::string failed = StringManager::Instance()->GetText("error_request_fail", false, {"passive skill reset"});
  // The save fails some frames later. The loop ends as soon as the failure is the latest toast and
  // gives up after 200 frames, which the checks below then report.
  for (int i = 0; i < 200 && (Toasts().empty() || Toasts().back() != failed); ++i) Frames(1);
  ASSERT_FALSE(Toasts().empty());
  EXPECT_EQ(Toasts().back(), failed);
  EXPECT_EQ(saved.size(), saves + 1) << "one save asked at once";
  EXPECT_EQ(Hero_()->passiveSkill.Count(), 0);
  // The payment stands too: a failed save undoes neither the lost levels nor the spent gems.
  EXPECT_EQ(Hero_()->wealth.Get(GoodsType::Gem), 1000 - ConstantDataTable::PassiveSkillResetPrice());
  EXPECT_TRUE(net->HasChangeData()) << "the parts stay marked for the next save";
}

TEST_F(PassiveSkillTabTest, TheFilterHighlightsExactlyTheNodesGivingTheStat) {
  ASSERT_TRUE(Hero_()->passiveSkill.Add(1, 1));
  tab->Refresh(Hero_());
  // Collects the numbers in the table's own order, and the expected {1, 6} relies on that order.
  auto highlighted = [this] {
    std::vector<int> nos;
    for (const auto& [no, node] : tab->IconTable())
      if (node->filterSelectBg->activeSelf()) nos.push_back(no);
    return nos;
  };
  EXPECT_TRUE(highlighted().empty());
  const auto& options = tab->filter->OptionList();
  // The position in OptionList is used as the row's index in itemList below, so the two lists have
  // to run in step.
  const auto maxHp = std::find(options.begin(), options.end(), ItemOption::MaxHP);
  ASSERT_NE(maxHp, options.end());
  // Picking a row of the drop-down raises its value change.
  tab->filter->itemList.at(static_cast<size_t>(maxHp - options.begin()))->toggle->SetIsOn(true);
  EXPECT_EQ(tab->filter->GetSelectedOption(), ItemOption::MaxHP);
  EXPECT_EQ(highlighted(), (std::vector<int>{1, 6}));
  EXPECT_TRUE(tab->filter->selectedGroup->activeSelf());
  // A refresh keeps the selection.
  tab->Refresh(Hero_());
  EXPECT_EQ(highlighted(), (std::vector<int>{1, 6}));
  // Clearing removes the highlights, puts the prompt back in the label and hides the selected
  // group.
  tab->filter->OnClickClear();
  EXPECT_TRUE(highlighted().empty());
  EXPECT_EQ(tab->filter->selectLabel->text(), StringManager::Instance()->GetText("select_filter"));
  EXPECT_FALSE(tab->filter->selectedGroup->activeSelf());
}

TEST_F(PassiveSkillTabTest, ASkillChangeRedrawsThePointsAndTheNodesThatCanChange) {
  ASSERT_TRUE(Hero_()->passiveSkill.Add(1, 1));
  Points(0);
  tab->Refresh(Hero_());
  EXPECT_EQ(tab->remainPointLabel->text(), "0");
  UIPassiveSkillIconSet* second = Node(2);
  EXPECT_FALSE(second->Icon()->IsLearnable());
  // The detail learned skill 2 after a level-up of the hero.
  Hero_()->level += 3;
  // Unlike Add, Learn is given the points available, so the level has to be raised first.
  ASSERT_TRUE(Hero_()->passiveSkill.Learn(2, Hero_()->GetRemainSkillPoint()));
  tab->OnHeroLevelUp();
  EXPECT_EQ(tab->remainPointLabel->text(), "2");
  EXPECT_FALSE(second->Icon()->IsLearn()) << "a level-up redraws the points only";
  // Calls the tab's answer to a skill change directly, without the channel.
  tab->OnSkillChange(2);
  EXPECT_TRUE(tab->IsRefresh());
  EXPECT_TRUE(second->Icon()->IsLearn());
  EXPECT_EQ(Lit(second), std::vector<bool>{true});
  // Skill 3 is not the one that changed, and it had no points to be learned with at the last full
  // draw, so the redraw must reach other nodes than number 2.
  EXPECT_TRUE(Node(3)->Icon()->IsLearnable());
}

TEST_F(PassiveSkillTabTest, ASecondNodeOfANumberIsHiddenAndTheFirstKeepsIt) {
  platform::SceneNode* root = UI::UIManager::Instance()->GetUIRoot(UI::UIWidget::AttachRootType::Main);
  // A second tab is built so that the copy can be put in before it has run a frame; the fixture's
  // tab has already gathered its nodes.
  platform::SceneNode* made = platform::Instantiate(*tabTemplate, root);
  ASSERT_NE(made, nullptr);
  platform::SceneNode* content = made->Find("Tree/Content");
  ASSERT_NE(content, nullptr);
  platform::SceneNode* first = content->Find("Node1");
  // The copy of Node1 carries the same skill number 1 and stands behind the original in the
  // content.
  platform::SceneNode* copy = platform::Instantiate(*first, content);
  ASSERT_NE(copy, nullptr);
  auto* page = made->GetComponent<PassiveSkillContent>();
  Frames(1);
  // Compared with the untouched tab, so the copy has neither added an entry nor pushed one out.
  ASSERT_EQ(page->IconTable().size(), tab->IconTable().size());
  // The node itself is compared, since the number alone would not tell the original from the copy.
  EXPECT_EQ(page->IconTable().find(1)->second->node(), first);
  EXPECT_FALSE(copy->activeSelf());
  EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "duplicated key! skill no : 1"));
}

TEST_F(PassiveSkillTabTest, TheIconShowsItsGradeFrameLevelAndMarks) {
  UIPassiveSkillListIcon* icon = Node(1)->Icon();
  ASSERT_NE(icon, nullptr);
  ASSERT_GE(icon->frameSprites.size(), 2u);
  ResourceManager* resources = ResourceManager::Instance();
  // A copy of the table row, so changing its grade below does not alter the shared table.
  PassiveSkillInfo row = *TableManager::Instance()->Get<PassiveSkillInfo>(1);
  // Without these two checks the frame comparisons could pass on missing or identical sprites.
  ASSERT_NE(resources->GetUISprite(icon->frameSprites.front()), nullptr);
  ASSERT_NE(resources->GetUISprite(icon->frameSprites.front()), resources->GetUISprite(icon->frameSprites.back()));
  struct Case {
    ItemGrade grade;
    size_t frame;
  };
  // None and Normal share the first frame, Superior takes the second, and Legend2 takes the last
  // one in the list.
  for (const Case& c : {Case{ItemGrade::None, 0}, Case{ItemGrade::Normal, 0}, Case{ItemGrade::Superior, 1},
                        Case{ItemGrade::Legend2, icon->frameSprites.size() - 1}}) {
    SCOPED_TRACE(static_cast<int>(c.grade));
    row.grade = c.grade;
    icon->Refresh(&row, 0, false, true);
    EXPECT_EQ(icon->frame->sprite(), resources->GetUISprite(icon->frameSprites[c.frame]));
  }
  // Learned: the level shows, and the level-up mark while the points pay one level.
  ASSERT_TRUE(Hero_()->passiveSkill.Add(1, 4));
  // One point pays the next level and zero does not. The points are not passed to Refresh, so the
  // icon has to look them up itself.
  for (const int points : {1, 0}) {
    Points(points);
    icon->Refresh(&row, 4, true, false);
    EXPECT_TRUE(icon->levelObj->activeSelf());
    EXPECT_EQ(icon->levelLabel->text(), StringManager::Instance()->GetText("passive_level", false, {"4"}));
    EXPECT_EQ(icon->levelupAbleObj->activeSelf(), points > 0);
    EXPECT_FALSE(icon->learnableObj->activeSelf());
    EXPECT_FALSE(icon->inactiveObj->activeSelf());
  }
  // Not learned: the learnable or the locked mark, no level.
  icon->Refresh(&row, 0, false, false);
  EXPECT_FALSE(icon->levelObj->activeSelf());
  EXPECT_TRUE(icon->inactiveObj->activeSelf());
  EXPECT_FALSE(icon->learnableObj->activeSelf());
}

}  // namespace
