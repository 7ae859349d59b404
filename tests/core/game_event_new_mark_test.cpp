#include "core/game_event_new_mark.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine_fixture.h"
#include "platform/log.h"

namespace {

using Type = NewMarkType;
using platform::LogCapture;
using platform::LogLevel;
using platform::Vector2Int;

class GameEventNewMarkTest : public platform_test::EngineTest {
 protected:
  GameEventNewMarkTest() {
    channel.key = "new_mark";
    channel.name = "NewMark";
    channel.OnEnable();
    platform::SceneNode* node = engine->CreateNode("recorder");
    node->SetActive(false);
    auto* listener = node->AddComponent<GameEventListener<Vector2Int>>();
    listener->gameEvent = &channel;
    listener->response.push_back([this](Vector2Int e) { raised.push_back(e); });
    node->SetActive(true);
  }

  std::vector<Vector2Int> Take() { return std::exchange(raised, {}); }

  GameEventNewMark channel;
  std::vector<Vector2Int> raised;
};

TEST_F(GameEventNewMarkTest, SubMarksRollUpIntoTheirMainMark) {
  channel.SetNew(Type::BottomInventoryWeapon, true, true);
  EXPECT_TRUE(channel.IsNew(Type::BottomInventoryWeapon));
  EXPECT_TRUE(channel.IsNew(Type::BottomInventory));
  EXPECT_EQ(Take(), (std::vector<Vector2Int>{{145, 1}, {17, 1}}));

  channel.SetNew(Type::BottomInventoryArmor, true, true);
  EXPECT_EQ(Take(), (std::vector<Vector2Int>{{401, 1}, {17, 1}}));

  // Armor is still new, so the main mark stays and only the weapon mark is raised.
  channel.SetNew(Type::BottomInventoryWeapon, false, true);
  EXPECT_EQ(Take(), (std::vector<Vector2Int>{{145, 0}}));
  EXPECT_FALSE(channel.IsNew(Type::BottomInventoryWeapon));
  EXPECT_TRUE(channel.IsNew(Type::BottomInventory));

  // Clearing the main mark itself does not hold while a sub mark is new.
  channel.SetNew(Type::BottomInventory, false, true);
  EXPECT_EQ(Take(), (std::vector<Vector2Int>{{17, 0}}));
  EXPECT_TRUE(channel.IsNew(Type::BottomInventory));

  channel.SetNew(Type::BottomInventoryArmor, false, true);
  EXPECT_EQ(Take(), (std::vector<Vector2Int>{{401, 0}, {17, 0}}));
  EXPECT_FALSE(channel.IsNew(Type::BottomInventory));
}

TEST_F(GameEventNewMarkTest, WithoutNotifyTheStateChangesSilently) {
  EXPECT_FALSE(channel.IsNew(Type::TopQuestDaily));  // never set
  EXPECT_FALSE(channel.IsNew(Type::TopQuest));
  channel.SetNew(Type::TopQuestDaily, true, false);
  EXPECT_TRUE(channel.IsNew(Type::TopQuestDaily));
  EXPECT_TRUE(channel.IsNew(Type::TopQuest));
  EXPECT_FALSE(channel.IsNew(Type::TopQuestRepeat));
  EXPECT_FALSE(channel.IsNew(Type::BottomStatus));  // another menu
  EXPECT_TRUE(Take().empty());

  channel.SetNew(Type::TopPost, true, true);  // a main type without sub types
  EXPECT_TRUE(channel.IsNew(Type::TopPost));
  EXPECT_EQ(Take(), (std::vector<Vector2Int>{{42, 1}}));
}

TEST_F(GameEventNewMarkTest, AMarkWithoutMainTypeIsLoggedAndNotStored) {
  LogCapture capture;
  const Type noMain = new_mark::Compose(NewMarkMenuType::Bottom, NewMarkMainType::None, NewMarkSubType::Weapon);
  channel.SetNew(noMain, true, true);
  channel.SetNew(Type::None, true, false);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "main type is not none! type:[129] is wrong value."));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "main type is not none! type:[None] is wrong value."));
  EXPECT_FALSE(channel.IsNew(noMain));
  // Only the mark itself is raised: the main level counts as unchanged.
  EXPECT_EQ(Take(), (std::vector<Vector2Int>{{129, 1}}));
}

TEST_F(GameEventNewMarkTest, EveryCopyActsOnTheMainCopysState) {
  GameEventNewMark copy;
  copy.key = channel.key;
  copy.OnEnable();
  copy.SetNew(Type::TopMonsterBookHard, true, true);
  EXPECT_TRUE(channel.IsNew(Type::TopMonsterBook));
  EXPECT_TRUE(copy.IsNew(Type::TopMonsterBookHard));
  EXPECT_TRUE(copy.valueTable().empty());
  EXPECT_EQ(Take(), (std::vector<Vector2Int>{{306, 1}, {50, 1}}));
}

TEST(NewMarkTypeTest, TypesSplitIntoMenuMainAndSub) {
  using namespace new_mark;
  EXPECT_EQ(Compose(NewMarkMenuType::Top, NewMarkMainType::Ranking, static_cast<NewMarkSubType>(5)),
            Type::TopRankingDragon);
  EXPECT_EQ(MenuTypeOf(Type::TopRankingDragon), NewMarkMenuType::Top);
  EXPECT_EQ(MainTypeOf(Type::TopRankingDragon), NewMarkMainType::Ranking);
  EXPECT_EQ(static_cast<int>(SubTypeOf(Type::TopRankingDragon)), 5);
  EXPECT_EQ(Compose(NewMarkMenuType::Bottom, NewMarkMainType::Status, NewMarkSubType::Title), Type::BottomStatusTitle);
  EXPECT_EQ(platform::EnumToString(Type::BottomStatusTitle), "BottomStatusTitle");
  EXPECT_EQ(platform::EnumToString(static_cast<Type>(7)), "7");
}

}  // namespace
