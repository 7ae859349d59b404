// The lobbies' previews on templates made from the content's parts: the monster preview and its
// variants over sample monster rows, the mode reward icons over drop rows of the test's own, the
// Chaos reward panel's first-clear routine and the Gold Cave gold range over the sample rows.
#include "ui/windows/dungeon/ui_spawn_monsters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "battle/world/map_info.h"
#include "battle/world/modes/chaos/chaos_map_info.h"
#include "battle/world/modes/goldcave/gold_cave_item_drop_behaviour.h"
#include "battle/world/modes/goldcave/gold_cave_map_info.h"
#include "core/string_manager.h"
#include "data/field_monster_info.h"
#include "data/table_manager.h"
#include "model/items/drop_table.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/label.h"
#include "ui/windows/dungeon/dungeon_fixture.h"
#include "ui/windows/dungeon/dungeon_log_texts.h"
#include "ui/windows/dungeon/monster_icon.h"
#include "ui/windows/dungeon/ui_mode_reward_icon.h"
#include "ui/windows/dungeon/ui_mode_rewards.h"

namespace {

using namespace dungeon_test;

// A field map whose spawn list the test writes, unresolved entries included.
class TestMap : public MapInfo {
 public:
  // The tests that use this map change spawns and bossRow between refreshes, so one map can serve
  // several cases without touching the table rows.
  TestMap() { type = MapType::Field; }
  int32_t CurrentLevel() const override { return 1; }
  // Null means the map has no boss, which is the state until a test sets bossRow.
  const MonsterInfo* SpawnBoss() const override { return bossRow; }
  const std::vector<const MonsterInfo*>& SpawnMonsters() const override { return spawns; }
  bool IsValidMonsterData() const override { return true; }

  // Borrowed table rows in draw order. A null entry stands for a spawn number that could not be
  // resolved.
  std::vector<const MonsterInfo*> spawns;
  const MonsterInfo* bossRow = nullptr;
};

// The row belongs to the table. Because null is also a meaningful spawn entry here, the first test
// asserts that a real lookup succeeded before relying on it.
const MonsterInfo* Monster(int32_t no) { return TableManager::Instance()->Get<FieldMonsterInfo>(no); }

// A preview of the variant with four icons and the labels the variants look for.
std::string PreviewTemplate(const char* variant) {
  std::string json = R"({"name": "Preview", "components": [{"type": "RectTransform", "sizeDelta": [600, 160]}, {"type": ")";
  json += variant;
  json += R"("}], "children": [)";
  // Every icon entry ends with a comma, as does every label entry after it, so another child has
  // to follow them in the list.
  for (int i = 1; i <= 4; ++i) json += R"({"name": "Monster)" + std::to_string(i) + R"(", "template": "part/monster_icon.json"},)";
  for (const char* label : {"bossHpLabel", "bossPDamLabels", "monsterHPLabel", "bossPDamLabel", "monsterExpLabel", "openLevelLabel",
                            "bossHPLabel", "monsterSpawnCountLabel", "monsterGoldLabel"})
    json += R"({"name": ")" + std::string(label) + R"(", "components": [{"type": "RectTransform"}, {"type": "Label", "text": ""}]},)";
  // This child carries no trailing comma and closes the array, so it must stay last or the JSON
  // becomes malformed. Label names in the loop above differ between variants in spelling and case,
  // such as bossHpLabel and bossHPLabel, and each has to match exactly.
  json += R"({"name": "openLevelObj", "components": [{"type": "RectTransform"}]}]})";
  return json;
}

class ModePreviewsTest : public DungeonTest {
 protected:
  // The string picks the component written into the template and T the class looked up on the
  // node, so both must name the same variant. Callers assert the result before using it.
  template <class T>
  T* Preview(const char* variant) {
    platform::SceneNode* node = Make(PreviewTemplate(variant));
    return node != nullptr ? node->GetComponent<T>() : nullptr;
  }
  static std::string LabelText(const platform::Component* preview, const char* path) {
    const platform::SceneNode* found = preview->node()->Find(path);
    const auto* label = found != nullptr ? found->GetComponent<platform::Label>() : nullptr;
    return label != nullptr ? label->text() : "<none>";
  }
  // Lines of that level equal to the text.
  size_t Times(platform::LogLevel level, const std::string& text) const {
    // The lines are kept in a local because begin and end must come from the same vector.
    const std::vector<std::string> lines = log.Texts(level);
    return static_cast<size_t>(std::count(lines.begin(), lines.end(), text));
  }
  // Expected values go through the game's own formatter, so the checks are about which number is
  // shown and not about how units are written.
  static std::string Unit(int64_t value) { return StringManager::Instance()->GetDigitStringWithUnit(value, 2); }
  // Names shown by the visible icons, in order.
  static std::vector<std::string> Shown(const UISpawnMonsters* preview) {
    std::vector<std::string> names;
    // The name and level texts are joined with a space, so "Slime" and "Lv.1" become "Slime Lv.1".
    // Inactive icons add nothing, which makes an empty result mean that the whole preview is
    // hidden.
    for (const MonsterIcon* icon : preview->monsterIcons)
      if (icon->node()->activeSelf()) names.push_back(icon->nameLabel->text() + " " + icon->levelLabel->text());
    return names;
  }
};

TEST_F(ModePreviewsTest, MonstersThatCannotBeDrawnLeaveNoGapAndTheBossComesNext) {
  auto* preview = Preview<UISpawnMonsters>("UISpawnMonsters");
  ASSERT_NE(preview, nullptr);
  ASSERT_EQ(preview->monsterIcons.size(), 4u);
  TestMap map;
  // The unresolved entry sits between two good ones, so skipping it must move Wolf up to the
  // second icon and leave the third for the boss.
  map.spawns = {Monster(10001), nullptr, Monster(10002)};
  map.bossRow = Monster(10101);
  ASSERT_NE(map.spawns[0], nullptr);
  // Clearing first makes sure the error found below comes from this refresh.
  log.Clear();
  preview->Refresh(&map);
  EXPECT_EQ(Shown(preview), (std::vector<std::string>{"Slime Lv.1", "Wolf Lv.3", "King Slime Lv.6"}));
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "not find spawn monster info!! spawnNo : 0"));

  // More entries than icons: what fits, and one warning.
  map.spawns = {Monster(10001), Monster(10002), Monster(10001), Monster(10002), Monster(10001)};
  log.Clear();
  preview->Refresh(&map);
  EXPECT_EQ(Shown(preview).size(), 4u);
  // The boss row is still set from the first case, so five spawns plus the boss make 6 items for 4
  // icons. The exact count of one also rules out a warning per item left over.
  EXPECT_EQ(Times(platform::LogLevel::Warning, "icon is not enougth, items.Count : 6"), 1);

  // No map hides everything; a hidden level stays hidden.
  preview->Refresh(nullptr);
  EXPECT_TRUE(Shown(preview).empty());
  // The flag is set on the icon before the refresh, which must then fill in the name but keep the
  // level label inactive.
  preview->monsterIcons[0]->hideLevel = true;
  map.spawns = {Monster(10002)};
  map.bossRow = nullptr;
  preview->Refresh(&map);
  EXPECT_FALSE(preview->monsterIcons[0]->levelLabel->node()->activeSelf());
  EXPECT_EQ(preview->monsterIcons[0]->nameLabel->text(), "Wolf");
}

TEST_F(ModePreviewsTest, TheCowPreviewOfAMapWithoutSpawnsShowsTheBossNumbers) {
  auto* preview = Preview<UISpawnMonstersInCow>("UISpawnMonstersInCow");
  ASSERT_NE(preview, nullptr);
  TestMap map;
  map.bossRow = Monster(10101);  // King Slime: HP 6000, physical damage 200
  // With spawns left empty the boss takes the first icon, and the labels named after monsters
  // carry the boss row's values.
  preview->Refresh(&map);
  EXPECT_EQ(Shown(preview), std::vector<std::string>{"King Slime Lv.6"});
  EXPECT_EQ(LabelText(preview, "monsterHPLabel"), Unit(6000));
  EXPECT_EQ(LabelText(preview, "bossPDamLabel"), Unit(200));
  EXPECT_EQ(LabelText(preview, "monsterExpLabel"), Unit(static_cast<int64_t>(map.bossRow->exp)));
}

// The sample Chaos floor 1: hellhounds (Lv.10) and the Demon Lord (Lv.15, HP 1500, damage 12).
TEST_F(ModePreviewsTest, TheChaosPreviewShowsTheBossNumbersOfTheFloor) {
  auto* preview = Preview<UISpawnMonstersInChaos>("UISpawnMonstersInChaos");
  ASSERT_NE(preview, nullptr);
  const auto* floor1 = TableManager::Instance()->GetMapInfoByLevel<ChaosMapInfo, ChaosMapTable>(1, MapDifficulty::Normal);
  ASSERT_NE(floor1, nullptr);
  preview->Refresh(floor1);
  EXPECT_EQ(Shown(preview), (std::vector<std::string>{"Hellhound Lv.10", "Demon Lord Lv.15"}));
  EXPECT_EQ(LabelText(preview, "bossHpLabel"), Unit(1500));
  EXPECT_EQ(LabelText(preview, "bossPDamLabels"), Unit(12));
}

TEST_F(ModePreviewsTest, RewardIconsShowTheRateAndTheCountRangeAndRowsBeyondTheIconsAreLeftOut) {
  std::string json = R"({"name": "Rewards", "components": [{"type": "RectTransform"}], "children": [)";
  // The comma is written before every child except the first, so the list needs no special last
  // entry.
  for (int i = 0; i < 5; ++i)
    json += std::string(i ? "," : "") + R"({"name": "Icon)" + std::to_string(i) + R"(", "template": "part/mode_reward_icon.json"})";
  json += "]}";
  platform::SceneNode* root = Make(json);
  ASSERT_NE(root, nullptr);
  std::vector<UIModeRewardIcon*> icons;
  for (size_t i = 0; i < root->childCount(); ++i) icons.push_back(root->GetChild(i)->GetComponent<UIModeRewardIcon>());
  ASSERT_EQ(icons.size(), 5u);
  ASSERT_NE(icons[0]->rateLabel, nullptr);

  // All six rows are allocated up front, so the addresses handed to the group stay valid. Only
  // five are added at first, one per icon; the sixth is kept for the overflow case.
  std::vector<Game::Drop::DropInfo> rows(6);
  // Each entry is the probability, the minimum and the maximum.
  const std::vector<std::array<int32_t, 3>> values = {{10000, 5, 5}, {10000, 5, 8}, {10, 1, 2}, {30, 1, 2}, {60, 3, 0}, {20, 1, 1}};
  Game::Drop::DropGroup group(9999);
  for (size_t i = 0; i < rows.size(); ++i) {
    rows[i].no = static_cast<int32_t>(i + 1);
    rows[i].drop = 9999;
    rows[i].dropItem = 10001;
    rows[i].prob = values[i][0];
    rows[i].minValue = values[i][1];
    rows[i].maxValue = values[i][2];
    if (i < 5) group.Add(&rows[i]);
  }
  // One reward slot per icon, matched by index.
  std::vector<Item::RewardItemData> datas(icons.size());
  UIModeRewards::DrawRewards(&group, icons, datas);
  std::vector<std::string> rates;
  std::vector<std::string> counts;
  for (UIModeRewardIcon* icon : icons) {
    EXPECT_TRUE(icon->node()->activeSelf());
    rates.push_back(icon->rateLabel->text());
    counts.push_back(icon->countLabel->text());
  }
  // The two rows with 10000 show as certain. The other three show their share of their common
  // total, 10 + 30 + 60 = 100, so 10 gives 10.00%; measured against 10000 it would be 0.10%.
  EXPECT_EQ(rates, (std::vector<std::string>{"100%", "100%", "10.00%", "30.00%", "60.00%"}));
  // A fixed-amount row (maximum 0) pays its minimum.
  EXPECT_EQ(counts, (std::vector<std::string>{"5", "5 ~ 8", "1 ~ 2", "1 ~ 2", "3"}));
  EXPECT_EQ(datas[1].no, 10001);
  // For the row with the range 5 to 8, the reward data holds the minimum as its count.
  EXPECT_EQ(datas[1].count, 5);

  // The rate is passed as a fraction of one, and the label multiplies it to a percentage with two
  // decimals.
  icons[0]->SetRateLabel(0.1234f);
  EXPECT_EQ(icons[0]->rateLabel->text(), "12.34%");

  group.Add(&rows[5]);
  log.Clear();
  UIModeRewards::DrawRewards(&group, icons, datas);
  EXPECT_EQ(Times(platform::LogLevel::Warning, "icon is not enougth, items.Count : 6"), 1);
  // A null group is accepted and hides the icons that the previous call had filled.
  UIModeRewards::DrawRewards(nullptr, icons, datas);
  for (UIModeRewardIcon* icon : icons) EXPECT_FALSE(icon->node()->activeSelf());
}

TEST_F(ModePreviewsTest, TheFirstClearListSizesItselfBeforeItsFrameOneStepPerFrame) {
  // The frame encloses the list and both fit their preferred width, so the list needs its final
  // width before the frame can take its own. The marker firstRewardGetObj starts inactive.
  platform::SceneNode* root = Make(R"({"name": "Rewards", "components": [{"type": "RectTransform"}, {"type": "UIModeRewards"}],
    "children": [
      {"name": "rewardIcons", "components": [{"type": "RectTransform"}], "children": [
        {"name": "A", "template": "part/mode_reward_icon.json"}, {"name": "B", "template": "part/mode_reward_icon.json"},
        {"name": "C", "template": "part/mode_reward_icon.json"}]},
      {"name": "firstClearRewardFrame", "components": [{"type": "RectTransform"}, {"type": "ContentSizeFitter", "horizontalFit": "PreferredSize"}],
       "children": [
        {"name": "firstClearRewards", "components": [{"type": "RectTransform"}, {"type": "HorizontalLayoutGroup"},
          {"type": "ContentSizeFitter", "horizontalFit": "PreferredSize"}], "children": [
          {"name": "A", "template": "part/mode_reward_icon.json"}, {"name": "B", "template": "part/mode_reward_icon.json"}]},
        {"name": "firstRewardGetObj", "active": false, "components": [{"type": "RectTransform"}]}]}]})");
  ASSERT_NE(root, nullptr);
  auto* rewards = root->GetComponent<UIModeRewards>();
  ASSERT_NE(rewards, nullptr);
  ASSERT_EQ(rewards->firstClearRewards.size(), 2u);
  ASSERT_NE(rewards->sfFirstClearRewardList, nullptr);
  ASSERT_NE(rewards->sfFirstClearRewardFrame, nullptr);
  ASSERT_NE(rewards->firstRewardGetObj, nullptr);
  const auto* row = TableManager::Instance()->GetMapInfoByLevel<ChaosMapInfo, ChaosMapTable>(1, MapDifficulty::Normal);
  ASSERT_NE(row, nullptr);

  // The uncleared pass runs first and ends with both fitters enabled, so the second pass also
  // shows that a new refresh switches them off and starts the steps again.
  for (const bool cleared : {false, true}) {
    SCOPED_TRACE(cleared);
    // The sample row is floor 1, so a record of 1 counts as cleared and 0 does not. It is set
    // before the refresh that starts the routine.
    Hero().modeProgress.GetClearData(MapType::Chaos)->record = {cleared ? 1 : 0, 0, 0};
    rewards->Refresh(&Hero(), row);
    // The always rows of the reward group are shown at once.
    const size_t rewardRows = row->RewrdGroup().staticList.size() + row->RewrdGroup().randomList.size();
    size_t shown = 0;
    for (const UIModeRewardIcon* icon : rewards->rewardIcons) shown += icon->node()->activeSelf() ? 1 : 0;
    // Rows beyond the three icons are dropped: five rows would show 3 icons, two rows would show
    // 2.
    EXPECT_EQ(shown, std::min(rewardRows, rewards->rewardIcons.size()));
    EXPECT_FALSE(rewards->sfFirstClearRewardList->enabled());
    EXPECT_FALSE(rewards->sfFirstClearRewardFrame->enabled());
    // First frame: the reward icons are filled in while both fitters stay off.
    Frames(1);
    EXPECT_TRUE(rewards->firstClearRewards[0]->node()->activeSelf());
    EXPECT_FALSE(rewards->sfFirstClearRewardList->enabled());
    // Second frame: the inner list's fitter comes on, the frame's still waits.
    Frames(1);
    EXPECT_TRUE(rewards->sfFirstClearRewardList->enabled());
    EXPECT_FALSE(rewards->sfFirstClearRewardFrame->enabled());
    // Third frame: the outer fitter follows, and the marker is still hidden even when the floor
    // was cleared.
    Frames(1);
    EXPECT_TRUE(rewards->sfFirstClearRewardFrame->enabled());
    EXPECT_FALSE(rewards->firstRewardGetObj->activeSelf());
    // Fourth frame: only now does the marker take the cleared state.
    Frames(1);
    EXPECT_EQ(rewards->firstRewardGetObj->activeSelf(), cleared);
  }
  rewards->Refresh(&Hero(), nullptr);
  for (const UIModeRewardIcon* icon : rewards->rewardIcons) EXPECT_FALSE(icon->node()->activeSelf());
}

// The sample Gold Cave floor 1: its boss (HP 30, gold 30 ~ 60 a hit) and 20 monsters (HP 150,
// gold 10 ~ 20 a hit), each hit once more per coin of "goldcave_drop_coin_count" (5).
TEST_F(ModePreviewsTest, TheGoldCavePreviewAddsTheBossAndItsMonstersGoldOverOneRun) {
  const auto* floor1 = TableManager::Instance()->GetMapInfoByLevel<ZELRA::GoldCave::GoldCaveMapInfo, ZELRA::GoldCave::GoldCaveMapTable>(
      1, MapDifficulty::Normal);
  ASSERT_NE(floor1, nullptr);
  // The totals further down are built on this count, so a change in the sample row stops the test
  // here.
  ASSERT_EQ(floor1->monster_max, 20);
  ZELRA::GoldCave::GoldCaveItemDropBehaviour drops;
  // The drop behaviour is given the floor before it is asked about that floor's monsters.
  drops.Refresh(floor1);
  int64_t min = -1;
  int64_t max = -1;
  UISpawnMonstersInGold::GetDropGoldMinNMax(drops, 51001, min, max);
  // 150 HP plus 5 coins make 155 payouts, so the range is 1550 to 3100 for one monster.
  EXPECT_EQ(min, 10 * 155);
  EXPECT_EQ(max, 20 * 155);
  UISpawnMonstersInGold::GetDropGoldMinNMax(drops, 51901, min, max);
  // For the boss, 30 HP plus 5 coins make 35 payouts, giving 1050 to 2100.
  EXPECT_EQ(min, 30 * 35);
  EXPECT_EQ(max, 60 * 35);
  log.Clear();
  // Both variables still hold the boss's 1050 and 2100, so the zeros show that an unknown number
  // overwrites the outputs and does not leave old values behind.
  UISpawnMonstersInGold::GetDropGoldMinNMax(drops, 424242, min, max);
  EXPECT_EQ(min, 0);
  EXPECT_EQ(max, 0);
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "not find gold cave monster info. no : 424242"));

  auto* preview = Preview<UISpawnMonstersInGold>("UISpawnMonstersInGold");
  ASSERT_NE(preview, nullptr);
  preview->Refresh(floor1);
  EXPECT_EQ(LabelText(preview, "bossHPLabel"), "30");
  // The count includes the boss: 20 + 1.
  EXPECT_EQ(LabelText(preview, "monsterSpawnCountLabel"), "21 monsters");
  // One boss and 20 monsters together: 1050 + 31000 = 32050 at least and 2100 + 62000 = 64100 at
  // most.
  EXPECT_EQ(LabelText(preview, "monsterGoldLabel"), Unit(1050 + 20 * 1550) + " ~ " + Unit(2100 + 20 * 3100) + " gold");
  EXPECT_FALSE(preview->openLevelObj->activeSelf()) << "open level 1";
  const auto* floor2 = TableManager::Instance()->GetMapInfoByLevel<ZELRA::GoldCave::GoldCaveMapInfo, ZELRA::GoldCave::GoldCaveMapTable>(
      2, MapDifficulty::Normal);
  ASSERT_NE(floor2, nullptr);
  preview->Refresh(floor2);
  // The same preview is reused, so the notice hidden for floor 1 has to come back for a floor with
  // a higher open level.
  EXPECT_TRUE(preview->openLevelObj->activeSelf());
  EXPECT_EQ(LabelText(preview, "openLevelLabel"), std::to_string(floor2->open_level));
}

}  // namespace
