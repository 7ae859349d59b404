// The hero preview pieces: the look changer's wrapping steps, the selector row over its built part,
// the preview outfits of the built table dressing an equipment set, the live character image
// borrowing a renderer only while enabled, and the falling lights on the seeded random source.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/resources/content_types.h"
#include "battle/characters/character_for_ui.h"
#include "battle/characters/character_for_ui_manager.h"
#include "battle/characters/hero_portrait_data.h"
#include "battle/world/battle_scene_fixture.h"
#include "battle/world/world_test_fixture.h"
#include "data/character_preview_table.h"
#include "data/table_manager.h"
#include "model/buffs/buff_controller.h"
#include "model/items/item_info.h"
#include "model/player/hero_data.h"
#include "model/player/hero_equip_data.h"
#include "model/player/user_data_fixture.h"
#include "net/network_manager.h"
#include "platform/engine_fixture.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/render/draw_list.h"
#include "platform/scene_node.h"
#include "platform/template_asset.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/raw_image.h"
#include "resources/resource_manager.h"
#include "test_paths.h"
#include "tools/template_build.h"
#include "ui/framework/popup_fixture.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/battle_top_widget.h"
#include "ui/hud/common_top_widget.h"
#include "ui/windows/shop/light_cloud.h"
#include "ui/windows/shop/light_of_tree.h"
#include "ui/windows/shop/potrait_change_behaviour.h"
#include "ui/windows/shop/ui_character_image.h"
#include "ui/windows/shop/ui_skin_group.h"

namespace {

using Select = UISkinGroup::SkinSelectType;
using Dir = UISkinGroup::ChanageDirection;
using Color = HeroPortraitData::FacialColor;

// The portrait's value of one part.
int32_t Part(const HeroPortraitData& p, Select part) {
  // The switch has no default, so a value outside these six parts leaves it and yields -100. No
  // expected value in the tests equals that, so an unhandled part fails its comparison.
  switch (part) {
    case Select::Race: return p.race;
    case Select::FaceType: return p.face;
    case Select::SkinTone: return p.tone;
    case Select::HairType: return p.hair.no;
    case Select::HairColor: return p.hair.color;
    case Select::FacialHair: return p.hair.facial;
  }
  return -100;
}
// The writing counterpart of Part, with the same six fields. A part the switch does not know
// leaves the portrait unchanged.
void SetPart(HeroPortraitData& p, Select part, int32_t value) {
  switch (part) {
    case Select::Race: p.race = value; break;
    case Select::FaceType: p.face = value; break;
    case Select::SkinTone: p.tone = value; break;
    case Select::HairType: p.hair.no = value; break;
    case Select::HairColor: p.hair.color = value; break;
    case Select::FacialHair: p.hair.facial = value; break;
  }
}

// Each case sets one part, takes one step and then compares the whole portrait, so a step that
// also touched a neighbouring part fails as clearly as a wrong result.
TEST(PotraitChangeBehaviourTest, EachPartStepsInsideItsRangeAndWrapsAtBothEnds) {
  struct Case {
    const char* what;
    Select part;
    int32_t from;
    Dir dir;
    int32_t to;
  };
  // The rows fix the ranges: race 0 to 3, face 1 to 8, tone 1 to 4, hair and facial hair 0 to 16.
  // A number past the range enters at the end it steps towards, so face 9 goes forward to 1 and
  // back to 8. Colours step through a list without "none": colour 0 acts like the first entry, so
  // forward gives the second, blonde, and back wraps to the last, brown.
  const std::vector<Case> cases = {
      {"race Orc forward", Select::Race, 3, Dir::Right, 0},
      {"race Human back", Select::Race, 0, Dir::Left, 3},
      {"race Elf forward", Select::Race, 1, Dir::Right, 2},
      {"face 1 back", Select::FaceType, 1, Dir::Left, 8},
      {"face 8 forward", Select::FaceType, 8, Dir::Right, 1},
      {"face 9 (outside) forward", Select::FaceType, 9, Dir::Right, 1},
      {"face 9 (outside) back", Select::FaceType, 9, Dir::Left, 8},
      {"tone 4 forward", Select::SkinTone, 4, Dir::Right, 1},
      {"tone 1 back", Select::SkinTone, 1, Dir::Left, 4},
      {"hair 1 back", Select::HairType, 1, Dir::Left, 0},
      {"hair 16 forward", Select::HairType, 16, Dir::Right, 0},
      {"hair 0 back", Select::HairType, 0, Dir::Left, 16},
      {"facial 16 forward", Select::FacialHair, 16, Dir::Right, 0},
      {"facial 0 back", Select::FacialHair, 0, Dir::Left, 16},
      {"colour none forward", Select::HairColor, 0, Dir::Right, static_cast<int32_t>(Color::blonde)},
      {"colour none back", Select::HairColor, 0, Dir::Left, static_cast<int32_t>(Color::brown)},
      {"colour brown forward", Select::HairColor, 4, Dir::Right, static_cast<int32_t>(Color::black)},
      {"colour black back", Select::HairColor, 1, Dir::Left, static_cast<int32_t>(Color::brown)},
      {"colour blonde forward", Select::HairColor, 2, Dir::Right, static_cast<int32_t>(Color::blue)},
  };
  // One changer serves all cases, so anything it carried over from an earlier step would show up
  // in a later one.
  PotraitChangeBehaviour changer;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HeroPortraitData portrait;
    // The starting look avoids the values a race change resets to: with face 6 and tone 2, a reset
    // to 1 is visible, and so is one that wrongly happens for another part.
    portrait.hair.no = 5;
    portrait.hair.color = 3;
    portrait.hair.facial = 7;
    portrait.face = 6;
    portrait.tone = 2;
    SetPart(portrait, c.part, c.from);
    // The copy is taken after SetPart and before the step, so it holds the case's starting value
    // and everything the step must leave alone.
    HeroPortraitData before = portrait;
    // The result is a reference to a list inside the changer, valid as this step's answer only
    // until the next ChangeNext.
    const std::vector<Select>& redraw = changer.ChangeNext(portrait, c.part, c.dir);
    EXPECT_EQ(Part(portrait, c.part), c.to);
    if (c.part == Select::Race) {
      EXPECT_EQ(redraw, (std::vector<Select>{Select::Race, Select::FaceType, Select::SkinTone}));
      EXPECT_EQ(portrait.face, 1) << "a new race starts from the first face";
      EXPECT_EQ(portrait.tone, 1) << "and the first tone";
      // The copy gets the same reset, otherwise the comparison of whole portraits below would fail
      // for each race case.
      before.face = before.tone = 1;
    } else {
      EXPECT_EQ(redraw, std::vector<Select>{c.part});
    }
    // With the expected value written into the copy, Equals can compare entire portraits instead
    // of field by field.
    SetPart(before, c.part, c.to);
    EXPECT_TRUE(portrait.Equals(&before)) << "the other parts keep their values";
  }
}

TEST(PotraitChangeBehaviourTest, StepsOfRangesAndListsAndTheReusedRedrawList) {
  // A vector of exactly two numbers is read as a lowest and highest value. Three numbers, or a
  // single one as on the next line, are no range and give -1, even when the current value is among
  // them.
  EXPECT_EQ(PotraitChangeBehaviour::GetNext(std::vector<int32_t>{1, 5, 9}, 3, 1), -1);
  EXPECT_EQ(PotraitChangeBehaviour::GetNext(std::vector<int32_t>{4}, 4, 1), -1);
  // Inside the range 2 to 6 a step of 1 takes 3 to 4, and a step of 0 keeps 3.
  EXPECT_EQ(PotraitChangeBehaviour::GetNext(std::vector<int32_t>{2, 6}, 3, 1), 4);
  EXPECT_EQ(PotraitChangeBehaviour::GetNext(std::vector<int32_t>{2, 6}, 3, 0), 3);
  // A list of ints steps through its elements, not as a range.
  EXPECT_EQ(PotraitChangeBehaviour::GetNext<int>(std::vector<int>{10, 20, 30}, 30, 1), 10);
  // 99 is not in the list and counts as the first element, so one step back wraps round to the
  // last, 30. This is the rule that lets hair colour 0 step at all.
  EXPECT_EQ(PotraitChangeBehaviour::GetNext<int>(std::vector<int>{10, 20, 30}, 99, -1), 30);
  EXPECT_EQ(PotraitChangeBehaviour::GetNext<int>(std::vector<int>{}, 7, 1), 7) << "nothing to step to";

  PotraitChangeBehaviour changer;
  HeroPortraitData portrait;
  // The addresses are kept, not copies, because the point is that both calls hand out the same
  // list. A caller that needs the earlier parts must copy them before changing again.
  const std::vector<Select>* first = &changer.ChangeNext(portrait, Select::Race, Dir::Right);
  const std::vector<Select>* second = &changer.ChangeNext(portrait, Select::HairType, Dir::Right);
  EXPECT_EQ(first, second) << "one list, overwritten by the next change";
  EXPECT_EQ(*second, std::vector<Select>{Select::HairType});
  // One step to race 1 and one to hair 2 also pin the look a new portrait starts with: race 0 and
  // hair 1.
  EXPECT_EQ(portrait.race, 1);
  EXPECT_EQ(portrait.hair.no, 2);
}

// The selector row over its built part, with English texts of the label keys.
class SkinGroupTest : public ui_test::PopupTest {
 protected:
  // The texts must be installed before a row refreshes its label. The key "facial" maps to
  // "Beard", so a label showing the bare key instead of its text cannot pass.
  void SetUp() override {
    InstallTexts({{"human", "Human"}, {"elf", "Elf"}, {"goblin", "Goblin"}, {"orc", "Orc"}, {"face", "Face"},
                  {"tone", "Tone"}, {"hair", "Hair"}, {"facial", "Beard"}, {"none", "None"}, {"black", "Black"},
                  {"blonde", "Blonde"}, {"blue", "Blue"}, {"brown", "Brown"}});
  }
};

// Expands the real part file, instantiates it and drives the resulting row, so the template's own
// wiring of label and buttons is tested along with the component.
TEST_F(SkinGroupTest, TheRowLabelsItsPartAndItsButtonsReportTheirDirection) {
  // Parts are expanded where a window uses them; the row is expanded here from its source.
  tools::TemplateExpander expander(
      [](const std::string& path, std::string& text) {
        // The expander asks for paths relative to the templates folder. Returning false for a file
        // that does not open lets Expand fail, and its error text then appears in the assertion
        // below.
        std::ifstream in(test_paths::SourceDir() + "/content/templates/" + path);
        if (!in) return false;
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return true;
      },
      "content/templates");
  platform::AssetJson tree;
  std::string error;
  ASSERT_TRUE(expander.Expand("part/skin_group.json", tree, error)) << error;
  // The template goes into the fixture's list, which holds it for the rest of the test while the
  // instantiated row is in use.
  templates.push_back(platform::ReadTemplate(tree));
  ASSERT_NE(templates.back(), nullptr);
  platform::SceneNode* row = platform::Instantiate(*templates.back(), engine->CreateNode("rows"));
  ASSERT_NE(row, nullptr);
  auto* group = row->GetComponent<UISkinGroup>();
  ASSERT_NE(group, nullptr);
  ASSERT_NE(group->textCurrent, nullptr);

  // Hair and colour are both 0 on purpose: the hair label prints the number, "Hair 0", while
  // colour 0 reads "None". The other values all differ, so a label taken from the wrong part is
  // noticed.
  HeroPortraitData look;
  look.race = 2;
  look.face = 3;
  look.tone = 4;
  look.hair.no = 0;
  look.hair.color = 0;
  look.hair.facial = 12;
  struct Case {
    Select part;
    std::string label;
  };
  for (const Case& c : {Case{Select::Race, "Goblin"}, Case{Select::FaceType, "Face 3"}, Case{Select::SkinTone, "Tone 4"},
                        Case{Select::HairType, "Hair 0"}, Case{Select::HairColor, "None"},
                        Case{Select::FacialHair, "Beard 12"}}) {
    // The same row is switched from part to part. Refresh reads selectType on each call, so it has
    // to be set first.
    group->selectType = c.part;
    group->Refresh(look);
    EXPECT_EQ(Text(group->textCurrent), c.label);
  }
  look.hair.color = static_cast<int32_t>(Color::brown);
  group->selectType = Select::HairColor;
  group->Refresh(look);
  EXPECT_EQ(Text(group->textCurrent), "Brown");

  // The vector is declared before the callback that captures it by reference, and it collects the
  // clicks in order, so a swapped pair of directions fails too.
  std::vector<std::pair<UISkinGroup*, Dir>> heard;
  group->Initialize([&](UISkinGroup* from, Dir dir) { heard.emplace_back(from, dir); });
  row->Find("Next")->GetComponent<platform::Button>()->Click();
  row->Find("Prev")->GetComponent<platform::Button>()->Click();
  EXPECT_EQ(heard, (std::vector<std::pair<UISkinGroup*, Dir>>{{group, Dir::Right}, {group, Dir::Left}}));
}

TEST_F(SkinGroupTest, TheRowReadsItsPartFromTheLayout) {
  // The layout names the part as text, "SkinTone", and reading the template must turn that into
  // the enum value.
  auto prefab = platform::ReadTemplate(platform::AssetJson::parse(
      R"({"name": "Rows", "children": [{"name": "Tone", "components": [{"type": "UISkinGroup", "selectType": "SkinTone"}]}]})"));
  ASSERT_NE(prefab, nullptr);
  platform::SceneNode* rows = platform::Instantiate(*prefab, engine->CreateNode("rows"));
  EXPECT_EQ(rows->Find("Tone")->GetComponent<UISkinGroup>()->selectType, Select::SkinTone);
}

// The preview outfits as the data build wrote them, over the built item table.
class CharacterPreviewTableTest : public user_data_test::UserDataTest {};

// Follows an outfit from its table row through Items, which looks up the item infos, to CopyTo,
// which writes their ids into the matching slots of an equipment set.
TEST_F(CharacterPreviewTableTest, TheBuiltOutfitsDressASetAndALaterItemOfASlotWins) {
  const CharacterPreviewInfo* third = TableManager::Instance()->Get<CharacterPreviewInfo>(3);
  ASSERT_NE(third, nullptr);
  for (int no : {1, 2}) EXPECT_NE(TableManager::Instance()->Get<CharacterPreviewInfo>(no), nullptr) << no;
  ASSERT_EQ(third->Items().size(), 3u);
  // Comparing addresses shows that Items returns a reference to one stored list rather than
  // building a new one per call.
  EXPECT_EQ(&third->Items(), &third->Items()) << "built once";
  EXPECT_EQ(third->Items()[0]->itemType, ItemType::Armor);
  EXPECT_EQ(third->Items()[1]->itemType, ItemType::Armor);

  // The set starts out wearing items the outfit lacks in two slots, auxiliary and boot. Without
  // them, CopyTo clearing a slot could not be told from leaving it alone.
  HeroEquipData set;
  set.weapon = 31001;
  set.auxiliary = 40001;
  set.boot = 70001;
  third->CopyTo(set);
  EXPECT_EQ(set.cloth, third->id_2) << "the second armour replaces the first";
  EXPECT_EQ(set.weapon, third->id_3);
  EXPECT_EQ(set.auxiliary, 0) << "what the outfit does not name is taken off";
  EXPECT_EQ(set.boot, 0);

  // This outfit is filled in by hand and is in no table, yet its ids are still resolved through
  // the item table when Items is asked for.
  CharacterPreviewInfo partly;
  partly.no = 9;
  partly.id_1 = 99999;  // no such item
  partly.id_2 = 10001;  // gold: worn nowhere
  partly.id_3 = 60001;
  // Three ids give two items: the unknown 99999 is skipped without leaving a gap, so 10001 moves
  // up to index 0.
  ASSERT_EQ(partly.Items().size(), 2u);
  EXPECT_EQ(partly.Items()[0]->id, 10001);
  // The set still wears the third outfit here. The weapon dropping to 0 therefore proves that a
  // second CopyTo clears what the first one put on, and that gold fills no slot.
  partly.CopyTo(set);
  EXPECT_EQ(set.cloth, 60001);
  EXPECT_EQ(set.weapon, 0);
}

// A character image over the sample renderer template, in a world with the test kinds' characters.
class CharacterImageTest : public world_core_test::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    RegisterContentTypes();
    ResourceManager* resources = ResourceManager::Instance();
    resources->StartRoutine(resources->Load(nullptr));
    // Loading advances only as frames run. The loop waits both for the loaded state and for the
    // end of loading, and gives up after 300 frames so that a failed load ends in the assertion
    // below instead of hanging.
    for (int i = 0; i < 300 && (!resources->IsLoaded() || resources->IsLoading()); ++i) Frames(1);
    ASSERT_TRUE(resources->IsLoaded());
    // The buffs' clock, as the main scene starts it: the shown hero's copy reads it.
    BuffController::IntializeTime(NetworkManager::ServerTime());
    imageNode = engine->CreateNode("HeroImage");
    // The node is switched off before its components are added, so the image stays disabled until
    // a test calls Enable.
    imageNode->SetActive(false);
    raw = imageNode->AddComponent<platform::RawImage>();
    image = imageNode->AddComponent<UICharacterImage>();
  }
  void TearDown() override {
    // HasInstance is asked first so that teardown does not touch a manager no test created. This,
    // and the clock reset that stops the time carrying over to later tests, must come before the
    // base teardown, as the engine is still needed.
    if (CharacterForUIManager::HasInstance()) engine->DestroyImmediate(CharacterForUIManager::Instance()->node());
    BuffController::ResetTime();
    WorldTest::TearDown();
  }
  // Enables the image and waits until the renderer pool it asked for is built.
  void Enable() {
    imageNode->SetActive(true);
    // Gives up after 100 frames with the renderer still null, so callers assert on Renderer before
    // using it.
    for (int i = 0; i < 100 && image->Renderer() == nullptr; ++i) Frames(1);
  }

  // Plain pointers into the engine's nodes, set anew by SetUp for each test.
  platform::SceneNode* imageNode = nullptr;
  platform::RawImage* raw = nullptr;
  UICharacterImage* image = nullptr;
};

TEST_F(CharacterImageTest, DataGivenWhileDisabledShowsAtTheNextEnableAndOutlivesADisable) {
  // Capturing starts before the first call, so an error logged while the image is still disabled
  // counts as well.
  platform::LogCapture logs;
  // With no data and no renderer yet, neither this call nor the turn after it has a character to
  // act on; both must pass quietly.
  image->PlayAttack();
  image->SetDirection(UICharacterImage::DirectionType::Left);
  // The image keeps the hero and the forced facing, since there is nothing to draw on yet.
  // Enabling later shows them without another Refresh.
  image->Refresh(&hero(), UICharacterImage::DirectionType::Right);
  EXPECT_EQ(image->Renderer(), nullptr) << "no renderer while disabled";

  Enable();
  CharacterForUI* renderer = image->Renderer();
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(raw->texture(), renderer->Texture());
  Character* shown = renderer->ShownCharacter();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->Type(), CharacterType::Hero);
  EXPECT_EQ(shown->Direction, Character::DirectionType::Right);
  image->Refresh(&hero(), UICharacterImage::DirectionType::Right);
  EXPECT_EQ(renderer->ShownCharacter(), shown) << "the same skins keep the model";
  // This turns only the character on show. The forced facing stored by Refresh stays Right, as the
  // check after the disable confirms.
  image->SetDirection(UICharacterImage::DirectionType::Left);
  EXPECT_EQ(shown->Direction, Character::DirectionType::Left);

  imageNode->SetActive(false);
  EXPECT_EQ(image->Renderer(), nullptr);
  EXPECT_EQ(raw->texture(), nullptr) << "the returned renderer's texture is not shown";
  // The old character is read here with no frame run since the disable.
  EXPECT_TRUE(shown->IsFinish) << "the renderer lets its character go";
  EXPECT_EQ(image->Data(), &hero());
  EXPECT_EQ(image->ForceDirection(), UICharacterImage::DirectionType::Right);

  // Refreshed again while disabled, without a forced facing: a hero then faces left.
  image->Refresh(&hero());
  Enable();
  ASSERT_NE(image->Renderer(), nullptr);
  ASSERT_NE(image->Renderer()->ShownCharacter(), nullptr);
  EXPECT_EQ(image->Renderer()->ShownCharacter()->Direction, Character::DirectionType::Left);
  EXPECT_EQ(logs.Count(platform::LogLevel::Error), 0u) << "waiting for the pool is quiet";
  // The count above only says that something was logged; this loop turns each message into a
  // failure of its own, so its text can be read.
  for (const std::string& line : logs.Texts(platform::LogLevel::Error)) ADD_FAILURE() << line;
}

// The top bar on a loaded sample field: its hero panel's portrait shows the player's hero.
class TopBarPortraitTest : public battle_scene_test::BattleSceneTest {
 protected:
  // The game's own hero template and skeleton, so that the portrait has pictures to draw.
  bool UsesTestCharacters() const override { return false; }
};

TEST_F(TopBarPortraitTest, ThePanelsPortraitShowsThePlayersHeroFacingRight) {
  ASSERT_NE(LoadMap(MapType::Field, battle_scene_test::kField), nullptr);
  auto* bar = UI::UIManager::Instance()->GetActiveWidget<CommonTopWidget>();
  ASSERT_NE(bar, nullptr);
  BattleTopWidget* panel = bar->battleTopWidget;
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(panel->heroImg, nullptr) << "the template's HeroImage";
  EXPECT_EQ(panel->heroImg->Data(), user->CurrentHero());
  EXPECT_EQ(panel->heroImg->ForceDirection(), UICharacterImage::DirectionType::Right);
  // Two things arrive over several frames, first the renderer and then its character, so the wait
  // covers both and stops after 200 frames.
  for (int i = 0; i < 200 && (panel->heroImg->Renderer() == nullptr ||
                              panel->heroImg->Renderer()->ShownCharacter() == nullptr); ++i)
    Frames(1);
  ASSERT_NE(panel->heroImg->Renderer(), nullptr);
  const Character* shown = panel->heroImg->Renderer()->ShownCharacter();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->Type(), CharacterType::Hero);
  EXPECT_EQ(shown->Direction, Character::DirectionType::Right);
  const auto* raw = panel->heroImg->node()->GetComponent<platform::RawImage>();
  ASSERT_NE(raw, nullptr);
  EXPECT_EQ(raw->texture(), panel->heroImg->Renderer()->Texture());

  // The renderer's camera draws the hero alone: nothing of the field behind it.
  platform::DrawList list;
  // The list covers the whole scene at the given screen size, the field included, so the loop
  // below has to pick out what goes to the portrait's texture.
  list.Build(*engine, 1280, 720);
  int drawn = 0;
  for (const platform::DrawItem& item : list.items()) {
    if (item.target != raw->texture()) continue;
    bool ofHero = false;
    // Climbs from the drawn node through its parents. An item belongs to the hero when the shown
    // character's node is met on the way, the item's own node included.
    for (const platform::SceneNode* n = item.node; n != nullptr && !ofHero; n = n->parent()) ofHero = n == shown->node();
    EXPECT_TRUE(ofHero) << item.pictureName << " of " << (item.node != nullptr ? item.node->name() : "?");
    ++drawn;
  }
  // Without this check a portrait that draws nothing would pass, as the loop would have had
  // nothing to compare.
  EXPECT_GT(drawn, 0);
}

// A cloud of nodes made here: a pool with its light template, the lights' parent and three marks.
class LightCloudTest : public platform_test::EngineTest {
 protected:
  // Builds the cloud under an inactive root and returns it still inactive. Tests set intervals and
  // widths first and then activate it, because activation at once starts the first light from
  // those values.
  LightCloud* MakeCloud(platform::Vector3 start, platform::Vector3 end, float dropEndY) {
    platform::SceneNode* root = engine->CreateNode("Cloud");
    root->SetActive(false);
    platform::SceneNode* poolNode = root->CreateChild("Pool");
    platform::SceneNode* lightTemplate = poolNode->CreateChild("Light");
    lightTemplate->SetActive(false);
    lightTemplate->AddComponent<platform::Image>();
    auto* light = lightTemplate->AddComponent<LightOfTree>();
    light->dropCurve = platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    // The sway is held at 0.5, the middle of its span, which adds nothing sideways. A light's x
    // therefore shows only where it started.
    light->widthCurve = platform::AnimationCurve::Linear(0.0f, 0.5f, 1.0f, 0.5f);
    pool = poolNode->AddComponent<LightOfTreePool>();
    root->CreateChild("Lights");
    root->CreateChild("Start")->SetLocalPosition(start);
    root->CreateChild("End")->SetLocalPosition(end);
    root->CreateChild("DropEnd")->SetLocalPosition({0.0f, dropEndY, 0.0f});
    LightCloud* cloud = root->AddComponent<LightCloud>();
    return cloud;
  }
  LightOfTreePool* pool = nullptr;
};

TEST_F(LightCloudTest, CoincidingMarksStartEveryLightAtTheStartWithOnlyTheSidewaysJitter) {
  // The fixed seed makes the random starts and jitter the same on each run.
  platform::Random::InitState(5);
  LightCloud* cloud = MakeCloud({40, 100, 0}, {40, 100, 0}, -300);
  cloud->intervalTime = 0.05f;
  cloud->node()->SetActive(true);
  EXPECT_EQ(cloud->WidthRandomCount(), 0);
  EXPECT_EQ(cloud->PositionTerm(), (platform::Vector2{0, 0}));
  // The height is the drop mark minus the start, -300 - 100 = -400. The x stays 0 although the
  // drop mark stands at 0 and the start at 40, so lights fall straight down.
  EXPECT_EQ(cloud->MovePosition(), (platform::Vector2{0, -400}));
  ASSERT_EQ(cloud->ActiveLights().size(), 1u) << "one light at once";
  EXPECT_EQ(pool->Count(), LightOfTreePool::POOL_SIZE - 1);
  // A light spawned in a frame has not moved yet: it stands where it starts.
  std::vector<float> startXs{cloud->ActiveLights()[0]->node()->localPosition().x};
  for (int i = 0; i < 40; ++i) {
    const size_t before = cloud->ActiveLights().size();
    Frames(1, 0.05f);
    // The 40 frames cover 2 s, less than the shortest fall, so no light leaves meanwhile and a
    // changed size can only mean a new one, found at the back.
    if (cloud->ActiveLights().size() == before) continue;
    const LightOfTree* newest = cloud->ActiveLights().back();
    EXPECT_EQ(newest->node()->parent(), cloud->node()->Find("Lights"));
    EXPECT_EQ(newest->node()->localPosition().y, 100.0f);
    startXs.push_back(newest->node()->localPosition().x);
  }
  ASSERT_GT(startXs.size(), 5u);
  float lowest = startXs[0], highest = startXs[0];
  for (float x : startXs) {
    // Start and end are both at x 40, so the whole spread of 35 to 45 comes from the jitter, at
    // most 5 to either side with randomWidth left as it was.
    EXPECT_GE(x, 35.0f);
    EXPECT_LE(x, 45.0f);
    lowest = std::min(lowest, x);
    highest = std::max(highest, x);
  }
  EXPECT_LT(lowest, highest) << "the jitter varies";
}

TEST_F(LightCloudTest, LightsStartOnTheLineStepsFallAndGoBackToThePool) {
  platform::Random::InitState(11);
  LightCloud* cloud = MakeCloud({0, 0, 0}, {200, 0, 0}, -100);
  cloud->intervalWidth = 50.0f;
  // No jitter, so the starting x can be compared with exact values below.
  cloud->randomWidth = 0.0f;
  cloud->intervalTime = 1.0f;
  cloud->node()->SetActive(true);
  // The line of 200 divided by the interval of 50 gives 4 steps, and each step is 200 / 4 = 50
  // along x.
  EXPECT_EQ(cloud->WidthRandomCount(), 4);
  EXPECT_EQ(cloud->PositionTerm(), (platform::Vector2{50, 0}));
  ASSERT_EQ(cloud->ActiveLights().size(), 1u);
  LightOfTree* first = cloud->ActiveLights()[0];
  const float x = first->node()->localPosition().x;
  // The steps count from 0 to 3, so the end mark at 200 is not itself a starting place.
  EXPECT_TRUE(x == 0.0f || x == 50.0f || x == 100.0f || x == 150.0f) << x;
  const float spawnedAfter = -cloud->NextSpawnTime();
  EXPECT_GE(spawnedAfter, 0.0f);
  EXPECT_LE(spawnedAfter, 0.2f);

  // Over 30 s more than twenty lights start; falls of 5 to 7 s end and their lights go back to the
  // pool, so its twenty lights serve them all.
  int spawned = 1;
  size_t before = cloud->ActiveLights().size();
  for (int i = 0; i < 300; ++i) {
    engine->RunFrame(0.1f);
    // A frame in which one light ends and another starts leaves the size equal and is not counted.
    // The total is thus a lower bound, which is enough to show that more lights started than the
    // pool holds.
    if (cloud->ActiveLights().size() > before) ++spawned;
    before = cloud->ActiveLights().size();
    // With about one start a second and falls of at most 7 s, no more than 8 lights are in the air
    // together.
    EXPECT_LE(before, 8u);
  }
  EXPECT_GT(spawned, LightOfTreePool::POOL_SIZE);
  // The argument true includes inactive nodes. The waiting lights and the template are inactive
  // and would otherwise be missed: 20 + 1 = 21.
  EXPECT_EQ(cloud->node()->GetComponentsInChildren<LightOfTree>(true).size(), LightOfTreePool::POOL_SIZE + 1u)
      << "no light made beyond the first twenty (and the template)";

  // Enabled again, the cloud starts over with one light.
  cloud->node()->SetActive(false);
  cloud->node()->SetActive(true);
  EXPECT_EQ(cloud->ActiveLights().size(), 1u);
  // The pool lacks just one light again, so those still falling at the disable must have gone back
  // to it.
  EXPECT_EQ(pool->Count(), LightOfTreePool::POOL_SIZE - 1);
}

// Uses a light without cloud or pool and steps it by hand, so each position and alpha can be
// worked out from the curves.
TEST_F(LightCloudTest, ALightFollowsItsCurvesFadesPastSixTenthsAndReportsItsHideOnce) {
  platform::SceneNode* node = engine->CreateNode("Light");
  auto* picture = node->AddComponent<platform::Image>();
  auto* light = node->AddComponent<LightOfTree>();
  // The curve overshoots to 1.25 so that the clamped drop used for the place and the raw one used
  // for the fade give different results at the end.
  light->dropCurve = platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.25f);
  light->widthCurve = platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  light->Play({10, 20}, {0, -100}, 2.0f);
  // Play places the light exactly at its start. The sway curve's value at time 0, which would
  // shift x by -20, is not applied until the first update.
  EXPECT_EQ(node->localPosition(), (platform::Vector3{10, 20, 0}));

  EXPECT_FALSE(light->OnUpdate(1.0f));
  // t 0.5: the drop 0.625, the sway 0.5 of [-20, 20].
  EXPECT_FLOAT_EQ(node->localPosition().x, 10.0f);
  // The fade begins at a drop of 0.6 and runs over the remaining 0.4: 0.625 is 0.025 past it, so
  // alpha is 1 - 0.0625 = 0.9375.
  EXPECT_FLOAT_EQ(node->localPosition().y, 20.0f - 62.5f);
  EXPECT_FLOAT_EQ(picture->alpha(), 1.0f - 0.025f / 0.4f);
  EXPECT_TRUE(light->OnUpdate(1.0f));
  // t 1: the drop clamped to 1 for the place, unclamped (1.25) for the fade.
  EXPECT_FLOAT_EQ(node->localPosition().x, 30.0f);
  EXPECT_FLOAT_EQ(node->localPosition().y, -80.0f);
  // The raw drop gives 1 - 0.65 / 0.4, which is below zero, so the check accepts a negative alpha
  // as well as one held at 0.
  EXPECT_LE(picture->alpha(), 0.0f);
  EXPECT_TRUE(light->OnUpdate(1.0f)) << "finished stays finished";
  EXPECT_FLOAT_EQ(node->localPosition().y, -80.0f);

  int heard = 0;
  light->HideAnimation([&](LightOfTree* finished) {
    EXPECT_EQ(finished, light);
    ++heard;
  });
  Frames(1, 0.05f);
  EXPECT_EQ(heard, 0);
  // These frames bring the total to 0.25 s, well past the delay, so a callback that repeated would
  // have raised the count above one.
  Frames(4, 0.05f);
  EXPECT_EQ(heard, 1) << "0.1 s later, once";
}

}  // namespace
