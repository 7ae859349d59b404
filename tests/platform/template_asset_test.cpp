#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/component_types.h"
#include "platform/engine_fixture.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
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

class TemplateAssetTest : public platform_test::EngineTest {
 protected:
  TemplateAssetTest() {
    platform::RegisterUIComponentTypes();
    platform::ComponentTypes::Register<Spinner>("Spinner", [](Spinner& s, const AssetJson& p) {
      platform::ReadProperty(p, "speed", s.speed);
      platform::ReadProperty(p, "curve", s.curve);
    });
  }
};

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
  EXPECT_FLOAT_EQ(tmpl->GetComponent<Spinner>()->curve.Evaluate(0.5f), 1.0f);
  EXPECT_EQ(tmpl->GetComponent<platform::RectTransform>()->anchorMax(), platform::Vector2(1, 1));
  EXPECT_EQ(tmpl->Find("Background")->GetComponent<platform::Image>()->color(), platform::Color(0, 0, 0, 0.5f));
  const SceneNode* panel = tmpl->Find("Panel");
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(panel->localPosition(), platform::Vector3(10, 20, 0));
  EXPECT_EQ(panel->localScale(), platform::Vector3(2, 2, 1));
  const platform::Label* title = tmpl->Find("Panel/Title")->GetComponent<platform::Label>();
  EXPECT_EQ(title->text(), "Hello");
  EXPECT_FLOAT_EQ(title->fontSize(), 24.0f);
  EXPECT_EQ(title->color(), platform::Color(1, 0, 0, 1));
  EXPECT_EQ(title->alignment(), platform::TextAnchor::MiddleRight);
  const platform::Button* ok = tmpl->Find("Panel/Ok")->GetComponent<platform::Button>();
  EXPECT_FALSE(ok->interactable());
  EXPECT_FALSE(ok->enabled());
  EXPECT_FLOAT_EQ(tmpl->Find("Panel/Bar")->GetComponent<platform::Slider>()->value(), 4.0f);

  SceneNode* parent = engine->CreateNode("parent");
  SceneNode* a = platform::Instantiate(*tmpl, parent);
  SceneNode* b = platform::Instantiate(*tmpl, parent);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(a->parent(), parent);
  EXPECT_FALSE(a->IsTemplate());
  a->GetComponent<Spinner>()->speed = 9.0f;
  a->Find("Panel/Title")->GetComponent<platform::Label>()->SetText("Changed");
  EXPECT_FLOAT_EQ(b->GetComponent<Spinner>()->speed, 2.5f);
  EXPECT_EQ(b->Find("Panel/Title")->GetComponent<platform::Label>()->text(), "Hello");
  EXPECT_EQ(title->text(), "Hello");
}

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
      platform::ReadTemplate(AssetJson::parse(c.json));
      ADD_FAILURE() << c.json;
    } catch (const AssetFormatError& e) {
      EXPECT_NE(std::string(e.what()).find(c.where), std::string::npos) << e.what();
    }
  }
}

}  // namespace
