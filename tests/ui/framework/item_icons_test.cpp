// The item and reward icons over the sample content: the grade frame from the frame data, the
// icon anchor's tilt and scale, the reward icon's rank icon and marks, and the reward list.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/scenes/game_scene_manager.h"
#include "battle/characters/pet_runtime_data.h"
#include "model/items/reward_item_data.h"
#include "platform/template_asset.h"
#include "ui/framework/ui_root_template.h"
#include "platform/animation/skeleton_graphic.h"
#include "platform/log.h"
#include "platform/scene_node.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "core/string_manager.h"
#include "ui/framework/popup_fixture.h"
#include "ui/framework/reward_item_scroll.h"
#include "ui/framework/ui_item_frame.h"
#include "ui/framework/ui_item_grade.h"
#include "ui/framework/ui_item_icon.h"
#include "model/items/item_data.h"
#include "ui/framework/ui_reward_icon.h"
#include "ui/framework/ui_spine_loop_animation_with_delay.h"
#include "ui/framework/ui_sprite_animator.h"
#include "ui/framework/ui_sprite_toggle_animator.h"
#include "ui/windows/inventory/ui_item_anchor.h"
#include "ui/windows/inventory/ui_item_frame_data.h"
#include "test_paths.h"

namespace {

constexpr int32_t kGold = 10001;
constexpr int32_t kSword = 30501;

// Loads the sample tables and the UI manager's data for each test, and builds frames, icons and
// anchors from bare nodes. The helpers build a root while it is inactive, give it its children,
// add the main component last and only then switch the root on, so the component starts with all
// its parts in place.
class ItemIconsTest : public ui_test::PopupTest {
 protected:
  ItemIconsTest() {
    // The tables are loaded first, then the resources, and then the manager, whose frame data the
    // tests look up.
    LoadSampleTables();
    platform::RoutineHandle resourcesLoad = resources->StartRoutine(resources->Load(nullptr));
    // The wait is limited to 60 frames, so a load that never ends shows up as a failed check
    // instead of a hanging run.
    for (int i = 0; i < 60 && resourcesLoad.IsRunning(); ++i) Frames(1);
    platform::RoutineHandle uiLoad = manager->StartRoutine(manager->Load());
    for (int i = 0; i < 60 && uiLoad.IsRunning(); ++i) Frames(1);
    // ASSERT_NE cannot be used in a constructor because it returns a value-less return from the
    // function, so a failed load is only recorded here and the test body still runs.
    EXPECT_NE(manager->ItemFrameData(), nullptr);
  }

  // A frame with every part, loaded.
  UIItemFrame* Frame() {
    platform::SceneNode* root = engine->CreateNode("UIItemFrame");
    // Inactive until all children are made. UIItemFrame is added after them and the node is
    // switched on at the end.
    root->SetActive(false);
    engine->CreateNode("FrameBg", root)->AddComponent<platform::Image>();
    engine->CreateNode("FrameFg", root)->AddComponent<platform::Image>();
    engine->CreateNode("FrameFgSpine", root)->AddComponent<platform::SkeletonGraphic>();
    engine->CreateNode("IconBg", root)->AddComponent<platform::Image>();
    platform::SceneNode* icon = engine->CreateNode("Icon", root);
    icon->AddComponent<platform::Image>();
    icon->AddComponent<UI::UISpriteToggleAnimator>();
    UIItemFrame* frame = root->AddComponent<UIItemFrame>();
    root->SetActive(true);
    return frame;
  }

  // A reward icon of the given parts under an inactive node, loaded.
  UIRewardIcon* RewardIcon(bool withFrame, bool withGrade) {
    platform::SceneNode* root = engine->CreateNode("UIRewardIcon");
    root->SetActive(false);
    engine->CreateNode("TextCount", root)->AddComponent<platform::Label>();
    engine->CreateNode("TextName", root)->AddComponent<platform::Label>();
    // The frame has already been loaded as a root of its own when it is moved under the still
    // inactive icon.
    if (withFrame) Frame()->node()->SetParent(root, false);
    if (withGrade) {
      platform::SceneNode* grade = engine->CreateNode("UIItemGrade", root);
      // Five marks named mark0 to mark4 are made before UIItemGrade is added, so they are there
      // when it starts.
      for (int i = 0; i < 5; ++i) engine->CreateNode("mark" + std::to_string(i), grade)->AddComponent<platform::Image>();
      grade->AddComponent<UIItemGrade>();
    }
    UIRewardIcon* icon = root->AddComponent<UIRewardIcon>();
    root->SetActive(true);
    return icon;
  }

  // Gives an anchor with one child that carries both the image and its animator. As in the other
  // helpers, the component comes last and the root is switched on at the end.
  UIItemAnchor* Anchor() {
    platform::SceneNode* root = engine->CreateNode("itemAnchor");
    root->SetActive(false);
    platform::SceneNode* icon = engine->CreateNode("icon", root);
    icon->AddComponent<platform::Image>();
    icon->AddComponent<UI::UISpriteAnimator>();
    UIItemAnchor* anchor = root->AddComponent<UIItemAnchor>();
    root->SetActive(true);
    return anchor;
  }

  static Item::RewardItemData ItemReward(int32_t no, int64_t count) {
    Item::RewardItemData reward;
    reward.Refresh<Item::ItemInfo>(no, count, false);
    return reward;
  }

  // Counts the marks by their own active flag, not by whether they can be seen. A hidden grade
  // node with marks still switched on would therefore not count as 0.
  static int ShownMarks(const UIItemGrade* grade) {
    int shown = 0;
    for (const platform::Image* mark : grade->gradeImages) shown += mark->node()->activeSelf() ? 1 : 0;
    return shown;
  }
};

TEST_F(ItemIconsTest, AFrameTakesItsGradesPicturesAndClipAndNoRecordClearsThem) {
  UIItemFrame* frame = Frame();
  struct Case {
    ItemGrade grade;
    std::string background;  // empty: no picture
    std::string clip;        // empty: the animated frame stopped and hidden
    float delay;
    size_t rankIcons;
  };
  // Rare keeps the default 3 s (-1 in its record), Unique waits 2 s, Normal has no clip.
  for (const Case& c : {Case{ItemGrade::Rare, "frame_bg_rare", "frame_rare", 3.0f, 2},
                        Case{ItemGrade::Unique, "frame_bg_unique", "frame_unique", 2.0f, 2},
                        Case{ItemGrade::Normal, "frame_bg_normal", "", 3.0f, 1}, Case{ItemGrade::None, "", "", 3.0f, 0}}) {
    frame->Refresh(c.grade);
    const platform::Sprite* background = frame->frameBg->sprite();
    // A missing picture is compared as an empty name, which lets one table column cover both
    // outcomes.
    EXPECT_EQ(background != nullptr ? background->name : std::string(), c.background) << static_cast<int>(c.grade);
    EXPECT_EQ(frame->frameFgImg->sprite() != nullptr, !c.background.empty());
    auto* loop = frame->frameFgAnimator->GetComponent<UI::UISpineLoopAnimationWithDelay>();
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(loop->delay, c.delay);
    EXPECT_EQ(frame->frameFgAnimator->node()->activeSelf(), !c.clip.empty());
    // The clip name is checked only for grades that have one. For the others the hidden node and
    // the cleared useSpineFrame flag are what count.
    if (!c.clip.empty()) {
      EXPECT_EQ(loop->currentClipName, c.clip);
    }
    EXPECT_EQ(frame->useSpineFrame, !c.clip.empty());
    EXPECT_EQ(frame->iconAnimator->sprites.size(), c.rankIcons);
  }
  frame->SetTouch(false);
  EXPECT_FALSE(frame->frameBg->raycastTarget());
}

// The sample frame template links its rank icon's image, so the grade's rank pictures show on it and
// cycle, with no warning.
TEST_F(ItemIconsTest, TheFrameTemplateShowsAndCyclesTheRankIconsOnItsIconImage) {
  std::ifstream in(test_paths::SourceDir() + "/content/templates/part/item_frame.json", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  // The prefab stays in a local for the whole test, since the node is instantiated from it.
  const auto prefab = platform::ReadTemplate(platform::AssetJson::parse(text));
  // The capture starts after the template is read, so the count at the end covers making the node,
  // linking its parts and cycling the pictures.
  platform::LogCapture log;
  platform::SceneNode* root = engine->Instantiate(*prefab);
  Frames(1);
  auto* frame = root->GetComponent<UIItemFrame>();
  ASSERT_NE(frame, nullptr);
  ASSERT_NE(frame->iconAnimator, nullptr);
  auto* icon = root->Find("Icon")->GetComponent<platform::Image>();
  // The animator must draw on the very image found under the node named Icon. Otherwise the
  // pictures would cycle where nobody sees them.
  EXPECT_EQ(frame->iconAnimator->image, icon);
  frame->Refresh(ItemGrade::Rare);
  ASSERT_NE(icon->sprite(), nullptr);
  EXPECT_EQ(icon->sprite()->name, "rank_rare_0");
  // Every 0.5 s plus up to 3 s of game time.
  GameSceneManager::ResetGameTime();
  // Ten steps of 0.5 s give 5 s, more than the longest wait of 3.5 s. The loop stops at the first
  // change, because Rare has only two pictures and running on could bring the first one back.
  for (int i = 0; i < 10 && icon->sprite()->name == "rank_rare_0"; ++i) {
    GameSceneManager::AdvanceGameTime(0.5f);
    Frames(1);
  }
  // The game clock is shared state, so it is put back before the checks and later tests do not
  // start with a moved clock.
  GameSceneManager::ResetGameTime();
  EXPECT_EQ(icon->sprite()->name, "rank_rare_1");
  EXPECT_EQ(log.Count(platform::LogLevel::Warning), 0u);
}

TEST_F(ItemIconsTest, FrameDataWithNoPicturesGivenDoesNothing) {
  UIItemFrameData::FrameData record;
  record.frameBg = "frame_bg_rare";
  platform::Image* iconBg = engine->CreateNode("IconBg")->AddComponent<platform::Image>();
  // Only the icon background given: the four main parts are absent, so it is left alone.
  UIItemFrameData::Refresh(&record, nullptr, nullptr, nullptr, iconBg, nullptr);
  EXPECT_EQ(iconBg->sprite(), nullptr);
}

TEST_F(ItemIconsTest, TheAnchorTiltsAndScalesItemsButAGoodsRewardKeepsItsScale) {
  UIItemAnchor* anchor = Anchor();
  // With no other value given the default scale is 1, and this is the scale the sword gets below.
  EXPECT_EQ(anchor->DefalutScale(), 1.0f);
  struct Case {
    int32_t no;
    platform::Vector3 scale;
    float angle;
  };
  // Gold is a goods reward, so its node keeps the scale it had and stays upright. The sword is an
  // item, so its scale is set to the default and its picture is turned by -20 degrees.
  for (const Case& c : {Case{kSword, {1.0f, 1.0f, 1.0f}, -20.0f}, Case{kGold, {2.0f, 2.0f, 2.0f}, 0.0f}}) {
    // Starting each round from 2 separates the two outcomes: a 1 afterwards was written by
    // Refresh, and a 2 was left alone. Had the factor 5 been applied, neither value would fit.
    anchor->node()->SetLocalScale({2.0f, 2.0f, 2.0f});
    const Item::RewardItemData reward = ItemReward(c.no, 1);
    // The factor given is not used.
    anchor->Refresh(&reward, 5.0f);
    EXPECT_EQ(anchor->node()->localScale(), c.scale) << c.no;
    const float z = anchor->itemAnimator.Get()->node()->localEulerAngles().z;
    // An angle may be read back as 340 instead of -20. The remainder by 360 treats the two as
    // equal: 340 + 20 = 360, which leaves 0.
    EXPECT_NEAR(std::remainder(z - c.angle, 360.0f), 0.0f, 1e-3f) << c.no;
  }
}

TEST_F(ItemIconsTest, ARewardIconShowsCountNameRankIconAndMarks) {
  UIRewardIcon* icon = RewardIcon(true, true);
  ASSERT_NE(icon->uiFrame, nullptr);
  ASSERT_NE(icon->uiGrade, nullptr);
  // The texts are installed before the first Refresh, because the icon writes its name label
  // during that call. The sword's key ends in its item number.
  InstallTexts({{"gold", "Gold"}, {"item_name_30501", "Sword"}});

  const Item::RewardItemData gold = ItemReward(kGold, 12345);
  // The checks below rest on gold being a goods reward, so a change in the sample tables stops the
  // test here with a clear cause.
  ASSERT_EQ(gold.type(), RewardItemType::Goods);
  icon->Refresh(gold);
  EXPECT_EQ(icon->countLabel->text(), "12,345");
  EXPECT_EQ(icon->nameLabel->text(), "Gold");
  EXPECT_FALSE(icon->uiFrame->iconBg->node()->activeSelf());
  EXPECT_FALSE(icon->uiGrade->node()->activeSelf());
  ASSERT_NE(icon->Data(), nullptr);
  EXPECT_EQ(icon->Data()->no, kGold);

  Item::RewardItemData sword = ItemReward(kSword, 1);
  sword.rank = 3;
  // The same icon now shows an item, so the icon background and the grade that gold switched off
  // must come back on.
  icon->Refresh(sword);
  EXPECT_TRUE(icon->uiFrame->iconBg->node()->activeSelf());
  EXPECT_TRUE(icon->uiGrade->node()->activeSelf());
  EXPECT_EQ(ShownMarks(icon->uiGrade), 3);

  sword.rank = 0;
  icon->Refresh(sword);
  EXPECT_FALSE(icon->uiGrade->node()->activeSelf());
  // Hiding the grade node is not enough. The three marks from the previous rank have to be
  // switched off too, or they would reappear with the next rank.
  EXPECT_EQ(ShownMarks(icon->uiGrade), 0);

  std::vector<UIRewardIcon*> clicked;
  icon->SetOnClick([&](UIRewardIcon* which) { clicked.push_back(which); });
  icon->OnClick();
  EXPECT_EQ(clicked, std::vector<UIRewardIcon*>{icon});

  // Back in a pool it forgets the reward.
  icon->OnPush();
  EXPECT_EQ(icon->Data(), nullptr);
}

TEST_F(ItemIconsTest, AnIconWithoutOptionalPartsStillCounts) {
  InstallTexts({{"gold", "Gold"}});
  UIRewardIcon* icon = RewardIcon(false, false);
  icon->Refresh(ItemReward(kGold, 7), 1.0f);
  EXPECT_EQ(icon->countLabel->text(), "7");
  // There is neither a frame nor a grade to update, so this passes simply by returning without
  // touching a missing part.
  icon->RefreshGrade(ItemGrade::Rare, 3);
}

TEST_F(ItemIconsTest, AnItemIconLinksItsPartsAndShowsItemCountAndFrame) {
  platform::SceneNode* root = engine->CreateNode("UIItemIcon");
  root->SetActive(false);
  Anchor()->node()->SetParent(root, false);
  engine->CreateNode("TextCount", root)->AddComponent<platform::Label>();
  UIItemFrame* frame = Frame();
  frame->node()->SetParent(root, false);
  UIItemIcon* icon = root->AddComponent<UIItemIcon>();
  // The flag is set while the root is still inactive, so it is already in place when the icon
  // starts and links its count label.
  icon->useCountLabel = true;
  root->SetActive(true);
  ASSERT_NE(icon->itemAnchor, nullptr);
  ASSERT_NE(icon->countLabel, nullptr);
  EXPECT_EQ(icon->uiFrame, frame);

  const Item::ItemData potion(20001, 42, false);
  icon->Refresh(&potion);
  // The icon hands back the same address it was given, so the potion has to live as long as the
  // icon shows it.
  EXPECT_EQ(icon->Data(), &potion);
  EXPECT_EQ(icon->countLabel->text(), "42");
  // The expected picture is looked up by the potion's own grade, so the check does not depend on
  // which grade the sample table gives it.
  const UIItemFrameData::FrameData* record = manager->ItemFrameData()->Item(potion.Grade());
  ASSERT_NE(record, nullptr) << "the potion's grade has a frame";
  ASSERT_NE(frame->frameBg->sprite(), nullptr);
  EXPECT_EQ(frame->frameBg->sprite()->name, record->frameBg);
  // Passing null empties the icon: the data, the count text and the frame's background all go, so
  // a reused icon shows nothing of its last item.
  icon->Refresh(nullptr);
  EXPECT_EQ(icon->Data(), nullptr);
  EXPECT_EQ(icon->countLabel->text(), "");
  EXPECT_EQ(frame->frameBg->sprite(), nullptr);

  std::vector<UIItemIcon*> clicked;
  icon->SetOnClick([&](UIItemIcon* which) { clicked.push_back(which); });
  icon->OnClick();
  EXPECT_EQ(clicked, std::vector<UIItemIcon*>{icon});
}

// An icon whose parts have other names than the usual ones: linked by the template, they are found
// by its paths without a warning; left unlinked, the usual names are tried with a warning each.
TEST_F(ItemIconsTest, ATemplateLinksTheIconsPartsByPathWithoutAWarning) {
  // None of the linked parts has its usual name, so they can be found only through the paths given
  // in the UIItemIcon component.
  constexpr const char* kLinked = R"({"name": "Icon", "components": [{"type": "RectTransform"},
      {"type": "UIItemIcon", "useCountLabel": true, "itemAnchor": "Picture", "uiFrame": "Frame", "countLabel": "Amount"}],
    "children": [
      {"name": "Picture", "components": [{"type": "RectTransform"}, {"type": "UIItemAnchor"}], "children": [
        {"name": "icon", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "UISpriteAnimator", "image": ""}]}]},
      {"name": "Frame", "components": [{"type": "RectTransform"}, {"type": "UIItemFrame"}]},
      {"name": "Amount", "components": [{"type": "RectTransform"}, {"type": "Label"}]}]})";
  // The same kind of icon without paths and with the usual names. It has no frame child, so the
  // frame check below is skipped for it.
  constexpr const char* kUnlinked = R"({"name": "Icon", "components": [{"type": "RectTransform"},
      {"type": "UIItemIcon", "useCountLabel": true}],
    "children": [
      {"name": "itemAnchor", "components": [{"type": "RectTransform"}, {"type": "UIItemAnchor"}], "children": [
        {"name": "icon", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "UISpriteAnimator"}]}]},
      {"name": "TextCount", "components": [{"type": "RectTransform"}, {"type": "Label"}]}]})";
  struct Case {
    const char* json;
    const char* anchor;
    const char* count;
    size_t warnings;
  };
  for (const Case& c : {Case{kLinked, "Picture", "Amount", 0}, Case{kUnlinked, "itemAnchor", "TextCount", 3}}) {
    SCOPED_TRACE(c.anchor);
    const auto prefab = platform::ReadTemplate(platform::AssetJson::parse(c.json));
    // Each round has its own capture, so the warnings of one template are not added to the
    // other's.
    platform::LogCapture log;
    platform::SceneNode* root = engine->Instantiate(*prefab);
    Frames(1);
    auto* icon = root->GetComponent<UIItemIcon>();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->itemAnchor, root->Find(c.anchor)->GetComponent<UIItemAnchor>());
    EXPECT_EQ(icon->countLabel, root->Find(c.count)->GetComponent<platform::Label>());
    platform::SceneNode* picture = root->Find(std::string(c.anchor) + "/icon");
    EXPECT_EQ(picture->GetComponent<UI::UISpriteAnimator>()->image, picture->GetComponent<platform::Image>());
    // Only the linked template has a node called Frame.
    if (const platform::SceneNode* frame = root->Find("Frame")) {
      EXPECT_EQ(icon->uiFrame, frame->GetComponent<UIItemFrame>());
    }
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), c.warnings);
  }
}

TEST_F(ItemIconsTest, TheRewardListShowsTheVisibleRewardsOnPooledIcons) {
  // The template is owned by this local and the list gets a bare pointer to it, so it has to
  // outlive the list's need for new icons.
  auto itemTemplate = platform::SceneNode::CreateTemplate("UIRewardIcon");
  itemTemplate->AddComponent<platform::RectTransform>()->SetSizeDelta({100.0f, 100.0f});
  itemTemplate->CreateChild("TextCount")->AddComponent<platform::Label>();
  itemTemplate->AddComponent<UIRewardIcon>();

  platform::SceneNode* viewNode = engine->CreateNode("list");
  viewNode->SetActive(false);
  viewNode->AddComponent<platform::RectTransform>()->SetSizeDelta({322.0f, 222.0f});
  auto* content = engine->CreateNode("content", viewNode)->AddComponent<platform::RectTransform>();
  // Anchors and pivot are all at the top-left corner, so the content grows to the right and
  // downwards from there.
  content->SetAnchorMin({0.0f, 1.0f});
  content->SetAnchorMax({0.0f, 1.0f});
  content->SetPivot({0.0f, 1.0f});
  viewNode->AddComponent<platform::ScrollRect>()->SetContent(content);
  auto* list = viewNode->AddComponent<UI::RewardItemScroll>();
  // Both the scroll view and the prefab are in place before the node is switched on. A list that
  // starts without a scroll view, or without a way to make items, switches itself off.
  list->itemPrefab = itemTemplate.get();
  viewNode->SetActive(true);

  std::vector<Item::RewardItemData> rewards;
  // The counts run from 1000 to 7000 and each is different, so the text or data of an icon tells
  // which reward it shows.
  for (int64_t count = 1; count <= 7; ++count) rewards.push_back(ItemReward(kGold, count * 1000));
  list->Refresh(&rewards);
  // Three columns, two lines in view: the first six rewards.
  EXPECT_EQ(list->ActiveIndexes(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
  for (int32_t index : list->ActiveIndexes()) {
    UIRewardIcon* icon = list->ActiveItem(index);
    ASSERT_NE(icon, nullptr);
    // The expected text comes from the formatter itself, so the check is about the right reward on
    // the right icon and not about the style of the digits.
    EXPECT_EQ(icon->countLabel->text(), StringManager::Instance()->GetDigtStringWithComma(static_cast<int64_t>(index + 1) * 1000));
  }
  std::vector<UIRewardIcon*> clicked;
  list->onClick.AddListener([&](UIRewardIcon* icon) { clicked.push_back(icon); });
  list->ActiveItem(4)->OnClick();
  ASSERT_EQ(clicked.size(), 1u);
  // Index 4 is the fifth reward, with a count of 5 x 1000.
  EXPECT_EQ(clicked[0]->Data()->count, 5000);
}

TEST_F(ItemIconsTest, AFrameShowsItsPetsGradeAndNoPetAsNone) {
  UIItemFrame* frame = Frame();
  ZELRA::PetRuntimeData pet;
  pet.Refresh(2, {}, 0.1f, 0.1f);
  const ItemGrade grade = pet.Grade();
  // Without a real grade the frame would look the same with and without a pet, and the last check
  // would prove nothing.
  ASSERT_NE(grade, ItemGrade::None);
  const UIItemFrameData::FrameData* record = manager->ItemFrameData()->Item(grade);
  ASSERT_NE(record, nullptr);
  frame->Refresh(&pet);
  ASSERT_NE(frame->frameBg->sprite(), nullptr);
  EXPECT_EQ(frame->frameBg->sprite()->name, record->frameBg);
  // Refresh also takes a grade, and the cast makes it plain that the pet version is called with no
  // pet.
  frame->Refresh(static_cast<ZELRA::PetRuntimeData*>(nullptr));
  EXPECT_EQ(frame->frameBg->sprite(), nullptr);
}

TEST_F(ItemIconsTest, TheManagersSharedRewardIconsComeFromTheTemplateTheUIRootLinks) {
  // The game's UI root and the tests' copy of it link the same template.
  const auto gameRoot = platform::ReadTemplate(platform::AssetJson::parse(ui_test::kGameUIRoot));
  ASSERT_NE(gameRoot->GetComponent<UIManager>(), nullptr);
  EXPECT_EQ(gameRoot->GetComponent<UIManager>()->rewardIconPrefab, UIRewardIconPool::PREFAB_ADDRESS);

  UIRewardIconPool* pool = manager->RewardIconPool();
  ASSERT_NE(pool, nullptr);
  EXPECT_EQ(pool->PoolSize, UIRewardIconPool::POOL_SIZE);
  EXPECT_EQ(pool->Count(), 0) << "nothing made ahead";
  // Pointing the manager at the template and loading it must fill the pool that already exists.
  // The checks after the load confirm that the pool is the same object and now has its prefab.
  manager->rewardIconPrefab = UIRewardIconPool::PREFAB_ADDRESS;
  platform::RoutineHandle load = manager->StartRoutine(UIManager::LoadTemplate(manager->rewardIconPrefab));
  for (int i = 0; i < 60 && load.IsRunning(); ++i) Frames(1);
  ASSERT_EQ(manager->RewardIconPool(), pool);
  ASSERT_NE(pool->prefab, nullptr);

  // Eleven at once: the pool grows past its ten.
  std::vector<UIRewardIcon*> icons;
  for (int i = 0; i < 11; ++i) icons.push_back(pool->Pop(RootNode(ui_test::Root::Main)));
  for (UIRewardIcon* icon : icons) ASSERT_NE(icon, nullptr);
  UIRewardIcon* icon = icons.front();
  // The template has every part.
  EXPECT_NE(icon->itemAnchor, nullptr);
  EXPECT_NE(icon->uiFrame, nullptr);
  EXPECT_NE(icon->uiGrade, nullptr);
  ASSERT_NE(icon->countLabel, nullptr);
  icon->Refresh(ItemReward(kSword, 1234));
  EXPECT_EQ(icon->countLabel->text(), "1,234");
  EXPECT_TRUE(Shown(icon->uiFrame->iconBg));
  for (UIRewardIcon* each : icons) pool->Push(each);
  // All eleven are kept, so the size of ten does not limit how many icons the pool takes back.
  EXPECT_EQ(pool->Count(), 11);
  EXPECT_EQ(icon->Data(), nullptr) << "a returned icon forgets its reward";
}

}  // namespace
