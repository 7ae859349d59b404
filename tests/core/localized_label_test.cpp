// The label components around the language: the text-key label, the text hider and the font setting.
#include <gtest/gtest.h>

#include <string>

#include "core/text_hider.h"
#include "core/ui_local_label.h"
#include "core/ui_text_font_setting.h"
#include "localized_text_fixture.h"
#include "platform/asset_catalog.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/font_asset_file.h"
#include "support/content_folder.h"
#include "platform/ui/label.h"
#include "platform/ui/localized_string.h"

namespace {

using platform::ContentSizeFitter;
using platform::Label;

// Offers the same two keys in English and Korean and starts in English, so a changed label shows
// which locale its text was read in.
class LocalizedLabelTest : public core_test::LocalizedTextTest {
 protected:
  LocalizedLabelTest() {
    InstallLocalization({{"en", {{"title", "Title"}, {"long_title", "A much longer title"}}},
                         {"ko", {{"title", "제목"}, {"long_title", "훨씬 더 긴 제목"}}}});
    StringManager::Instance();
    SelectLocale("en");
  }

  // Builds a node with a label and its text key, and optionally a fitter, and leaves both in the
  // fixture's members for the test to inspect. fitter stays null when none was asked for.
  UILocalLabel* MakeLocalLabel(const std::string& key, bool withFitter) {
    platform::SceneNode* node = engine->CreateNode("label");
    // The node is inactive while it is built, so the enable that shows the text comes after the
    // font size and the fit mode are set.
    node->SetActive(false);
    label = node->AddComponent<Label>();
    label->SetFontSize(10.0f);
    if (withFitter) {
      fitter = node->AddComponent<ContentSizeFitter>();
      fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    }
    UILocalLabel* local = node->AddComponent<UILocalLabel>(key);
    node->SetActive(true);
    return local;
  }

  Label* label = nullptr;
  ContentSizeFitter* fitter = nullptr;
};

// The label reads its text when it is enabled or given a different key. A locale change alone does
// not redraw it, which is why "Title" stays until the component is switched off and on.
TEST_F(LocalizedLabelTest, ALocalLabelShowsItsKeysTextOnEveryEnable) {
  UILocalLabel* local = MakeLocalLabel("title", false);
  EXPECT_EQ(label->text(), "Title");
  SelectLocale("ko");
  local->Refresh("title");  // the key it shows: nothing happens
  EXPECT_EQ(label->text(), "Title");
  local->SetEnabled(false);
  local->SetEnabled(true);
  EXPECT_EQ(label->text(), "제목");
  local->Refresh("long_title");
  EXPECT_EQ(label->text(), "훨씬 더 긴 제목");
  // An empty key clears the label.
  local->Refresh("");
  EXPECT_EQ(label->text(), "");
}

TEST_F(LocalizedLabelTest, ADisabledLabelIsLeftAlone) {
  UILocalLabel* local = MakeLocalLabel("title", false);
  label->SetEnabled(false);
  label->SetText("kept");
  // The new key is remembered although the disabled label keeps its text.
  local->Refresh("long_title");
  EXPECT_EQ(label->text(), "kept");
  EXPECT_EQ(local->Key(), "long_title");
}

TEST_F(LocalizedLabelTest, TheFitterSizesTheLabelToItsFirstTextOnly) {
  UILocalLabel* local = MakeLocalLabel("title", true);
  EXPECT_EQ(fitter->size().x, 25.0f);  // 5 characters at half of 10
  // The fitter is switched off after the first text. The longer title has 19 characters and would
  // measure 95, but the width stays at 25.
  EXPECT_FALSE(fitter->enabled());
  local->Refresh("long_title");
  Frames(2);
  EXPECT_EQ(label->text(), "A much longer title");
  EXPECT_EQ(fitter->size().x, 25.0f);
}

// Hiding stores each label's text and empties it; restoring writes the stored text back. Labels on
// inactive nodes take part too.
TEST_F(LocalizedLabelTest, HiddenTextsComeBackAndDestroyedLabelsAreSkipped) {
  auto* hider = engine->CreateNode("hider")->AddComponent<TextHider>();
  EXPECT_EQ(TextHider::Instance(), hider);
  platform::SceneNode* parent = engine->CreateNode("window");
  auto* shown = parent->CreateChild("shown")->AddComponent<Label>();
  shown->SetText("one");
  platform::SceneNode* hiddenNode = parent->CreateChild("inactive");
  auto* inactive = hiddenNode->AddComponent<Label>();
  inactive->SetText("two");
  // The localised string is disabled while the texts are hidden and enabled again by the restore.
  auto* localized = hiddenNode->AddComponent<platform::LocalizedString>();
  hiddenNode->SetActive(false);
  auto* doomed = parent->CreateChild("doomed")->AddComponent<Label>();
  doomed->SetText("three");

  hider->HideAllText();
  EXPECT_EQ(shown->text(), "");
  EXPECT_EQ(inactive->text(), "");
  EXPECT_FALSE(localized->enabled());
  shown->SetText("changed");
  hider->HideAllText();  // the first stored text stays
  // The hider still has an entry for this label, and the restore below must pass over it.
  engine->DestroyImmediate(doomed->node());

  hider->RestoreAllText();
  EXPECT_EQ(shown->text(), "one");
  EXPECT_EQ(inactive->text(), "two");
  EXPECT_TRUE(localized->enabled());

  // The stored text outlives a restore: "later" is hidden, but "one", stored by the first hide, is
  // what comes back.
  shown->SetText("later");
  hider->HideAllText();
  hider->RestoreAllText();
  EXPECT_EQ(shown->text(), "one");

  // The newest hider becomes the instance, even while an earlier one exists.
  auto* second = engine->CreateNode("hider2")->AddComponent<TextHider>();
  EXPECT_EQ(TextHider::Instance(), second);
}

// The setting connects a localised string with the label on the same node, so the label follows a
// locale change without being enabled again.
TEST_F(LocalizedLabelTest, TheFontSettingRoutesTheLocalisedStringIntoTheLabel) {
  platform::SceneNode* node = engine->CreateNode("text");
  node->SetActive(false);
  auto* target = node->AddComponent<Label>();
  node->AddComponent<platform::LocalizedString>(StringManager::LOCALIZATION_TABLE_NAME, "title");
  auto* setting = node->AddComponent<Mirel::UITextFontSetting>();
  node->SetActive(true);
  EXPECT_EQ(target->text(), "Title");
  SelectLocale("ko");
  EXPECT_EQ(target->text(), "제목");

  platform::FontAsset gothic;
  gothic.name = "gothic";
  setting->set_font(&gothic);
  EXPECT_EQ(target->font(), &gothic);
  // A second font object with the same name shows that fonts are told apart by object: it replaces
  // the first one although the names are equal.
  platform::FontAsset same;
  same.name = "gothic";
  setting->set_font(&gothic);
  EXPECT_EQ(target->font(), &gothic);
  setting->set_font(&same);
  EXPECT_EQ(target->font(), &same);
}

TEST_F(LocalizedLabelTest, AFontLoadedByAddressIsAppliedOnlyWhenItLoads) {
  const std::string built = test_support::BuiltContentFolder();
  ASSERT_FALSE(built.empty()) << "the sample content is not built";
  // Both font types are registered before the first load, because the assets are created through
  // their type names.
  platform::AssetTypeRegistry::Register<platform::FontAssetFile>(platform::FontAssetFile::TYPE_NAME);
  platform::AssetTypeRegistry::Register<platform::FontAssetBitmap>(platform::FontAssetBitmap::TYPE_NAME);
  // The content folder is shared by the whole process, so the old value is kept and put back at
  // the end.
  const std::string previousFolder = platform::Assets::ContentFolder();
  platform::Assets::SetContentFolder(built);
  platform::SceneNode* node = engine->CreateNode("text");
  auto* target = node->AddComponent<Label>();
  auto* setting = node->AddComponent<Mirel::UITextFontSetting>();
  // Loads finish in later frames, so every request is followed by five frames before the label is
  // inspected.
  auto settle = [&] {
    for (int i = 0; i < 5; ++i) engine->RunFrame(1.0f / 60.0f);
  };

  setting->load_font_asset("fonts/dejavu_sans");
  settle();
  ASSERT_NE(target->font(), nullptr);
  EXPECT_EQ(target->font()->name, "DejaVu Sans");
  EXPECT_FALSE(target->font()->isBitmap());
  EXPECT_TRUE(std::filesystem::is_regular_file(target->font()->file)) << target->font()->file;

  setting->load_font_asset("fonts/dejavu_sans_bold_bitmap");
  settle();
  // Kept for the end of the test, where the same pointer proves that failed loads did not touch
  // the label's font.
  const platform::FontAsset* bitmap = target->font();
  ASSERT_NE(bitmap, nullptr);
  EXPECT_TRUE(bitmap->isBitmap());
  EXPECT_EQ(bitmap->pointSize, 24);
  EXPECT_TRUE(std::filesystem::is_regular_file(bitmap->atlasFile)) << bitmap->atlasFile;
  // Stops the test if the glyph is absent, since at() below would throw.
  ASSERT_TRUE(bitmap->glyphs.contains('A'));
  EXPECT_GT(bitmap->glyphs.at('A').width, 0);
  EXPECT_GT(bitmap->glyphs.at('A').advance, 0.0f);
  // Hangul is not in it: drawn as the font's missing glyph.
  EXPECT_FALSE(bitmap->glyphs.contains(0xD55C));

  // An address that is not catalogued, or not a font, changes nothing.
  setting->load_font_asset("fonts/none");
  setting->load_font_asset("atlas/ui/common");
  settle();
  EXPECT_EQ(target->font(), bitmap);
  platform::Assets::SetContentFolder(previousFolder);
}

}  // namespace
