/*
 * Checks LocalizedString, which looks its key up in the selected locale's table and passes the
 * text to listeners, here mostly ones that set a Label. The fixture puts its own
 * LocalizationSettings in place as the shared instance and restores the former one at the end.
 * Tables load with a frame, so text appears after Frames. The last two tests turn to the label
 * itself: how it measures rich text, and how a ContentSizeFitter applies that measure.
 */
#include "platform/ui/localized_string.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/label.h"
#include "platform/localization.h"

namespace {

using platform::Label;
using platform::LocalizationSettings;
using platform::LocalizedString;

class LocalizedStringTest : public platform_test::EngineTest {
 protected:
  LocalizedStringTest() {
    auto source = std::make_unique<platform::MemoryStringTableSource>();
    platform::StringTable ko("Texts", "ko");
    ko.AddEntry("hello", "안녕");
    platform::StringTable en("Texts", "en");
    en.AddEntry("hello", "Hello");
    source->Add(ko);
    source->Add(en);
    auto settings = std::make_unique<LocalizationSettings>(
        std::vector<platform::Locale>{{"ko", "Korean"}, {"en", "English"}}, std::move(source));
    previous = LocalizationSettings::SetInstance(std::move(settings));
    // No startup code is given, so the first locale, Korean, is selected. Its tables have not been
    // named for preloading and load when a string asks for them.
    LocalizationSettings::Instance().InitializationOperation();
  }
  ~LocalizedStringTest() override {
    // The engine goes first, so that its components are destroyed while the settings they worked
    // with are still the instance.
    engine.reset();
    LocalizationSettings::SetInstance(std::move(previous));
  }

  // A label whose text follows its localised string.
  std::pair<Label*, LocalizedString*> MakeLabel(const std::string& key) {
    platform::SceneNode* node = engine->CreateNode("label");
    Label* label = node->AddComponent<Label>();
    auto* text = node->AddComponent<LocalizedString>("Texts", key);
    text->AddUpdateStringListener([label](const std::string& s) { label->SetText(s); });
    // Asks for the text now that a listener is there to receive it. If the table is not loaded
    // yet, the text follows in a later frame.
    text->RefreshString();
    return {label, text};
  }

  void Select(const char* code) {
    auto& settings = LocalizationSettings::Instance();
    settings.SetSelectedLocale(settings.GetLocale(code));
  }

  // Holds the instance that was in place before the test, so that the destructor can put it back.
  std::unique_ptr<LocalizationSettings> previous;
};

TEST_F(LocalizedStringTest, TheTextFollowsOnceTheTableHasLoaded) {
  auto [label, text] = MakeLabel("hello");
  EXPECT_EQ(label->text(), "");
  Frames(1);
  EXPECT_EQ(label->text(), "안녕");
}

TEST_F(LocalizedStringTest, ALocaleChangeRedrawsEnabledStringsOnly) {
  auto [label, text] = MakeLabel("hello");
  auto [quiet, quietText] = MakeLabel("hello");
  Frames(1);
  quietText->SetEnabled(false);
  Select("en");
  Frames(1);
  EXPECT_EQ(label->text(), "Hello");
  EXPECT_EQ(quiet->text(), "안녕");
  quietText->SetEnabled(true);
  // Enabling the string refreshes it at once. No frame is needed, since the other label's string
  // has already had the English table loaded.
  EXPECT_EQ(quiet->text(), "Hello");
}

TEST_F(LocalizedStringTest, AMissingEntryResolvesToItsKeyAndAnEmptyReferenceToNothing) {
  auto [label, text] = MakeLabel("absent");
  Frames(1);
  EXPECT_EQ(label->text(), "absent");
  int calls = 0;
  text->AddUpdateStringListener([&](const std::string&) { ++calls; });
  text->SetReference("Texts", "");
  text->RefreshString();
  EXPECT_EQ(calls, 0);
}

TEST_F(LocalizedStringTest, ADestroyedStringIsNotCalledBackByAPendingLoad) {
  auto [label, text] = MakeLabel("hello");
  int calls = 0;
  text->AddUpdateStringListener([&calls](const std::string&) { ++calls; });
  // The load asked for in MakeLabel is still pending here. The two frames let it finish with its
  // string already gone.
  engine->DestroyImmediate(text->node());
  Frames(2);
  EXPECT_EQ(calls, 0);
}

TEST_F(LocalizedStringTest, AnEnabledFitterSizesItsLabelEveryFrameAndADisabledOneKeepsItsSize) {
  platform::SceneNode* node = engine->CreateNode("fitted");
  Label* label = node->AddComponent<Label>();
  label->SetFontSize(20.0f);
  auto* fitter = node->AddComponent<platform::ContentSizeFitter>();
  fitter->SetHorizontalFit(platform::ContentSizeFitter::FitMode::PreferredSize);
  fitter->SetSize({7.0f, 9.0f});
  label->SetText("<color=#ff0000>abcd</color>\nab");
  Frames(1);
  // At font size 20 a character is 10 wide. The tags do not count and the longest line decides:
  // "abcd" gives 4 * 10 = 40.
  EXPECT_EQ(fitter->size(), (platform::Vector2{40.0f, 9.0f}));  // 4 characters wide; no vertical fit

  fitter->SetVerticalFit(platform::ContentSizeFitter::FitMode::MinSize);
  fitter->SetLayoutVertical();
  // The label's least height is 0. Calling the layout method directly applies it without a frame.
  EXPECT_EQ(fitter->size().y, 0.0f);

  fitter->SetEnabled(false);
  label->SetText("abcdefgh");
  Frames(1);
  EXPECT_EQ(fitter->size().x, 40.0f);
  label->SetRichText(false);
  label->SetText("<b>");
  // With rich text off the tag is plain text: 3 characters * 10 = 30, on one line of 20.
  EXPECT_EQ(label->preferredWidth(), 30.0f);
  EXPECT_EQ(label->preferredHeight(), 20.0f);
}

TEST_F(LocalizedStringTest, TagsInsideANoParseSpanAreText) {
  Label* label = engine->CreateNode("Label")->AddComponent<Label>();
  label->SetFontSize(20.0f);
  struct Case {
    const char* text;
    float width;
  };
  // Each width is 10 times the characters left visible. In the second case "[1]" and "<i>" make 6,
  // and the closing tag matches although its case differs from the opening one.
  const Case cases[] = {
      {"<noparse><b>x</b></noparse>", 80.0f},         // 8 characters
      {"<color=#fff>[1]</color><NoParse><i></noparse>", 60.0f},
      {"<noparse>a</noparse><b>b</b>", 20.0f},        // tags after the span are tags again
      {"<noparse><b", 20.0f},                         // an open span runs to the end
  };
  for (const Case& c : cases) {
    label->SetText(c.text);
    EXPECT_EQ(label->preferredWidth(), c.width) << c.text;
  }
}

}  // namespace
