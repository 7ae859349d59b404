// The draw list of a small scene: the world through the main camera, then the canvases in order.
#include "platform/render/draw_list.h"

#include <gtest/gtest.h>

#include "../engine_fixture.h"
#include "platform/animation/skeleton_data.h"
#include "platform/animation/skeleton_instance.h"
#include "platform/camera_rig.h"
#include "platform/physics/collider2d.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/sprite_renderer.h"

namespace {

using platform::Color;
using platform::DrawItem;
using platform::Rect;
using platform::SceneNode;
using platform::Vector2;

class DrawListTest : public platform_test::EngineTest {
 protected:
  // A rectangle of that size with its bottom-left corner at (x, y) of its parent.
  platform::RectTransform* Place(SceneNode* node, float x, float y, float w, float h) {
    auto* rect = node->AddComponent<platform::RectTransform>();
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({0.0f, 0.0f});
    rect->SetPivot({0.0f, 0.0f});
    rect->SetAnchoredPosition({x, y});
    rect->SetSizeDelta({w, h});
    return rect;
  }
  platform::Canvas* MakeCanvas(const char* name, int order) {
    SceneNode* node = engine->CreateNode(name);
    Place(node, 0.0f, 0.0f, 1280.0f, 720.0f);
    auto* canvas = node->AddComponent<platform::Canvas>();
    canvas->SetSortingOrder(order);
    return canvas;
  }
  platform::DrawList Build() {
    platform::DrawList list;
    list.Build(*engine, 1280, 720);
    return list;
  }
};

TEST_F(DrawListTest, DrawsTheWorldThroughTheMainCameraThenTheCanvasesInOrder) {
  // The camera at (100, 50) sees 720 world units high: one unit is one pixel.
  SceneNode* cameraNode = engine->CreateNode("camera");
  cameraNode->SetLocalPosition({100.0f, 50.0f, -10.0f});
  auto* camera = cameraNode->AddComponent<platform::Camera>();
  camera->isMain = true;
  camera->cullingMask = ~(1 << 5);
  cameraNode->AddComponent<platform::CameraBrain>()->orthographicSize = 360.0f;

  platform::Sprite hero;
  hero.name = "hero";
  hero.rectSize = {64.0f, 32.0f};
  hero.pixelsPerUnit = 1.0f;
  SceneNode* heroNode = engine->CreateNode("hero");
  heroNode->SetLocalPosition({150.0f, 80.0f, 0.0f});
  auto* heroRenderer = heroNode->AddComponent<platform::SpriteRenderer>();
  heroRenderer->SetSprite(&hero);
  heroRenderer->SetColor({1.0f, 0.5f, 0.5f, 1.0f});
  heroRenderer->sortingOrder = 2;
  // Drawn first for its lower order, though made later.
  SceneNode* groundNode = engine->CreateNode("ground");
  groundNode->AddComponent<platform::SpriteRenderer>()->SetSprite(&hero);
  // On layer 5, which the camera does not draw.
  SceneNode* hidden = engine->CreateNode("hidden");
  hidden->AddComponent<platform::CircleCollider2D>()->SetLayer(5);
  engine->CreateNode("hiddenSprite", hidden)->AddComponent<platform::SpriteRenderer>()->SetSprite(&hero);

  // Made first, drawn last: order 10 against 1.
  platform::Canvas* top = MakeCanvas("top", 10);
  SceneNode* banner = engine->CreateNode("banner", top->node());
  Place(banner, 10.0f, 20.0f, 100.0f, 50.0f);
  banner->AddComponent<platform::Image>()->SetColor({0.0f, 1.0f, 0.0f, 1.0f});

  platform::Canvas* bottom = MakeCanvas("bottom", 1);
  SceneNode* panel = engine->CreateNode("panel", bottom->node());
  Place(panel, 100.0f, 100.0f, 400.0f, 200.0f);
  panel->AddComponent<platform::Image>()->SetColor({0.2f, 0.2f, 0.2f, 1.0f});
  SceneNode* gone = engine->CreateNode("gone", panel);
  Place(gone, 0.0f, 0.0f, 10.0f, 10.0f);
  gone->AddComponent<platform::Image>();
  gone->SetActive(false);
  SceneNode* faded = engine->CreateNode("faded", panel);
  Place(faded, 20.0f, 30.0f, 200.0f, 40.0f);
  faded->AddComponent<platform::CanvasGroup>()->SetAlpha(0.5f);
  auto* label = faded->AddComponent<platform::Label>();
  label->SetText("Loading 42%");
  label->SetColor({1.0f, 1.0f, 1.0f, 0.8f});
  label->SetFontSize(24.0f);
  SceneNode* bar = engine->CreateNode("bar", faded);
  Place(bar, 0.0f, -10.0f, 200.0f, 8.0f);
  auto* fill = bar->AddComponent<platform::Image>();
  fill->SetType(platform::Image::Type::Filled);
  fill->SetFillAmount(0.25f);
  fill->SetColor({0.0f, 0.0f, 1.0f, 1.0f});
  SceneNode* off = engine->CreateNode("off", panel);
  Place(off, 0.0f, 0.0f, 10.0f, 10.0f);
  off->AddComponent<platform::Image>()->SetEnabled(false);
  Frames(1);

  const platform::DrawList list = Build();
  struct Expected {
    const SceneNode* node;
    DrawItem::Kind kind;
    Rect rect;
    Color color;
  };
  const std::vector<Expected> expected = {
      // (0, 0) is 100 left of and 50 below the camera: centre (540, 310), 64 x 32.
      {groundNode, DrawItem::Kind::Quad, {508.0f, 294.0f, 64.0f, 32.0f}, Color::white()},
      {heroNode, DrawItem::Kind::Quad, {658.0f, 374.0f, 64.0f, 32.0f}, {1.0f, 0.5f, 0.5f, 1.0f}},
      {panel, DrawItem::Kind::Quad, {100.0f, 100.0f, 400.0f, 200.0f}, {0.2f, 0.2f, 0.2f, 1.0f}},
      {faded, DrawItem::Kind::Text, {120.0f, 130.0f, 200.0f, 40.0f}, {1.0f, 1.0f, 1.0f, 0.4f}},
      // A quarter of the bar, from the left, at half opacity.
      {bar, DrawItem::Kind::Quad, {120.0f, 120.0f, 50.0f, 8.0f}, {0.0f, 0.0f, 1.0f, 0.5f}},
      {banner, DrawItem::Kind::Quad, {10.0f, 20.0f, 100.0f, 50.0f}, {0.0f, 1.0f, 0.0f, 1.0f}},
  };
  ASSERT_EQ(list.items().size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    const DrawItem& item = list.items()[i];
    EXPECT_EQ(item.node, expected[i].node) << (item.node != nullptr ? item.node->name() : "none");
    EXPECT_EQ(item.kind, expected[i].kind);
    EXPECT_EQ(item.rect, expected[i].rect);
    EXPECT_EQ(item.color, expected[i].color);
  }
  EXPECT_EQ(list.items()[3].text, "Loading 42%");
  EXPECT_EQ(list.items()[3].fontSize, 24.0f);
  EXPECT_EQ(list.items()[4].uv, (Rect{0.0f, 0.0f, 0.25f, 1.0f}));
  EXPECT_EQ(list.items()[1].pictureName, "hero");
  // Nothing was changed by drawing.
  EXPECT_TRUE(camera->enabled());
  EXPECT_EQ(label->color(), (Color{1.0f, 1.0f, 1.0f, 0.8f}));

  // A disabled main camera (sleep mode) draws no world; the UI stays.
  camera->SetEnabled(false);
  const platform::DrawList asleep = Build();
  ASSERT_EQ(asleep.items().size(), 4u);
  EXPECT_EQ(asleep.items()[0].node, panel);
}

// Skeleton attachments draw at the size and image their data gives, about their bone and turned
// with it; one without a size falls back to half the skeleton's bounds at its bone.
TEST_F(DrawListTest, SkeletonAttachmentsDrawAtTheirOwnSizeAboutTheirBone) {
  SceneNode* cameraNode = engine->CreateNode("camera");
  cameraNode->SetLocalPosition({100.0f, 50.0f, -10.0f});
  cameraNode->AddComponent<platform::Camera>()->isMain = true;
  cameraNode->AddComponent<platform::CameraBrain>()->orthographicSize = 360.0f;
  platform::SkeletonDataAsset asset;
  asset.ReadAssetText(R"({"name": "doll", "skeleton": {"bounds": {"x": -20, "y": 0, "width": 40, "height": 60},
    "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 10, "rotation": 90}],
    "slots": [{"name": "body", "bone": "root", "attachment": "body_red"}, {"name": "hand", "bone": "arm", "attachment": "fist"},
              {"name": "hat", "bone": "root", "attachment": "cap"}],
    "skins": [{"name": "default", "attachments": [
      {"slot": "body", "name": "body_red", "image": "body/red", "width": 20, "height": 30, "y": 15},
      {"slot": "hand", "name": "fist", "width": 8, "height": 6, "x": 4},
      {"slot": "hat", "name": "cap"}]}]}})");
  SceneNode* doll = engine->CreateNode("doll");
  doll->SetLocalPosition({100.0f, 50.0f, 0.0f});
  doll->SetLocalScale({2.0f, 2.0f, 1.0f});
  auto* instance = doll->AddComponent<platform::SkeletonInstance>();
  instance->skeletonDataAsset = &asset;
  instance->manualUpdate = true;
  instance->Initialize(false);
  ASSERT_TRUE(instance->valid());
  const platform::DrawList list = Build();
  std::vector<const DrawItem*> parts;
  for (const DrawItem& item : list.items())
    if (item.node == doll) parts.push_back(&item);
  ASSERT_EQ(parts.size(), 3u);
  // One unit a pixel, the doll twice its size, the screen's centre at (100, 50).
  EXPECT_EQ(parts[0]->pictureName, "body/red");
  EXPECT_EQ(parts[0]->rect, (Rect{620.0f, 360.0f, 40.0f, 60.0f}));
  EXPECT_EQ(parts[0]->rotation, 0.0f);
  // The arm's bone at (10, 0) turned a quarter: the fist's 4 along it lies 4 up.
  EXPECT_EQ(parts[1]->pictureName, "fist");
  EXPECT_NEAR(parts[1]->rect.x, 652.0f, 1e-3f);
  EXPECT_NEAR(parts[1]->rect.y, 362.0f, 1e-3f);
  EXPECT_NEAR(parts[1]->rect.width, 16.0f, 1e-3f);
  EXPECT_NEAR(parts[1]->rect.height, 12.0f, 1e-3f);
  EXPECT_NEAR(parts[1]->rotation, 90.0f, 1e-3f);
  EXPECT_EQ(parts[2]->pictureName, "cap");
  EXPECT_EQ(parts[2]->rect, (Rect{620.0f, 330.0f, 40.0f, 60.0f}));
}

// A posed skeleton: a keyed turn of a parent bone carries a child's attachment about it, a textured
// attachment carries its sheet's region, a slot's keyed alpha fades its picture, and a face turned
// about y mirrors the pictures and their turns.
TEST_F(DrawListTest, PosedSkeletonAttachmentsCarryTheirPicturePoseAndSlotColour) {
  SceneNode* cameraNode = engine->CreateNode("camera");
  cameraNode->SetLocalPosition({0.0f, 0.0f, -10.0f});
  cameraNode->AddComponent<platform::Camera>()->isMain = true;
  cameraNode->AddComponent<platform::CameraBrain>()->orthographicSize = 360.0f;
  platform::SkeletonDataAsset asset;
  asset.ReadAssetText(R"({"name": "puppet", "skeleton": {
    "bones": [{"name": "root"}, {"name": "shoulder", "parent": "root", "y": 20}, {"name": "arm", "parent": "shoulder", "x": 10}],
    "slots": [{"name": "body", "bone": "root", "attachment": "torso"}, {"name": "hand", "bone": "arm", "attachment": "fist"}],
    "skins": [{"name": "default", "attachments": [
      {"slot": "body", "name": "torso", "width": 20, "height": 30, "y": 15, "texture": "atlas/puppet.bmp", "position": [32, 8]},
      {"slot": "hand", "name": "fist", "width": 8, "height": 6, "x": 4}]}],
    "animations": [
      {"name": "raise", "duration": 1.0, "timelines": [{"type": "bone", "bone": "shoulder", "rotate": [[0, 0], [1, 90]]}]},
      {"name": "death", "duration": 0.8, "timelines": [{"type": "slot", "slot": "body", "color": [[0, 1, 1, 1, 1], [0.8, 1, 1, 1, 0]]}]}]}})");
  SceneNode* puppet = engine->CreateNode("puppet");
  auto* instance = puppet->AddComponent<platform::SkeletonInstance>();
  instance->skeletonDataAsset = &asset;
  instance->manualUpdate = true;
  instance->Initialize(false);
  ASSERT_TRUE(instance->valid());
  const auto parts = [&](const platform::DrawList& list) {
    std::vector<const DrawItem*> found;
    for (const DrawItem& item : list.items())
      if (item.node == puppet) found.push_back(&item);
    return found;
  };

  instance->state()->SetAnimation(0, "raise", false);
  instance->Update(1.0f);
  platform::DrawList list = Build();
  std::vector<const DrawItem*> items = parts(list);
  ASSERT_EQ(items.size(), 2u);
  // The torso is drawn from its region of the sheet, in the sheet's own colours.
  ASSERT_NE(items[0]->sprite, nullptr);
  EXPECT_EQ(items[0]->sprite->texture, "atlas/puppet.bmp");
  EXPECT_EQ(items[0]->sprite->textureOrigin, (Vector2{32.0f, 8.0f}));
  EXPECT_EQ(items[0]->sprite->rectSize, (Vector2{20.0f, 30.0f}));
  EXPECT_EQ(items[0]->rect, (Rect{630.0f, 360.0f, 20.0f, 30.0f}));
  EXPECT_FALSE(items[0]->flipX);
  // The fist has no picture; the shoulder at (0, 20) turned a quarter puts the arm 10 above it and
  // the fist's 4 along the arm 4 further up.
  EXPECT_EQ(items[1]->sprite, nullptr);
  EXPECT_NEAR(items[1]->rect.x + items[1]->rect.width / 2.0f, 640.0f, 1e-3f);
  EXPECT_NEAR(items[1]->rect.y + items[1]->rect.height / 2.0f, 360.0f + 34.0f, 1e-3f);
  EXPECT_NEAR(items[1]->rotation, 90.0f, 1e-3f);

  // Turned about y (facing the other way): mirrored, the fist's turn mirrored with it.
  puppet->SetLocalRotation(platform::Quaternion::Euler(0.0f, 180.0f, 0.0f));
  list = Build();
  items = parts(list);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_TRUE(items[0]->flipX);
  EXPECT_NEAR(items[0]->rotation, 0.0f, 1e-3f);
  EXPECT_TRUE(items[1]->flipX);
  EXPECT_NEAR(items[1]->rotation, -90.0f, 1e-3f);
  EXPECT_NEAR(items[1]->rect.x + items[1]->rect.width / 2.0f, 640.0f, 1e-3f);
  EXPECT_NEAR(items[1]->rect.y + items[1]->rect.height / 2.0f, 394.0f, 1e-3f);

  // At the end of the death clip the body's slot is clear; the hand's stays as the skeleton's colour.
  instance->SetColor(Color{1.0f, 0.5f, 0.5f, 1.0f});
  instance->state()->SetAnimation(0, "death", false);
  instance->Update(0.4f);
  list = Build();
  items = parts(list);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_NEAR(items[0]->color.a, 0.5f, 1e-5f);
  EXPECT_NEAR(items[0]->color.g, 0.5f, 1e-5f);
  instance->Update(0.6f);
  list = Build();
  items = parts(list);
  EXPECT_EQ(items[0]->color.a, 0.0f);
  EXPECT_EQ(items[1]->color, (Color{1.0f, 0.5f, 0.5f, 1.0f}));
  // The raise no longer plays: the shoulder is back at its setup turn.
  EXPECT_NEAR(items[1]->rotation, 0.0f, 1e-3f);
}

// A sprite under a node turned half about y (a character facing right) is mirrored, its turn with
// it, at its full size; a negative x scale under that turn mirrors it back.
TEST_F(DrawListTest, SpritesUnderANodeTurnedAboutYAreMirroredWithTheirTurn) {
  SceneNode* cameraNode = engine->CreateNode("camera");
  cameraNode->SetLocalPosition({0.0f, 0.0f, -10.0f});
  cameraNode->AddComponent<platform::Camera>()->isMain = true;
  cameraNode->AddComponent<platform::CameraBrain>()->orthographicSize = 360.0f;
  platform::Sprite sword;
  sword.name = "sword";
  sword.rectSize = {40.0f, 20.0f};
  sword.pixelsPerUnit = 1.0f;
  SceneNode* model = engine->CreateNode("model");
  SceneNode* hand = engine->CreateNode("hand", model);
  hand->SetLocalPosition({10.0f, 30.0f, 0.0f});
  hand->SetLocalRotation(platform::Quaternion::Euler(0.0f, 0.0f, 30.0f));
  hand->SetLocalScale({2.0f, 2.0f, 1.0f});
  hand->AddComponent<platform::SpriteRenderer>()->SetSprite(&sword);
  const auto drawn = [&]() {
    const platform::DrawList list = Build();
    for (const DrawItem& item : list.items())
      if (item.node == hand) return item;
    ADD_FAILURE() << "the sword is not drawn";
    return DrawItem{};
  };

  DrawItem item = drawn();
  EXPECT_FALSE(item.flipX);
  EXPECT_NEAR(item.rotation, 30.0f, 1e-3f);
  EXPECT_NEAR(item.rect.x + item.rect.width / 2.0f, 650.0f, 1e-3f);
  EXPECT_NEAR(item.rect.width, 80.0f, 1e-3f);

  model->SetLocalRotation(platform::Quaternion::Euler(0.0f, 180.0f, 0.0f));
  item = drawn();
  EXPECT_TRUE(item.flipX);
  EXPECT_NEAR(item.rotation, -30.0f, 1e-3f);
  EXPECT_NEAR(item.rect.x + item.rect.width / 2.0f, 630.0f, 1e-3f) << "the hand's x mirrored about the model";
  EXPECT_NEAR(item.rect.y + item.rect.height / 2.0f, 390.0f, 1e-3f);
  EXPECT_NEAR(item.rect.width, 80.0f, 1e-3f);
  EXPECT_NEAR(item.rect.height, 40.0f, 1e-3f);

  hand->SetLocalScale({-2.0f, 2.0f, 1.0f});
  item = drawn();
  EXPECT_FALSE(item.flipX);
  EXPECT_NEAR(item.rect.width, 80.0f, 1e-3f);
}

TEST_F(DrawListTest, NestedCanvasesThatOverrideTheOrderDrawInTheirOwnTurn) {
  platform::Canvas* root = MakeCanvas("root", 5);
  SceneNode* first = engine->CreateNode("first", root->node());
  Place(first, 0.0f, 0.0f, 10.0f, 10.0f);
  first->AddComponent<platform::Image>();
  SceneNode* popup = engine->CreateNode("popup", root->node());
  Place(popup, 0.0f, 0.0f, 10.0f, 10.0f);
  auto* popupCanvas = popup->AddComponent<platform::Canvas>();
  popupCanvas->SetOverrideSorting(true);
  popupCanvas->SetSortingOrder(20);
  popup->AddComponent<platform::Image>();
  SceneNode* inline_ = engine->CreateNode("inline", root->node());
  Place(inline_, 0.0f, 0.0f, 10.0f, 10.0f);
  inline_->AddComponent<platform::Canvas>();
  inline_->AddComponent<platform::Image>();
  SceneNode* last = engine->CreateNode("last", root->node());
  Place(last, 0.0f, 0.0f, 10.0f, 10.0f);
  last->AddComponent<platform::Image>();
  platform::Canvas* middle = MakeCanvas("middle", 10);
  middle->node()->AddComponent<platform::Image>();
  Frames(1);

  const platform::DrawList list = Build();
  std::vector<std::string> names;
  for (const DrawItem& item : list.items()) names.push_back(item.node->name());
  EXPECT_EQ(names, (std::vector<std::string>{"first", "inline", "last", "middle", "popup"}));
  // A rectangle under another is placed from its parent's.
  EXPECT_EQ(platform::DrawList::ScreenRect(*first->GetComponent<platform::RectTransform>()), (Rect{0.0f, 0.0f, 10.0f, 10.0f}));
}

// A RectMask cuts what lies below it to its rectangle, nested masks to their overlap, also across a
// nested canvas of its own order; the mask's own picture, its siblings and a disabled mask cut nothing.
TEST_F(DrawListTest, ItemsBelowARectMaskAreCutToItsRectangle) {
  platform::Canvas* root = MakeCanvas("root", 0);
  SceneNode* viewport = engine->CreateNode("viewport", root->node());
  Place(viewport, 100.0f, 100.0f, 300.0f, 200.0f);
  viewport->AddComponent<platform::Image>();
  viewport->AddComponent<platform::RectMask>();
  SceneNode* row = engine->CreateNode("row", viewport);
  Place(row, 0.0f, -50.0f, 300.0f, 100.0f);
  row->AddComponent<platform::Image>();
  SceneNode* inner = engine->CreateNode("inner", viewport);
  Place(inner, 250.0f, 150.0f, 100.0f, 100.0f);
  inner->AddComponent<platform::RectMask>();
  SceneNode* deep = engine->CreateNode("deep", inner);
  Place(deep, 0.0f, 0.0f, 20.0f, 20.0f);
  deep->AddComponent<platform::Label>()->SetText("x");
  SceneNode* popup = engine->CreateNode("popup", inner);
  Place(popup, 0.0f, 0.0f, 10.0f, 10.0f);
  auto* popupCanvas = popup->AddComponent<platform::Canvas>();
  popupCanvas->SetOverrideSorting(true);
  popupCanvas->SetSortingOrder(20);
  popup->AddComponent<platform::Image>();
  SceneNode* bar = engine->CreateNode("bar", root->node());
  Place(bar, 0.0f, 0.0f, 1280.0f, 120.0f);
  bar->AddComponent<platform::Image>();
  SceneNode* off = engine->CreateNode("off", root->node());
  Place(off, 0.0f, 0.0f, 50.0f, 50.0f);
  off->AddComponent<platform::RectMask>()->SetEnabled(false);
  SceneNode* offChild = engine->CreateNode("offChild", off);
  Place(offChild, 0.0f, 0.0f, 500.0f, 500.0f);
  offChild->AddComponent<platform::Image>();
  Frames(1);

  const platform::DrawList list = Build();
  const Rect outer{100.0f, 100.0f, 300.0f, 200.0f};
  const Rect both{350.0f, 250.0f, 50.0f, 50.0f};
  struct Expected {
    const SceneNode* node;
    bool clipped;
    Rect clip;
  };
  const std::vector<Expected> expected = {{viewport, false, {}}, {row, true, outer}, {deep, true, both},
                                          {bar, false, {}},      {offChild, false, {}}, {popup, true, both}};
  ASSERT_EQ(list.items().size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    const DrawItem& item = list.items()[i];
    SCOPED_TRACE(item.node->name());
    EXPECT_EQ(item.node, expected[i].node);
    EXPECT_EQ(item.clipped, expected[i].clipped);
    if (expected[i].clipped) {
      EXPECT_EQ(item.clip, expected[i].clip);
    }
  }
  // The row keeps its whole rectangle: the back end cuts it.
  EXPECT_EQ(list.items()[1].rect, (Rect{100.0f, 50.0f, 300.0f, 100.0f}));

  // Masks that do not meet leave nothing visible below them.
  inner->GetComponent<platform::RectTransform>()->SetAnchoredPosition({400.0f, 0.0f});
  const platform::DrawList apart = Build();
  const DrawItem* cut = apart.FindByNode(deep);
  ASSERT_NE(cut, nullptr);
  EXPECT_TRUE(cut->clipped);
  EXPECT_EQ(cut->clip.width * cut->clip.height, 0.0f);
}

}  // namespace

namespace {

// A list built again over a changed scene is the list a fresh build gives: nothing of the frame
// before stays in the slots it reuses.
TEST_F(DrawListTest, AListBuiltAgainIsTheListOfTheSceneAsItIsNow) {
  SceneNode* cameraNode = engine->CreateNode("camera");
  cameraNode->AddComponent<platform::Camera>()->isMain = true;
  cameraNode->AddComponent<platform::CameraBrain>()->orthographicSize = 360.0f;
  platform::Sprite longName;
  longName.name = "a sprite name longer than a short string";
  longName.rectSize = {10.0f, 10.0f};
  longName.pixelsPerUnit = 1.0f;
  platform::Sprite shortName = longName;
  shortName.name = "b";
  std::vector<SceneNode*> walkers;
  for (int i = 0; i < 3; ++i) {
    walkers.push_back(engine->CreateNode("walker"));
    walkers.back()->SetLocalPosition({static_cast<float>(i * 20), 0.0f, 0.0f});
    walkers.back()->AddComponent<platform::SpriteRenderer>()->SetSprite(&longName);
  }
  platform::Canvas* canvas = MakeCanvas("hud", 0);
  SceneNode* text = engine->CreateNode("text", canvas->node());
  Place(text, 5.0f, 5.0f, 300.0f, 30.0f);
  auto* label = text->AddComponent<platform::Label>();
  label->SetText("A label text well past the short string buffer");
  SceneNode* gauge = engine->CreateNode("gauge", canvas->node());
  Place(gauge, 5.0f, 50.0f, 100.0f, 10.0f);
  auto* fill = gauge->AddComponent<platform::Image>();
  fill->SetType(platform::Image::Type::Filled);
  fill->SetFillAmount(0.5f);
  Frames(1);
  platform::DrawList list;
  list.Build(*engine, 1280, 720);
  ASSERT_EQ(list.items().size(), 5u);

  walkers[0]->SetActive(false);
  walkers[2]->GetComponent<platform::SpriteRenderer>()->SetSprite(&shortName);
  label->SetText("short");
  fill->SetType(platform::Image::Type::Simple);
  Frames(1);
  list.Build(*engine, 1280, 720);
  const platform::DrawList fresh = Build();
  ASSERT_EQ(list.items().size(), fresh.items().size());
  ASSERT_EQ(list.items().size(), 4u);
  for (size_t i = 0; i < fresh.items().size(); ++i) {
    const DrawItem& a = list.items()[i];
    const DrawItem& b = fresh.items()[i];
    EXPECT_EQ(a.node, b.node) << i;
    EXPECT_EQ(a.kind, b.kind) << i;
    EXPECT_EQ(a.rect, b.rect) << i;
    EXPECT_EQ(a.color, b.color) << i;
    EXPECT_EQ(a.sprite, b.sprite) << i;
    EXPECT_EQ(a.pictureName, b.pictureName) << i;
    EXPECT_EQ(a.text, b.text) << i;
    EXPECT_EQ(a.uv, b.uv) << i;
    EXPECT_EQ(a.fillAmount, b.fillAmount) << i;
  }
  EXPECT_EQ(list.items()[1].pictureName, "b");
  EXPECT_EQ(list.items()[2].text, "short");
  EXPECT_EQ(list.items()[3].uv, (Rect{0.0f, 0.0f, 1.0f, 1.0f}));
}

}  // namespace
