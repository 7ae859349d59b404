// What the hero loads before it fights: the worn weapons' attack sounds, and the equipped skills'
// sounds and summoned creatures' looks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/resources/content_types.h"
#include "resources/resource_manager.h"
#include "model/items/inventory_data.h"
#include "model/player/hero_data.h"
#include "model/skills/active_skill_inventory.h"
#include "platform/animation/skeleton_data.h"
#include "platform/asset_catalog.h"
#include "platform/audio/audio_clip.h"
#include "skill_tables_fixture.h"

namespace {

using platform::Assets;

// Sets up rows, asset files and a hero owning both weapons. The tests hold asset requests to see
// which addresses are asked for, and in what order.
class HeroPreloadsTest : public skill_test::SkillHeroTest {
 protected:
  void SetUp() override {
    // Creature 2's skill gives buff 8; skills 3 and 5 give buff 9.
    AddSummonCreatures(8);
    AddBuffs("8,Skill,b8,i,e,1,,buff_mob,1,5,0,0,0\n9,Skill,b9,i,e,0,,buff_snd,1,5,0,0,0\n");
    // 1 and 3 summon creature 1, 2 summons creature 2 (no look), 4 and 5 summon nothing.
    AddActiveSkills(ActiveRow(1, 1, "All", 0, 1, "SummonNo,1,0,0,0;SummonCount,1,0,0,0;") +
                    ActiveRow(2, 1, "All", 0, 1, "SummonNo,2,0,0,0;SummonCount,1,0,0,0;") +
                    ActiveRow(3, 1, "All", 0, 1, "SummonNo,1,0,0,0;SummonCount,2,0,0,0;", 20, "", 9) +
                    ActiveRow(4, 1, "All", 0, 1) + ActiveRow(5, 1, "All", 0, 1, "", 20, "", 9));
    AddItems("1001,Weapon,Sword,sw,n,i,i,0,0\n1002,Weapon,Bow,bw,n,i,i,0,0\n");
    // 1001 names the attack sound swing_a; 1002 leaves it empty for the case with nothing to load.
    AddWeapons("1001,Normal,1,true,,Melee,swing_a\n1002,Normal,1,true,,Ranged,\n");
    // Short silent clips stand behind these addresses. The buff sounds and snd_5 get no file,
    // because the tests list those addresses without loading them.
    for (const char* name : {"swing_a", "snd", "snd_1", "snd_2", "snd_3", "snd_4", "bite", "howl"})
      content.AddFile(std::string("sound/sfx/") + name, std::string("sound/sfx/") + name + ".wav", "AudioClip",
                      platform::AudioClip::SilentWav(0.1));
    content.AddFile("spine/npc/wolf", "spine/npc/wolf.json", "SkeletonDataAsset",
                    R"({"name": "wolf", "skeleton": {"animations": []}})");
    LoadToEnd();
    RegisterContentTypes();
    resources = ResourceManager::Instance();
    // High enough to open the five slots that Equip fills.
    hero.level = 100;
    for (int no : {1001, 1002}) hero.inventory.AddItem(no, 1);
  }
  // Holding is a static switch, and a failed assertion can leave a test with requests still held.
  // Ending them here keeps that from reaching the next test.
  void TearDown() override {
    Assets::FailHeldRequests("test over");
    Assets::HoldRequests(false);
  }
  // Runs at most ten frames, so a routine that never ends makes the check fail instead of hanging
  // the run.
  bool RunOut(const platform::RoutineHandle& routine) {
    for (int i = 0; i < 10 && routine.IsRunning(); ++i) Frames(1);
    return !routine.IsRunning();
  }
  // Puts skills[i] in slot i. A failing ASSERT_TRUE leaves just this helper, so the calling test
  // would go on.
  void Equip(const std::vector<int>& skills) {
    for (size_t i = 0; i < skills.size(); ++i) {
      ASSERT_TRUE(hero.activeSkill.Learn(skills[i]));
      ASSERT_TRUE(hero.activeSkill.SetEquipSlot(hero.level, skills[i], static_cast<int>(i), true));
    }
  }

  HeroData hero;
  ResourceManager* resources = nullptr;
};

TEST_F(HeroPreloadsTest, TheSkillListsFollowTheSlotsAndNameEachSoundAndLookOnce) {
  // The order differs from the skill numbers, so the result shows that the list follows the slots.
  Equip({4, 1, 2, 3, 5});
  // The call must append: entries already in the caller's lists stay in front.
  std::vector<std::string> sounds{"kept"};
  std::vector<std::string> looks{"kept"};
  hero.activeSkill.GetEquipSkillAddressList(hero.level, sounds, looks);
  // Each skill's own sound, then its buff's, then its creature's; the creature skill's buff after
  // that skill's sounds.
  EXPECT_EQ(sounds, (std::vector<std::string>{"kept", "sound/sfx/snd_4", "sound/sfx/snd_1", "sound/sfx/snd",
                                              "sound/sfx/bite", "sound/sfx/snd_2", "sound/sfx/howl",
                                              "sound/sfx/buff_mob", "sound/sfx/snd_3", "sound/sfx/buff_snd",
                                              "sound/sfx/snd_5"}));
  // Skills 1 and 3 share the wolf, and creature 2's missing look leaves no empty address behind.
  EXPECT_EQ(looks, (std::vector<std::string>{"kept", "spine/npc/wolf"}));

  // A slot the level has not opened shows nothing: at 49 the fourth and fifth (skills 3, 5) are shut.
  std::vector<std::string> shut;
  std::vector<std::string> shutLooks;
  hero.activeSkill.GetEquipSkillAddressList(49, shut, shutLooks);
  EXPECT_EQ(shut, (std::vector<std::string>{"sound/sfx/snd_4", "sound/sfx/snd_1", "sound/sfx/snd", "sound/sfx/bite",
                                            "sound/sfx/snd_2", "sound/sfx/howl", "sound/sfx/buff_mob"}));
}

TEST_F(HeroPreloadsTest, AttackResourcesAreTheWornWeaponsSounds) {
  hero.equip.Set(EquipSlot::Weapon, 1001);
  // Held requests stay pending, so the test can read what was asked for and see the routine wait.
  Assets::HoldRequests(true);
  platform::RoutineHandle load = resources->StartRoutine(hero.LoadHeroAttackResources());
  Frames(1);
  EXPECT_EQ(Assets::HeldAddresses(), (std::vector<std::string>{"sound/sfx/swing_a"}));
  EXPECT_TRUE(load.IsRunning());
  // Holding ends before the held requests go on, so anything asked for afterwards passes straight
  // through and the routine can finish.
  Assets::HoldRequests(false);
  Assets::ContinueHeldRequests();
  EXPECT_TRUE(RunOut(load));
  EXPECT_TRUE(resources->IsLoadedSound("sound/sfx/swing_a"));

  // A weapon without a sound, and no sub-weapon: nothing to load.
  hero.equip.Set(EquipSlot::Weapon, 1002);
  // With no request to wait for, the routine still has to end by itself.
  EXPECT_TRUE(RunOut(resources->StartRoutine(hero.LoadHeroAttackResources())));
}

TEST_F(HeroPreloadsTest, SkillResourcesLoadTheSoundsThenTheLooks) {
  Equip({1});
  Assets::HoldRequests(true);
  platform::RoutineHandle load = resources->StartRoutine(hero.LoadHeroSkillResources());
  Frames(1);
  EXPECT_EQ(Assets::HeldAddresses(),
            (std::vector<std::string>{"sound/sfx/snd_1", "sound/sfx/snd", "sound/sfx/bite"}));  // the looks wait
  // Holding stays on this time: the sounds complete, and the look requested next is caught and can
  // be read.
  Assets::ContinueHeldRequests();
  // These frames let the routine see that the sounds are done and move on to the looks.
  Frames(2);
  EXPECT_EQ(Assets::HeldAddresses(), (std::vector<std::string>{"spine/npc/wolf"}));
  Assets::HoldRequests(false);
  Assets::ContinueHeldRequests();
  EXPECT_TRUE(RunOut(load));
  EXPECT_TRUE(resources->IsLoadedSound("sound/sfx/bite"));
  ASSERT_NE(resources->GetNPCSpineData("spine/npc/wolf"), nullptr);
  EXPECT_EQ(resources->GetNPCSpineData("spine/npc/wolf")->assetName(), "wolf");
}

}  // namespace
