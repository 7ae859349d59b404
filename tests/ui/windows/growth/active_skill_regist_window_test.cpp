// The quick-slot registration window over the sample content on the field map, opened as the
// active skill detail opens it (with the learned skill): the slots' locks by level, the cooldown
// guard, moving and replacing skills, the save and the change channel.
#include "ui/windows/growth/active_skill_regist_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/combat/cooltime_manager.h"
#include "battle/world/battle_scene_fixture.h"
#include "core/game_context.h"
#include "core/game_event.h"
#include "model/player/hero_data.h"
#include "platform/template_asset.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "support/content_folder.h"
#include "ui/hud/ui_quick_slot_skill_button.h"

namespace {

using namespace battle_scene_test;

constexpr int32_t kSkillA = 101, kSkillB = 201;

// Fixture that loads the window's template from the built content, opens the field map and gives a
// level 60 hero both skills. Every change number raised on the channel lands in changes, so a test
// can check what was announced as well as what the hero data holds.
class ActiveSkillRegistWindowTest : public BattleSceneTest {
 protected:
  void SetUp() override {
    BattleSceneTest::SetUp();
    // A fatal failure in the base SetUp returns from that function alone, so it has to be asked
    // for here before the map and hero are used.
    if (HasFatalFailure()) return;
    // The address looked up by class name picks the file and is also the key it is registered
    // under, so the window's creation finds this prefab.
    const std::string address = ResourceManager::Instance()->GetPrefabAddress(ActiveSkillRegistWindow::ClassName);
    std::string error;
    auto prefab = platform::ReadTemplateFile(test_support::BuiltContentFolder() + "/templates/" + address + ".json", error);
    ASSERT_NE(prefab, nullptr) << error;
    ResourceManager::AddBuiltInPrefab(address, std::move(prefab));
    UseSampleEnglishTexts();
    ASSERT_NE(LoadMap(MapType::Field, kField), nullptr);
    hero().level = 60;
    ASSERT_TRUE(hero().activeSkill.Learn(kSkillA));
    ASSERT_TRUE(hero().activeSkill.Learn(kSkillB));
    changeChannel.key = "active_skill_change";
    changeChannel.name = "active_skill_change";
    changeChannel.OnEnable();
    auto* listener = engine->CreateNode("change listener")->AddComponent<GameEventListener<int>>();
    // The node is off while the event and the response are filled in and is switched on
    // afterwards, so activation meets a complete listener.
    listener->node()->SetActive(false);
    listener->gameEvent = platform::ObjectRef<GameEvent<int>>(&changeChannel);
    listener->response.push_back([this](int skillNo) { changes.push_back(skillNo); });
    listener->node()->SetActive(true);
  }

  static HeroData& hero() { return *GameContext::GetCurrentHeroData(); }
  // A window that exists but is not active counts as no window, which lets the wait in Open end on
  // a usable one.
  static ActiveSkillRegistWindow* Window() {
    auto* window = UI::UIManager::Instance()->GetActiveWidget<ActiveSkillRegistWindow>();
    return window != nullptr && window->IsActive() ? window : nullptr;
  }
  // Passes the hero's own learned entry as the window's data, so the skill must be learned
  // beforehand. Creation finishes some frames later; after 60 frames without a window the result
  // is null, which callers assert on.
  ActiveSkillRegistWindow* Open(int32_t skillNo) {
    ActiveSkillData* learned = hero().activeSkill.Item(skillNo);
    EXPECT_NE(learned, nullptr);
    UI::UIManager::Instance()->CreateWidgetAsync<ActiveSkillRegistWindow>(learned, nullptr, nullptr);
    for (int i = 0; i < 60 && Window() == nullptr; ++i) Frames(1);
    return Window();
  }
  // Touches a slot as the player does: its button.
  static void Touch(ActiveSkillRegistWindow* window, int index) {
    // The cast turns a negative index into a huge one, so this check catches both ends. A failed
    // assertion leaves Touch but not the calling test.
    ASSERT_LT(static_cast<size_t>(index), window->Slots().size());
    // The click has to be accepted even on a locked slot: the lock is answered with a toast, not
    // by a dead button.
    ASSERT_TRUE(window->Slots()[static_cast<size_t>(index)]->GetComponent<platform::Button>()->Click());
  }
  // Reads the hero data rather than the window, at the hero's current level. An empty slot gives
  // 0, which is what the tests compare with.
  static int32_t SlotSkill(int index) {
    const ActiveSkillData* data = hero().activeSkill.GetEquipSlotSkill(hero().level, index);
    return data != nullptr ? data->no : 0;
  }
  // The count is the total of saves since the test began, not further ones. It gives up silently
  // after 120 frames, so the caller checks the result.
  void RunUntilSaved(size_t count) {
    for (int i = 0; i < 120 && saved.size() < count; ++i) Frames(1);
  }
  // With no toast yet the result is an empty string, so a comparison fails instead of reading the
  // back of an empty list.
  std::string LastToast() const {
    const std::vector<std::string> toasts = Toasts();
    return toasts.empty() ? std::string() : toasts.back();
  }

  // The listener refers to this member by pointer, so it has to live as long as the listener may
  // be called.
  GameEvent<int> changeChannel;
  std::vector<int> changes;
};

TEST_F(ActiveSkillRegistWindowTest, SlotsOpenByHeroLevel) {
  struct Case {
    int level;
    bool slot3Locked;
  };
  // 49 and 50 are the two sides of slot 3's limit. The order matters, as both cases share one
  // hero: the locked case expects slot 3 empty, and the second case then fills it.
  for (const Case c : {Case{49, true}, Case{50, false}}) {
    SCOPED_TRACE(c.level);
    hero().level = c.level;
    ActiveSkillRegistWindow* window = Open(kSkillA);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Slots().size(), 8u);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(window->Slots()[static_cast<size_t>(i)]->IsLock()) << i;
    EXPECT_EQ(window->Slots()[3]->IsLock(), c.slot3Locked);
    for (int i = 4; i < 8; ++i) EXPECT_TRUE(window->Slots()[static_cast<size_t>(i)]->IsLock()) << i;
    // The same touch is made in both cases: at 49 it leaves slot 3 at 0, at 50 it stores 101
    // there.
    Touch(window, 3);
    EXPECT_EQ(SlotSkill(3), c.slot3Locked ? 0 : kSkillA);
    if (c.slot3Locked) {
      EXPECT_EQ(window->Slots()[3]->lockLevelLabel->text(), "lv50");
      EXPECT_EQ(LastToast(), "Your level is too low.");
    }
    // The window must be gone before the next round, or Open would find the old one and return it.
    window->OnClickClose();
    Frames(2);
  }
}

TEST_F(ActiveSkillRegistWindowTest, MovingASkillEmptiesItsOldSlotSavesAndTellsTheChange) {
  // Registered straight in the hero data before the window opens, so no change is announced and
  // the window's first draw already shows it.
  ASSERT_TRUE(hero().activeSkill.SetEquipSlot(hero().level, kSkillA, 0, false));
  ActiveSkillRegistWindow* window = Open(kSkillA);
  ASSERT_NE(window, nullptr);
  Touch(window, 2);
  EXPECT_EQ(SlotSkill(0), 0);
  EXPECT_EQ(SlotSkill(2), kSkillA);
  EXPECT_TRUE(hero().activeSkill.Item(kSkillA)->isEquip);
  EXPECT_EQ(window->Slots()[2]->Data(), hero().activeSkill.Item(kSkillA)) << "the slots are redrawn";
  EXPECT_EQ(window->Slots()[0]->Data(), nullptr);
  // Two slots changed, yet the move is announced once, with the number of the skill that moved.
  EXPECT_EQ(changes, (std::vector<int>{kSkillA}));
  EXPECT_EQ(LastToast(), "Registered to the quick slot.");
  // The save goes out some frames after the touch, so it is waited for rather than read at once.
  RunUntilSaved(1);
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_TRUE(saved[0]["data"].contains("skill"));
}

TEST_F(ActiveSkillRegistWindowTest, ASkillRegisteredOverAnotherTakesItsPlace) {
  ASSERT_TRUE(hero().activeSkill.SetEquipSlot(hero().level, kSkillA, 1, false));
  ActiveSkillRegistWindow* window = Open(kSkillB);
  ASSERT_NE(window, nullptr);
  Touch(window, 1);
  EXPECT_EQ(SlotSkill(1), kSkillB);
  // The replaced skill is not moved to another slot; it loses its equipped mark.
  EXPECT_FALSE(hero().activeSkill.Item(kSkillA)->isEquip);
  EXPECT_TRUE(hero().activeSkill.Item(kSkillB)->isEquip);
}

TEST_F(ActiveSkillRegistWindowTest, TheSlotAlreadyHoldingTheSkillOnlySaysSo) {
  ASSERT_TRUE(hero().activeSkill.SetEquipSlot(hero().level, kSkillA, 1, false));
  ActiveSkillRegistWindow* window = Open(kSkillA);
  ASSERT_NE(window, nullptr);
  const size_t savesBefore = saved.size();
  Touch(window, 1);
  // The toast is the same as for a real registration, so the missing change and the unchanged save
  // count are what tell the two apart.
  EXPECT_EQ(LastToast(), "Registered to the quick slot.");
  EXPECT_TRUE(changes.empty());
  // Thirty frames give an unwanted save time to show up before the counts are compared.
  Frames(30);
  EXPECT_EQ(saved.size(), savesBefore);
}

TEST_F(ActiveSkillRegistWindowTest, ASlotWhoseSkillCoolsDownCannotBeChanged) {
  ASSERT_TRUE(hero().activeSkill.SetEquipSlot(hero().level, kSkillA, 0, false));
  ASSERT_NE(MyHero(), nullptr);
  // The cooldown is started for the skill sitting in the slot, not for the one being registered,
  // so the guard must look at the slot's present holder.
  CooltimeManager::Instance()->OnUseSkill(MyHero(), hero().activeSkill.Item(kSkillA));
  ActiveSkillRegistWindow* window = Open(kSkillB);
  ASSERT_NE(window, nullptr);
  Touch(window, 0);
  EXPECT_EQ(SlotSkill(0), kSkillA);
  EXPECT_EQ(LastToast(), "The slot is cooling down.");
  EXPECT_TRUE(changes.empty());
}

TEST_F(ActiveSkillRegistWindowTest, ARegistrationWhoseSaveFailsSaysSoAndStands) {
  ActiveSkillRegistWindow* window = Open(kSkillA);
  ASSERT_NE(window, nullptr);
  // Set after the window is open and before the touch, so the registration's own save is the one
  // that fails.
  saveError = "cloud down";
  Touch(window, 0);
  RunUntilSaved(1);
  // The failed request is counted in saved before its answer has reached the window, so a few more
  // frames run before the toasts are read.
  Frames(4);
  EXPECT_EQ(SlotSkill(0), kSkillA);
  const std::vector<std::string> toasts = Toasts();
  // The whole list is searched, because the failure message need not be the last toast.
  EXPECT_NE(std::find(toasts.begin(), toasts.end(), "The request failed. (quick slot)"), toasts.end());
  EXPECT_TRUE(net->HasChangeData(SaveType::skill)) << "the part stays marked for the next save";
}

TEST_F(ActiveSkillRegistWindowTest, OnlyThePlayersSkillUseStartsASlotsCooldown) {
  ASSERT_TRUE(hero().activeSkill.SetEquipSlot(hero().level, kSkillA, 0, false));
  ActiveSkillRegistWindow* window = Open(kSkillA);
  ASSERT_NE(window, nullptr);
  UIQuickSlotSkillButton* slot = window->Slots()[0];
  // Puts the slot into a known idle state, so a later enabled slot can only come from the calls
  // below.
  slot->EmptyCooltime();
  ASSERT_FALSE(slot->enabled());
  // The skill number is right and the runtime id is off by one, so the user's id alone decides
  // that nothing starts.
  window->OnUseSkill({MyHero()->RuntimeID() + 1, kSkillA});
  EXPECT_FALSE(slot->enabled());
  // The manager hears of the use first, so the cooldown is already running when the window is told
  // to show it.
  CooltimeManager::Instance()->OnUseSkill(MyHero(), hero().activeSkill.Item(kSkillA));
  window->OnUseSkill({MyHero()->RuntimeID(), kSkillA});
  EXPECT_TRUE(slot->enabled());
  EXPECT_TRUE(slot->cooltimeLabel->node()->activeSelf());
}

}  // namespace
