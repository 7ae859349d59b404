// The minimap on loaded sample maps: the icons of the characters in the covered square, edges
// included, the hero's icon on top, the difficulty icon, the buttons and switch of a mode map, the
// online switch, and a pooled icon reused for another kind.
#include "ui/hud/ui_minimap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "battle/world/battle_scene_fixture.h"
#include "battle/world/monster_data.h"
#include "battle/world/npc_data.h"
#include "model/player/hero_data.h"
#include "net/network_manager.h"
#include "net/room_client_listener.h"
#include "platform/rooms/room_hub.h"
#include "platform/scene_node.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite_renderer.h"
#include "platform/ui/toggle.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/ui_monster_point.h"

namespace {

using namespace battle_scene_test;
using Icon = UIMonsterPoint::IconType;

constexpr int kChaos = 20001;
constexpr int kHard = 201;
// The tests measure positions from the hero, who stands here, so an offset passed to Place is also
// the offset the minimap has to scale.
const platform::Vector3 kCentre{100.0f, 50.0f, 0.0f};

class UIMinimapTest : public BattleSceneTest {
 protected:
  // Looks the widget up on each call. The tests that load a second map call it again after that
  // load instead of keeping the earlier pointer.
  static UIMinimap* Minimap() { return UI::UIManager::Instance()->GetActiveWidget<UIMinimap>(); }
  // Every character but the hero, out of the covered square; the hero at kCentre.
  std::vector<Character*> ParkOthers() {
    // Characters spawned by the load join the manager's list at its next update.
    Frames(2);
    std::vector<Character*> others;
    // The position is written to the character's data, not to its scene node; the icon positions
    // expected below follow from these values.
    MyHero()->Data->position = kCentre;
    for (Character* c : CharacterManager::Instance()->GetAll<Character>(true)) {
      // Skips the hero and whatever has no data, is dead or is finished, so a test can expect an
      // icon for each returned character once it is placed inside the square.
      if (c == MyHero() || c->Data == nullptr || !c->IsLive() || c->IsFinish) continue;
      // 5000 units is five times the distance the map covers to a side, so a parked character gets
      // no icon until a test places it.
      c->Data->position = platform::Vector3{kCentre.x + 5000.0f, kCentre.y, 0.0f};
      others.push_back(c);
    }
    return others;
  }
  static void Place(Character* c, float dx, float dy) {
    c->Data->position = platform::Vector3{kCentre.x + dx, kCentre.y + dy, 0.0f};
  }
  // Names of the active direct children, in child order. The icon keeps one child per kind, so a
  // reused icon that still showed its old kind would give two names here.
  static std::vector<std::string> ShownImages(UIMonsterPoint* point) {
    std::vector<std::string> shown;
    for (size_t i = 0; i < point->node()->childCount(); ++i)
      if (point->node()->GetChild(i)->activeSelf()) shown.push_back(point->node()->GetChild(i)->name());
    return shown;
  }
};

TEST_F(UIMinimapTest, CharactersUpToTheCoveredDistanceShowAtTheEdgeBeyondItNotAndTheHeroStaysOnTop) {
  ASSERT_NE(LoadMap(MapType::Field, kField), nullptr);
  UIMinimap* minimap = Minimap();
  ASSERT_NE(minimap, nullptr);
  std::vector<Character*> others = ParkOthers();
  ASSERT_GE(others.size(), 3u);
  // Three cases around the limit of 1000: exactly on the right edge, half a unit past it, and
  // exactly on the bottom edge while well inside horizontally.
  Place(others[0], 1000.0f, 0.0f);
  Place(others[1], 1000.5f, 0.0f);
  Place(others[2], -500.0f, -1000.0f);
  // The update is called directly instead of through Frames, so the characters do not move between
  // being placed and being checked.
  minimap->OnUpdate(0.0f);

  // Two of the three placed characters count; the hero has an icon of its own that is not part of
  // this number.
  EXPECT_EQ(minimap->ShownIconCount(), 2u);
  ASSERT_NE(minimap->IconOf(others[0]), nullptr);
  EXPECT_EQ(minimap->IconOf(others[1]), nullptr);
  ASSERT_NE(minimap->IconOf(others[2]), nullptr);
  // Half the map's width (120 UI units) covers 1000 world units on each side.
  EXPECT_EQ(minimap->IconOf(others[0])->LocalPosition(), (platform::Vector3{120.0f, 0.0f, 0.0f}));
  // The scale is 120 / 1000 = 0.12, so -500 becomes -60 and -1000 becomes -120.
  EXPECT_EQ(minimap->IconOf(others[2])->LocalPosition(), (platform::Vector3{-60.0f, -120.0f, 0.0f}));
  EXPECT_EQ(minimap->IconOf(others[0])->ShownIconType(), Icon::Normal);
  platform::SceneNode* hero = minimap->heroIcon->node();
  EXPECT_EQ(hero->localPosition(), platform::Vector3{});
  // The hero has to be the last child of the icon root, so icons added for other characters must
  // not end up after it.
  EXPECT_EQ(hero->GetSiblingIndex(), static_cast<int>(minimap->iconRoot->node()->childCount()) - 1);

  // Ticks with the same characters reuse their icons; one that leaves gives its icon back.
  UIMonsterPoint* kept = minimap->IconOf(others[2]);
  // Idle icons plus icons in use. Moving an icon between the two leaves the sum alone, so a rise
  // would mean that a new one was made instead of reusing one.
  const auto made = [minimap] { return minimap->monsterPointPool->Count() + minimap->monsterPointPool->ActiveItems().size(); };
  const size_t before = made();
  Place(others[0], 0.0f, 2000.0f);
  // The first update takes the icon back from the character that left; the second has nothing to
  // change and must keep the same state.
  minimap->OnUpdate(0.0f);
  minimap->OnUpdate(0.0f);
  EXPECT_EQ(minimap->IconOf(others[0]), nullptr);
  EXPECT_EQ(minimap->IconOf(others[2]), kept);
  EXPECT_EQ(made(), before);
  EXPECT_EQ(minimap->ShownIconCount(), 1u);
}

// Each update lists the first five others given by index (the rest out of the square): some leave
// from between listed ones, one or two at a time, and others join there, in the same update too.
TEST_F(UIMinimapTest, IconsStayWithTheirCharactersWhileOthersLeaveAndJoinAroundThem) {
  ASSERT_NE(LoadMap(MapType::Field, kField), nullptr);
  UIMinimap* minimap = Minimap();
  ASSERT_NE(minimap, nullptr);
  std::vector<Character*> others = ParkOthers();
  ASSERT_GE(others.size(), 5u);
  // Indexes into others. From {0, 3} to {1, 3, 4}, for example, 0 leaves while 1 joins before 3
  // and 4 after it, and 3 must keep its icon through that.
  const std::vector<std::vector<size_t>> updates = {{0, 1, 2, 3}, {0, 2, 3}, {0, 1, 2, 3}, {0, 3},
                                                    {1, 3, 4},    {3},       {0, 1, 2, 3, 4}};
  const platform::Vector2 scale = minimap->ConvertVector();
  // The icon each character had in the previous update; characters that were not listed then have
  // no entry.
  std::map<Character*, UIMonsterPoint*> shown;
  for (size_t u = 0; u < updates.size(); ++u) {
    const std::vector<size_t>& listed = updates[u];
    // Whole offsets, so that the minimap's offset from the hero is exact.
    auto offset = [u](size_t k) {
      const float step = static_cast<float>(u), other = static_cast<float>(k);
      // Each update shifts everyone by 10 and the characters stand 50 apart, so a stale position
      // or a swapped icon shows up. In update 4, other 3 is at (190, -60); the largest x, 260, is
      // still well inside the square.
      return platform::Vector2{10.0f * step + 50.0f * other, -20.0f * other};
    };
    for (size_t k = 0; k < 5; ++k) {
      const bool in = std::find(listed.begin(), listed.end(), k) != listed.end();
      Place(others[k], in ? offset(k).x : 5000.0f, in ? offset(k).y : 0.0f);
    }
    minimap->OnUpdate(0.0f);
    EXPECT_EQ(minimap->ShownIconCount(), listed.size()) << "update " << u;
    std::vector<UIMonsterPoint*> icons;
    for (size_t k = 0; k < 5; ++k) {
      UIMonsterPoint* icon = minimap->IconOf(others[k]);
      const bool in = std::find(listed.begin(), listed.end(), k) != listed.end();
      EXPECT_EQ(icon != nullptr, in) << "update " << u << ", other " << k;
      // Forgetting the icon of a character that left lets it come back with any icon, as other 1
      // does in update 2. The null test also guards the dereferences below, since a failed EXPECT
      // does not stop the loop.
      if (icon == nullptr || !in) {
        shown.erase(others[k]);
        continue;
      }
      // Listed in the update before too: the same icon.
      if (const auto it = shown.find(others[k]); it != shown.end()) {
        EXPECT_EQ(icon, it->second) << "update " << u << ", other " << k;
      }
      shown[others[k]] = icon;
      icons.push_back(icon);
      EXPECT_EQ(icon->LocalPosition(), (platform::Vector3{offset(k).x * scale.x, offset(k).y * scale.y, 0.0f}))
          << "update " << u << ", other " << k;
      EXPECT_TRUE(icon->node()->activeSelf()) << "update " << u << ", other " << k;
    }
    // Sorting brings equal pointers together, so adjacent_find detects two characters sharing one
    // icon.
    std::sort(icons.begin(), icons.end());
    EXPECT_EQ(std::adjacent_find(icons.begin(), icons.end()), icons.end()) << "update " << u;
  }
}

TEST_F(UIMinimapTest, NormalMapsShowNoDifficultyIconHardAndNightmareMapsTheirOwn) {
  ASSERT_NE(LoadMap(MapType::Field, kField), nullptr);
  EXPECT_FALSE(Minimap()->imgDifficulty->node()->activeSelf());

  user->CurrentHero()->progress.CopyFrom("202,0,202");
  ASSERT_NE(LoadMap(MapType::Field, kHard), nullptr);
  UIMinimap* minimap = Minimap();
  platform::Image* image = minimap->imgDifficulty;
  ASSERT_TRUE(image->node()->activeSelf());
  ASSERT_NE(image->sprite(), nullptr);
  EXPECT_EQ(image->sprite()->name, "icon_difficulty_hard");
  // Nightmare is set on the widget directly, without loading such a map, which also checks that
  // one sprite replaces another.
  minimap->SetUiDifficulty(MapDifficulty::Nightmare);
  EXPECT_TRUE(image->node()->activeSelf());
  ASSERT_NE(image->sprite(), nullptr);
  EXPECT_EQ(image->sprite()->name, "icon_difficulty_nightmare");
  // Going back to Normal has to hide an icon that was showing, which the first check on the field
  // map did not cover.
  minimap->SetUiDifficulty(MapDifficulty::Normal);
  EXPECT_FALSE(image->node()->activeSelf());
}

// The room client of the run over an in-process hub.
class UIMinimapOnlineTest : public UIMinimapTest {
 protected:
  void SetUp() override {
    UIMinimapTest::SetUp();
    hub = std::make_unique<platform::RoomHub>();
    // The factory reads hub when a client is created, so the hub must exist before a listener asks
    // for one.
    RoomClientListener::SetClientFactory([this] { return hub->CreateClient(); });
    RoomClientListener::startKeepAliveThread = false;
  }
  void TearDown() override {
    // The listener goes before the hub its client came from, and immediately, so that it is gone
    // when the hub is reset on the next line.
    if (RoomClientListener* listener = net->RoomListener()) platform::DestroyImmediate(listener->node());
    hub.reset();
    // The factory captures this fixture and the thread flag is static; both would outlive the test
    // if they were not put back.
    RoomClientListener::SetClientFactory(nullptr);
    RoomClientListener::startKeepAliveThread = true;
    UIMinimapTest::TearDown();
  }
  std::unique_ptr<platform::RoomHub> hub;
};

TEST_F(UIMinimapOnlineTest, TheOnlineSwitchSetsTheRoomModeOnFieldMapsAndCannotBeTouchedOnModeMaps) {
  ASSERT_NE(LoadMap(MapType::Field, kField), nullptr);
  if (net->RoomListener() == nullptr) net->StartPhotonNetwork();
  Frames(2);
  ASSERT_NE(net->RoomListener(), nullptr);
  UIMinimap* minimap = Minimap();
  EXPECT_TRUE(minimap->quickMoveButtonObj->activeSelf());
  ASSERT_TRUE(minimap->onlineToggle->interactable());
  // The starting mode is read, not assumed, and the next checks are relative to it: the text
  // button flips it and a click on the toggle flips it back.
  const bool before = net->GetRoomOlineMode();
  minimap->OnClickOnlineTextButton();
  EXPECT_EQ(minimap->onlineToggle->isOn(), !before);
  EXPECT_EQ(net->GetRoomOlineMode(), !before);
  minimap->onlineToggle->Click();
  EXPECT_EQ(net->GetRoomOlineMode(), before);
  // Leaves the room mode on, so that the toggle reading off on the Chaos map cannot be a mere
  // leftover of an offline mode.
  if (!before) minimap->onlineToggle->Click();
  ASSERT_TRUE(net->GetRoomOlineMode());

  user->CurrentHero()->wealth.Add(GoodsType::Chaos, 1);
  ASSERT_NE(LoadMap(MapType::Chaos, kChaos), nullptr);
  minimap = Minimap();
  EXPECT_FALSE(minimap->quickMoveButtonObj->activeSelf());
  EXPECT_FALSE(minimap->onlineToggle->interactable());
  EXPECT_FALSE(minimap->onlineToggle->isOn());
  const bool mode = net->GetRoomOlineMode();
  minimap->OnClickOnlineTextButton();
  EXPECT_FALSE(minimap->onlineToggle->isOn());
  // Calls the handler directly, past the toggle that cannot be touched: the handler itself must
  // refuse, log that the map cannot be entered online, and leave the room mode as it was.
  minimap->OnToggleOline(true);
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "온라인 진입이 불가능한 맵입니다."));
  EXPECT_EQ(net->GetRoomOlineMode(), mode);
}

TEST_F(UIMinimapTest, AnIconTakenAgainForAnotherKindShowsOnlyTheNewKind) {
  ASSERT_NE(LoadMap(MapType::Field, kField), nullptr);
  UIMinimap* minimap = Minimap();
  std::vector<Character*> others = ParkOthers();
  ASSERT_FALSE(others.empty());
  UIMonsterPoint* point = minimap->monsterPointPool->Pop(minimap->iconRoot->node());
  ASSERT_NE(point, nullptr);
  point->Refresh(others[0]->Data);
  EXPECT_EQ(ShownImages(point), std::vector<std::string>{"Normal"});
  minimap->monsterPointPool->Push(point);
  UIMonsterPoint* again = minimap->monsterPointPool->Pop(minimap->iconRoot->node());
  // The rest depends on the pool handing back the very icon just returned; a different one would
  // say nothing about leftovers of the earlier kind.
  ASSERT_EQ(again, point);
  NPCData npc;
  again->Refresh(&npc);
  EXPECT_EQ(ShownImages(again), std::vector<std::string>{"Npc"});
  // Null data is accepted and gives None.
  EXPECT_EQ(UIMonsterPoint::GetIconType(nullptr), Icon::None);
  minimap->monsterPointPool->Push(again);
}

// Monster rows by their boss flag and sub-type, summoned monsters (a kind of their own) included.
TEST_F(UIMinimapTest, MonstersShowTheirBossGoldOrNormalIconSummonedOnesToo) {
  ASSERT_NE(LoadMap(MapType::Field, kField), nullptr);
  constexpr int kSlime = 10001;
  constexpr int kGold = 10004;
  struct Case {
    const char* what;
    bool summoned;
    int row;
    bool boss;
    Icon icon;
  };
  // The slime row appears with and without the boss flag, so the flag alone makes the difference
  // there, while the gold row gets its icon with the flag off.
  const Case cases[] = {
      {"a plain monster", false, kSlime, false, Icon::Normal},
      {"a boss", false, kSlime, true, Icon::Boss},
      {"a gold monster", false, kGold, false, Icon::Gold},
      {"a summoned monster", true, kSlime, false, Icon::Normal},
      {"a summoned boss", true, kSlime, true, Icon::Boss},
      {"a summoned gold monster", true, kGold, false, Icon::Gold},
  };
  for (const Case& c : cases) {
    MonsterData plain;
    SummonMonsterData summoned;
    // Both operands are lvalues, so this binds to the chosen object itself without a copy, and a
    // summoned monster keeps its own type when GetIconType looks at it.
    MonsterData& data = c.summoned ? summoned : plain;
    data.Refresh(MapType::Field, c.row, kCentre, c.boss);
    EXPECT_EQ(UIMonsterPoint::GetIconType(&data), c.icon) << c.what;
  }
}

}  // namespace
