/*
 * Checks how a JSON description of a node tree becomes a template, and how live copies are made
 * from it. The fixture registers the component types by name, then each test parses JSON and
 * passes it to ReadTemplate. The first two tests also instantiate the result under an engine node,
 * and look at what copies share with their template and when their images get sprites. The last
 * covers only reading that fails. Component types have to be registered before any read, as an
 * unknown type name is an error.
 */
#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/component_types.h"
#include "platform/engine_fixture.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/sprite_atlas.h"
#include "platform/template_asset.h"
#include "platform/ui/ui_component_types.h"

namespace {

using platform::AssetFormatError;
using platform::AssetJson;
using platform::SceneNode;

// A component with its own properties, as a window class is.
class Spinner : public platform::Component {
 public:
  float speed = 0.0f;
  platform::AnimationCurve curve;
};

// Registers in the constructor so the types are known before a test body runs. The test framework
// builds a new fixture for each test, so the same names are registered repeatedly in one process
// and that has to stay harmless.
class TemplateAssetTest : public platform_test::EngineTest {
 protected:
  TemplateAssetTest() {
    platform::RegisterUIComponentTypes();
    // The string is what "type" in the JSON must match, and it appears in errors along with the
    // property key, as in "W: Spinner.speed".
    platform::ComponentTypes::Register<Spinner>("Spinner", [](Spinner& s, const AssetJson& p) {
      platform::ReadProperty(p, "speed", s.speed);
      platform::ReadProperty(p, "curve", s.curve);
    });
  }
};

// Short forms are mixed in on purpose for the checks below: a position of two numbers, a colour of
// three, and an inactive node whose children must still be found by path.
constexpr const char* kWindow = R"({
  "name": "Window",
  "components": [
    {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
    {"type": "Spinner", "speed": 2.5, "curve": [[0, 0], [1, 2]]}
  ],
  "children": [
    {"name": "Background", "components": [{"type": "Image", "color": [0, 0, 0, 0.5], "imageType": "Filled", "fillAmount": 0.5}]},
    {"name": "Panel", "active": false, "position": [10, 20], "scale": [2, 2, 1],
     "children": [
       {"name": "Title", "components": [{"type": "Label", "text": "Hello", "fontSize": 24, "color": [1, 0, 0], "alignment": "MiddleRight"}]},
       {"name": "Ok", "components": [{"type": "Button", "interactable": false, "enabled": false}]},
       {"name": "Bar", "components": [{"type": "Slider", "minValue": 0, "maxValue": 10, "value": 4, "wholeNumbers": true}]}
     ]}
  ]
})";

TEST_F(TemplateAssetTest, ReadsATreeAndInstantiatesDeepCopies) {
  std::unique_ptr<SceneNode> tmpl = platform::ReadTemplate(AssetJson::parse(kWindow));
  ASSERT_NE(tmpl, nullptr);
  EXPECT_TRUE(tmpl->IsTemplate());
  EXPECT_FLOAT_EQ(tmpl->GetComponent<Spinner>()->speed, 2.5f);
  // The keys are (0, 0) and (1, 2), so halfway along the curve gives 1.
  EXPECT_FLOAT_EQ(tmpl->GetComponent<Spinner>()->curve.Evaluate(0.5f), 1.0f);
  EXPECT_EQ(tmpl->GetComponent<platform::RectTransform>()->anchorMax(), platform::Vector2(1, 1));
  EXPECT_EQ(tmpl->Find("Background")->GetComponent<platform::Image>()->color(), platform::Color(0, 0, 0, 0.5f));
  const SceneNode* panel = tmpl->Find("Panel");
  EXPECT_FALSE(panel->activeSelf());
  // The JSON gives only x and y, so z has to come out as 0.
  EXPECT_EQ(panel->localPosition(), platform::Vector3(10, 20, 0));
  EXPECT_EQ(panel->localScale(), platform::Vector3(2, 2, 1));
  const platform::Label* title = tmpl->Find("Panel/Title")->GetComponent<platform::Label>();
  EXPECT_EQ(title->text(), "Hello");
  EXPECT_FLOAT_EQ(title->fontSize(), 24.0f);
  // Three numbers leave alpha at 1, while the Background colour above sets its own as a fourth.
  EXPECT_EQ(title->color(), platform::Color(1, 0, 0, 1));
  EXPECT_EQ(title->alignment(), platform::TextAnchor::MiddleRight);
  const platform::Button* ok = tmpl->Find("Panel/Ok")->GetComponent<platform::Button>();
  EXPECT_FALSE(ok->interactable());
  EXPECT_FALSE(ok->enabled());
  // 4 is whole and lies between 0 and 10, so neither the limits nor wholeNumbers alter it.
  EXPECT_FLOAT_EQ(tmpl->Find("Panel/Bar")->GetComponent<platform::Slider>()->value(), 4.0f);

  SceneNode* parent = engine->CreateNode("parent");
  // Two copies are made so that a change to one can be checked against both its sibling and the
  // template.
  SceneNode* a = platform::Instantiate(*tmpl, parent);
  SceneNode* b = platform::Instantiate(*tmpl, parent);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(a->parent(), parent);
  EXPECT_FALSE(a->IsTemplate());
  // One plain field and one property behind a setter are changed, one on the root and one two
  // levels down, so a copy that shared components at either depth would fail the checks below.
  a->GetComponent<Spinner>()->speed = 9.0f;
  a->Find("Panel/Title")->GetComponent<platform::Label>()->SetText("Changed");
  EXPECT_FLOAT_EQ(b->GetComponent<Spinner>()->speed, 2.5f);
  EXPECT_EQ(b->Find("Panel/Title")->GetComponent<platform::Label>()->text(), "Hello");
  EXPECT_EQ(title->text(), "Hello");
}

// A template's image names its sprite; the sprite is bound from its atlas when the image wakes,
// at once or when the atlas comes, and not at all into an image destroyed meanwhile or one given a
// sprite by code first.
TEST_F(TemplateAssetTest, AnImageNamesItsSpriteWhichIsBoundFromItsAtlasWhenItComes) {
  // Keeps the bind callbacks instead of answering them, which lets the test choose when an atlas
  // arrives.
  std::vector<std::pair<std::string, platform::SpriteAtlasManager::Bind>> requests;
  // The listener holds a reference to requests, so it is removed at the end of the test, before
  // that vector goes away.
  const int listener = platform::SpriteAtlasManager::atlasRequested().Add(
      [&](const std::string& name, const platform::SpriteAtlasManager::Bind& bind) { requests.emplace_back(name, bind); });
  // Panel gives no atlas and its request is expected to ask for "ui_common"; Mark names
  // "ui_battle" itself.
  std::unique_ptr<SceneNode> tmpl = platform::ReadTemplate(AssetJson::parse(R"({"name": "Frame", "children": [
    {"name": "Panel", "components": [{"type": "Image", "imageType": "Sliced", "sprite": "ui_panel", "pixelsPerUnitMultiplier": 2}]},
    {"name": "Mark", "components": [{"type": "Image", "sprite": "mark", "atlas": "ui_battle"}]}]})"));
  ASSERT_NE(tmpl, nullptr);
  const platform::Image* templateImage = tmpl->Find("Panel")->GetComponent<platform::Image>();
  EXPECT_EQ(templateImage->type(), platform::Image::Type::Sliced);
  EXPECT_FLOAT_EQ(templateImage->pixelsPerUnitMultiplier(), 2.0f);
  // A template never wakes: it asks for nothing.
  EXPECT_TRUE(requests.empty());

  // Images are expected to end up pointing at the sprites held inside these atlases, not at the
  // local panel and mark they were added from.
  platform::SpriteAtlas common, battle;
  common.SetAtlasName("ui_common");
  platform::Sprite panel;
  panel.name = "ui_panel";
  common.AddSprite(panel);
  battle.SetAtlasName("ui_battle");
  platform::Sprite mark;
  mark.name = "mark";
  battle.AddSprite(mark);

  SceneNode* parent = engine->CreateNode("parent");
  SceneNode* kept = platform::Instantiate(*tmpl, parent);
  SceneNode* coded = platform::Instantiate(*tmpl, parent);
  SceneNode* gone = platform::Instantiate(*tmpl, parent);
  // Three copies with two images each make six requests: images asking for the same atlas are not
  // merged into one. They come in tree order, Panel before Mark.
  ASSERT_EQ(requests.size(), 6u);
  EXPECT_EQ(requests[0].first, "ui_common");
  EXPECT_EQ(requests[1].first, "ui_battle");
  // Both changes fall between the requests and the binds. Done before Instantiate or after the
  // loop, they would not exercise a late bind. Only the address of own matters, so it stays empty.
  platform::Sprite own;
  coded->Find("Panel")->GetComponent<platform::Image>()->SetSprite(&own);
  engine->DestroyImmediate(gone);
  // Answers all six, including the two whose images went with the destroyed node; those callbacks
  // must do nothing rather than touch a dead image.
  for (auto& [name, bind] : requests) bind(name == "ui_common" ? &common : &battle);
  EXPECT_EQ(kept->Find("Panel")->GetComponent<platform::Image>()->sprite(), common.GetSprite("ui_panel"));
  EXPECT_EQ(kept->Find("Mark")->GetComponent<platform::Image>()->sprite(), battle.GetSprite("mark"));
  EXPECT_EQ(coded->Find("Panel")->GetComponent<platform::Image>()->sprite(), &own);
  platform::SpriteAtlasManager::atlasRequested().Remove(listener);
}

// An error starts with the node names from the root joined by slashes, then the component and
// member: a bad pivot on root W gives "W: RectTransform.pivot", and a bad position on its child A
// gives "W/A: position". A node without a name has no path of its own to show, so that case looks
// only for the missing key.
TEST_F(TemplateAssetTest, ErrorsNameTheNodeAndTheMember) {
  struct Case {
    const char* json;
    const char* where;
  };
  const Case cases[] = {
      {R"({"components": []})", "\"name\""},
      {R"({"name": "W", "children": [{"name": "A", "components": [{"type": "Nope"}]}]})", "W/A: unknown component type \"Nope\""},
      {R"({"name": "W", "components": [{"type": "Spinner", "speed": "fast"}]})", "W: Spinner.speed"},
      {R"({"name": "W", "components": [{"type": "RectTransform", "pivot": [1]}]})", "W: RectTransform.pivot"},
      {R"({"name": "W", "children": [{"name": "A", "position": "here"}]})", "W/A: position"},
      {R"({"name": "W", "components": [{"speed": 1}]})", "needs a \"type\""},
      {R"({"name": "W", "components": [{"type": "Label", "alignment": "Centre"}]})", "alignment: unknown alignment \"Centre\""},
  };
  for (const Case& c : cases) {
    try {
      // The result is dropped because each case must throw. If one does not, the failure is
      // recorded with its JSON and the loop goes on to the rest.
      platform::ReadTemplate(AssetJson::parse(c.json));
      ADD_FAILURE() << c.json;
    } catch (const AssetFormatError& e) {
      EXPECT_NE(std::string(e.what()).find(c.where), std::string::npos) << e.what();
    }
  }
}

}  // namespace
