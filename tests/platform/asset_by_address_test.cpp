/*
 * Loads templates, data and text by address from a small content folder and checks how requests
 * finish, fail, wait and share what they load. A request is queued by the call and finishes on a
 * later frame, so the tests call Frames between asking and reading the result. The state behind
 * Assets is static and shared between tests, which is why the fixture resets the holding of
 * requests at both ends. The later tests follow the reference count of an address through copies,
 * releases, unloading and the end of the engine.
 */
#include <gtest/gtest.h>

#include "platform/asset.h"
#include "platform/asset_catalog.h"
#include "platform/component_types.h"
#include "platform/engine_fixture.h"
#include "platform/ui/image.h"
#include "platform/template_asset.h"
#include "platform/text_asset.h"
#include "platform/ui/ui_component_types.h"
#include "support/content_folder.h"

namespace {

using platform::Assets;
using platform::AsyncOperationStatus;
using platform::SceneNode;

// A data asset whose AssetFields pairs JSON keys with members. A key the file leaves out does not
// fail the load, as the entry with just a volume shows.
struct Settings : platform::DataAssetOf<Settings> {
  int32_t volume = 0;
  std::string title;
  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("volume", &Settings::volume), platform::Field("title", &Settings::title));
  }
};
// Has no fields; it exists to be asked for at an address that holds a different type.
struct Other : platform::DataAssetOf<Other> {
  static constexpr auto AssetFields() { return std::make_tuple(); }
};

// Gives each test a content folder named after it, filled with a template, a data file, a text and
// a template that cannot be built.
class AssetByAddressTest : public platform_test::EngineTest {
 protected:
  AssetByAddressTest() : content(::testing::UnitTest::GetInstance()->current_test_info()->name()) {
    platform::AssetTypeRegistry::Register<platform::TemplateAsset>(platform::TemplateAsset::TYPE_NAME);
    platform::AssetTypeRegistry::Register<platform::TextFileAsset>(platform::TextFileAsset::TYPE_NAME);
    platform::AssetTypeRegistry::Register<Settings>("Settings");
    platform::AssetTypeRegistry::Register<Other>("Other");
    platform::RegisterUIComponentTypes();
    // An entry takes the address, the file inside the folder, the registered type name and the
    // file's text. The address and the file path are independent of each other.
    content.Add("prefab/window/box", "templates/prefab/window/box.json", "Template",
                R"({"name": "Box", "children": [{"name": "Fill", "components": [{"type": "Image", "color": [1, 0, 0]}]}]})");
    content.Add("game_data/settings", "game_data/settings.json", "Settings", R"({"volume": 7, "title": "Hi"})");
    content.Add("texts/readme", "texts/readme.txt", "TextAsset", "line one\nline two\n");
    // Valid JSON, but it names a component type that is not registered, so the failure comes from
    // reading the template and not from parsing the text.
    content.Add("broken", "broken.json", "Template", R"({"name": "B", "components": [{"type": "Missing"}]})");
    Assets::SetContentFolder(content.path());
    Assets::HoldRequests(false);
  }
  // Requests still held are failed before holding is switched off, so none is left over for the
  // next test. This body runs before content is destroyed.
  ~AssetByAddressTest() override {
    Assets::FailHeldRequests("test over");
    Assets::HoldRequests(false);
  }

  test_support::ContentFolder content;
};

TEST_F(AssetByAddressTest, TemplatesDataAndTextLoadByAddressOnALaterFrame) {
  auto prefab = Assets::LoadAssetAsync<SceneNode>("prefab/window/box");
  auto settings = Assets::LoadAssetAsync<Settings>("game_data/settings");
  auto text = Assets::LoadAssetAsync<platform::TextFileAsset>("texts/readme");
  // Even with the file at hand, the load must not finish within the call.
  EXPECT_FALSE(prefab.isDone());
  Frames(1);
  ASSERT_EQ(prefab.Status(), AsyncOperationStatus::Succeeded);
  SceneNode* box = prefab.Result();
  ASSERT_NE(box, nullptr);
  // The result is the template node itself, not an instance placed in a scene.
  EXPECT_TRUE(box->IsTemplate());
  // The JSON gives three colour numbers; the alpha left out becomes 1.
  EXPECT_EQ(box->Find("Fill")->GetComponent<platform::Image>()->color(), platform::Color(1, 0, 0, 1));
  ASSERT_EQ(settings.Status(), AsyncOperationStatus::Succeeded);
  EXPECT_EQ(settings.Result()->volume, 7);
  EXPECT_EQ(settings.Result()->title, "Hi");
  // A loaded asset is named after its address, not after its file or its title.
  EXPECT_EQ(settings.Result()->name(), "game_data/settings");
  ASSERT_EQ(text.Status(), AsyncOperationStatus::Succeeded);
  EXPECT_EQ(text.Result()->text(), "line one\nline two\n");
  EXPECT_EQ(text.Result()->value().name, "texts/readme");

  Assets::Release(prefab);
  // Releasing through the handle also clears the result it shows, so the pointer cannot be fetched
  // from it afterwards.
  EXPECT_EQ(prefab.Result(), nullptr);
}

TEST_F(AssetByAddressTest, FailuresSayWhy) {
  auto missing = Assets::LoadAssetAsync<SceneNode>("prefab/none");
  auto wrongType = Assets::LoadAssetAsync<Other>("game_data/settings");
  auto broken = Assets::LoadAssetAsync<SceneNode>("broken");
  Frames(1);
  // These two handles share a type and fit in one loop. The wrong-type handle is of another type
  // and is checked on its own below.
  for (const auto& [handle, reason] : {std::pair{&missing, "no asset at the address \"prefab/none\""},
                                       std::pair{&broken, "unknown component type \"Missing\""}}) {
    EXPECT_EQ(handle->Status(), AsyncOperationStatus::Failed) << reason;
    EXPECT_EQ(handle->Result(), nullptr);
    EXPECT_NE(handle->Error().find(reason), std::string::npos) << handle->Error();
  }
  EXPECT_EQ(wrongType.Status(), AsyncOperationStatus::Failed);
  EXPECT_NE(wrongType.Error().find("not the type asked for"), std::string::npos);
}

TEST_F(AssetByAddressTest, CataloguePartsJoinTheMainCatalogue) {
  content.Write("extra/thing.json", R"({"volume": 1})");
  // Writes a second catalogue file beside the main one, after the folder was set. Its entry must
  // be found both by address and by the label "Extra".
  content.Write("catalog_extra.json", platform::Assets::CatalogText({{"extra/thing", "extra/thing.json", "Settings", {"Extra"}}}));
  auto thing = Assets::LoadAssetAsync<Settings>("extra/thing");
  auto listed = Assets::LoadResourceLocationsAsync("Extra");
  Frames(1);
  ASSERT_EQ(thing.Status(), AsyncOperationStatus::Succeeded);
  EXPECT_EQ(thing.Result()->volume, 1);
  ASSERT_EQ(listed.Result().size(), 1u);
  EXPECT_EQ(listed.Result()[0].address, "extra/thing");

  // One unreadable part fails the whole catalogue: even an address listed in the main file no
  // longer loads, and the error names the broken file.
  content.Write("catalog_bad.json", "{");
  auto after = Assets::LoadAssetAsync<Settings>("game_data/settings");
  Frames(1);
  EXPECT_EQ(after.Status(), AsyncOperationStatus::Failed);
  EXPECT_NE(after.Error().find("catalog_bad.json"), std::string::npos) << after.Error();
}

TEST_F(AssetByAddressTest, HeldLoadsAreLetGoOrFailedByAddress) {
  Assets::HoldRequests(true);
  auto a = Assets::LoadAssetAsync<Settings>("game_data/settings");
  auto b = Assets::LoadAssetAsync<SceneNode>("prefab/window/box");
  auto b2 = Assets::LoadAssetAsync<SceneNode>("prefab/window/box");
  Frames(3);
  EXPECT_FALSE(a.isDone());
  // Held requests are listed one by one, so the address asked for twice appears twice.
  EXPECT_EQ(Assets::HeldAddresses(), (std::vector<std::string>{"game_data/settings", "prefab/window/box", "prefab/window/box"}));

  // Fails both requests of the address at once and within the call, with no frame needed. Nothing
  // is held there afterwards, so the second attempt returns false.
  EXPECT_TRUE(Assets::FailHeldRequest("prefab/window/box", "content server unreachable"));
  EXPECT_EQ(b.Status(), AsyncOperationStatus::Failed);
  EXPECT_EQ(b2.Error(), "content server unreachable");
  EXPECT_FALSE(Assets::FailHeldRequest("prefab/window/box", "again"));

  EXPECT_TRUE(Assets::ContinueHeldRequest("game_data/settings"));
  // Letting a request go puts it back in line; it still needs a frame to finish.
  EXPECT_FALSE(a.isDone());
  Frames(1);
  EXPECT_EQ(a.Status(), AsyncOperationStatus::Succeeded);
  EXPECT_TRUE(Assets::HeldAddresses().empty());
}

TEST_F(AssetByAddressTest, RequestsOfAnAddressShareOneAssetThatStaysLoadedUntilUnusedAssetsAreUnloaded) {
  auto first = Assets::LoadAssetAsync<Settings>("game_data/settings");
  auto second = Assets::LoadAssetAsync<Settings>("game_data/settings");
  Frames(1);
  ASSERT_NE(first.Result(), nullptr);
  // Both requests get the same object, not equal copies, and each counts as one reference.
  EXPECT_EQ(first.Result(), second.Result());
  EXPECT_EQ(Assets::ReferenceCount("game_data/settings"), 2);
  first.Result()->volume = 9;  // tells this copy from one read anew

  Assets::Release(first);
  Assets::Release(first);  // a request gives its reference up once
  EXPECT_EQ(Assets::ReferenceCount("game_data/settings"), 1);
  // With one reference left, unloading must pass the asset over, and the changed volume proves it
  // was not read again.
  Assets::UnloadUnusedAssets();
  EXPECT_TRUE(Assets::IsLoaded("game_data/settings"));
  EXPECT_EQ(second.Result()->volume, 9);

  Assets::Release(second);
  EXPECT_EQ(Assets::ReferenceCount("game_data/settings"), 0);
  EXPECT_TRUE(Assets::IsLoaded("game_data/settings"));  // unused, still loaded
  auto meanwhile = Assets::LoadAssetAsync<Settings>("game_data/settings");
  Frames(1);
  ASSERT_NE(meanwhile.Result(), nullptr);
  EXPECT_EQ(meanwhile.Result()->volume, 9);  // taken back, not read again

  // Once the last reference is given up and unused assets are unloaded, the next load reads the
  // file again. The volume is back to 7 because the 9 was set in memory and not saved.
  Assets::Release(meanwhile);
  Assets::UnloadUnusedAssets();
  EXPECT_FALSE(Assets::IsLoaded("game_data/settings"));
  auto fresh = Assets::LoadAssetAsync<Settings>("game_data/settings");
  Frames(1);
  ASSERT_NE(fresh.Result(), nullptr);
  EXPECT_EQ(fresh.Result()->volume, 7);
}

TEST_F(AssetByAddressTest, OnlyHeldRequestsCountAndTheLastHandleGivesTheReferenceUp) {
  {
    // Neither handle is released by hand: leaving the block destroys both, and that alone brings
    // the count from 1 to 0.
    auto handle = Assets::LoadAssetAsync<SceneNode>("prefab/window/box");
    Frames(1);
    const auto copy = handle;  // copies share the request
    EXPECT_EQ(Assets::ReferenceCount("prefab/window/box"), 1);
  }
  EXPECT_EQ(Assets::ReferenceCount("prefab/window/box"), 0);
  ASSERT_TRUE(Assets::IsLoaded("prefab/window/box"));

  // Neither a request of the wrong type nor one released before it ran holds the asset.
  auto wrongType = Assets::LoadAssetAsync<Settings>("prefab/window/box");
  // Released before a frame has run, so it ends without a result and adds nothing to the count.
  // The wrong-type request fails although the asset at its address is already loaded.
  auto early = Assets::LoadAssetAsync<SceneNode>("prefab/window/box");
  Assets::Release(early);
  Frames(1);
  EXPECT_EQ(wrongType.Status(), AsyncOperationStatus::Failed);
  EXPECT_NE(wrongType.Error().find("of type Template is not the type asked for"), std::string::npos) << wrongType.Error();
  EXPECT_EQ(early.Result(), nullptr);
  EXPECT_EQ(Assets::ReferenceCount("prefab/window/box"), 0);

  // The engine's end frees what nothing holds and keeps what is still held.
  auto kept = Assets::LoadAssetAsync<Settings>("game_data/settings");
  Frames(1);
  // Ends the engine in the middle of the test. The box has no references and goes; the settings
  // are held by kept, so the pointer must stay usable without an engine.
  engine.reset();
  EXPECT_FALSE(Assets::IsLoaded("prefab/window/box"));
  EXPECT_TRUE(Assets::IsLoaded("game_data/settings"));
  ASSERT_NE(kept.Result(), nullptr);
  EXPECT_EQ(kept.Result()->title, "Hi");
}

}  // namespace
