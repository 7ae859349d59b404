/*
 * Writes a catalogue and its files into a temporary folder and checks how they are read, listed by
 * label, loaded and released. A label is first turned into locations, and those locations are then
 * loaded as assets; each of the two requests needs a frame to finish. The tests rewrite the
 * catalogue on disk to see that changes are noticed, and break it to see that requests fail with a
 * reason. Holding, failing and releasing pending requests is covered at the end.
 */
#include "platform/asset_catalog.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/engine_fixture.h"

namespace {

using platform::Assets;
using platform::AsyncOperationStatus;
using platform::ResourceLocation;

// A minimal asset with one string. Reading uses at(), so a file without "text" throws instead of
// giving an empty note.
class NoteAsset : public platform::Asset {
 public:
  void ReadAsset(const platform::AssetJson& json) override { text = json.at("text").get<std::string>(); }
  // Dumping the string as JSON adds the quotes and escapes special characters, so the written text
  // can be read back.
  std::string WriteAssetText() override { return "{\"text\":" + platform::AssetJson(text).dump() + "}"; }
  std::string text;
};

// A registered type that reads nothing, used to put an asset of the wrong type among notes.
class Unrelated : public platform::Asset {
 public:
  void ReadAsset(const platform::AssetJson&) override {}
  std::string WriteAssetText() override { return "{}"; }
};

class AssetCatalogTest : public platform_test::EngineTest {
 protected:
  AssetCatalogTest() {
    // The process id in the name keeps test processes running side by side out of each other's
    // folder. Anything already under that name is removed first.
    folder = (std::filesystem::temp_directory_path() / ("rpg_assets_" + std::to_string(::getpid()))).string();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    platform::AssetTypeRegistry::Register<NoteAsset>("NoteAsset");
    platform::AssetTypeRegistry::Register<Unrelated>("Unrelated");
    Assets::SetContentFolder(folder);
    Assets::HoldRequests(false);
    Write("b.json", "{\"text\":\"bee\"}");
    Write("a.json", "{\"text\":\"ay\"}");
    Write("u.json", "{}");
    // notes/b is listed before notes/a on purpose: a lookup by label must sort them, while
    // ReadCatalog keeps the order of the file.
    Write(Assets::CATALOG_FILE, Assets::CatalogText({{"notes/b", "b.json", "NoteAsset", {"Notes"}},
                                                      {"notes/a", "a.json", "NoteAsset", {"Notes", "Extra"}},
                                                      {"other/u", "u.json", "Unrelated", {"Extra"}}}));
  }
  // Held requests are failed before holding ends, as that state is static and would reach the next
  // test. The folder is deleted last.
  ~AssetCatalogTest() override {
    Assets::FailHeldRequests("test over");
    Assets::HoldRequests(false);
    std::filesystem::remove_all(folder);
  }
  // Replaces the whole file. The temporary stream is closed at the end of the statement, so the
  // text can be read by the next line.
  void Write(const std::string& file, const std::string& text) { std::ofstream(folder + "/" + file) << text; }

  std::string folder;
};

TEST_F(AssetCatalogTest, LocationsOfALabelSortedByAddressOnALaterFrame) {
  auto locations = Assets::LoadResourceLocationsAsync("Notes");
  EXPECT_FALSE(locations.isDone());  // never within the call
  Frames(1);
  ASSERT_EQ(locations.Status(), AsyncOperationStatus::Succeeded);
  ASSERT_EQ(locations.Result().size(), 2u);
  EXPECT_EQ(locations.Result()[0].address, "notes/a");
  EXPECT_EQ(locations.Result()[1].address, "notes/b");
  // The locations belong to the request; after its release the handle shows an empty list.
  Assets::Release(locations);
  EXPECT_TRUE(locations.Result().empty());
}

// The catalogue is read again whenever one of its files changes: a part added or removed, or the
// main file written over in place with a text of the same length.
TEST_F(AssetCatalogTest, TheCatalogueFollowsItsFilesAsTheyChange) {
  // Reads the catalogue into a new list and returns its addresses unsorted, so the comparisons
  // below also check the order.
  const auto addresses = [&] {
    std::vector<ResourceLocation> locations;
    std::string error;
    EXPECT_TRUE(Assets::ReadCatalog(folder, locations, error)) << error;
    std::vector<std::string> found;
    for (const ResourceLocation& location : locations) found.push_back(location.address);
    return found;
  };
  EXPECT_EQ(addresses(), (std::vector<std::string>{"notes/b", "notes/a", "other/u"}));
  // Nothing changed since the last read, so the list must be the same and not hold the entries
  // twice.
  EXPECT_EQ(addresses(), (std::vector<std::string>{"notes/b", "notes/a", "other/u"}));
  // Entries of a part come after those of the main file. A part may list a file that the main
  // catalogue already uses under another address.
  Write("catalog_more.json", Assets::CatalogText({{"more/c", "a.json", "NoteAsset", {}}}));
  EXPECT_EQ(addresses(), (std::vector<std::string>{"notes/b", "notes/a", "other/u", "more/c"}));
  // Just one letter of an address changes, so the file size gives no hint that the text is new.
  Write(Assets::CATALOG_FILE, Assets::CatalogText({{"notes/x", "b.json", "NoteAsset", {"Notes"}},
                                                    {"notes/a", "a.json", "NoteAsset", {"Notes", "Extra"}},
                                                    {"other/u", "u.json", "Unrelated", {"Extra"}}}));
  EXPECT_EQ(addresses(), (std::vector<std::string>{"notes/x", "notes/a", "other/u", "more/c"}));
  std::filesystem::remove(folder + "/catalog_more.json");
  EXPECT_EQ(addresses(), (std::vector<std::string>{"notes/x", "notes/a", "other/u"}));
  // A load by address finds what the catalogue says now, and a broken catalogue is not kept.
  auto loaded = Assets::LoadAssetAsync<NoteAsset>("notes/x");
  Frames(1);
  ASSERT_TRUE(loaded.isDone());
  EXPECT_EQ(loaded.Status(), AsyncOperationStatus::Succeeded);
  Write(Assets::CATALOG_FILE, "{");
  std::vector<ResourceLocation> none;
  std::string error;
  // The failed read leaves the list empty and gives an error. It is repeated below because the
  // second read must fail too, instead of returning a list kept from before.
  EXPECT_FALSE(Assets::ReadCatalog(folder, none, error));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(none.empty());
  EXPECT_FALSE(Assets::ReadCatalog(folder, none, error));
}

TEST_F(AssetCatalogTest, AssetsLoadInTheLocationsOrderAndAreFreedOnRelease) {
  auto locations = Assets::LoadResourceLocationsAsync("Notes");
  Frames(1);
  // The assets come back in the order of the locations passed in, so index 0 is notes/a with the
  // text "ay", named after its address.
  auto assets = Assets::LoadAssetsAsync<NoteAsset>(locations.Result());
  Frames(1);
  ASSERT_EQ(assets.Status(), AsyncOperationStatus::Succeeded);
  ASSERT_EQ(assets.Result().size(), 2u);
  EXPECT_EQ(assets.Result()[0]->text, "ay");
  EXPECT_EQ(assets.Result()[0]->name(), "notes/a");
  Assets::Release(assets);
  EXPECT_TRUE(assets.Result().empty());
}

TEST_F(AssetCatalogTest, FailuresFinishTheRequestAsFailedWithoutAResult) {
  // why is a fragment of the message, searched for in Error(), so the rest of the wording may
  // change.
  struct Case {
    std::vector<ResourceLocation> locations;
    const char* why;
  };
  // The locations are handed over directly and need not be in the catalogue. In the last case the
  // first asset is fine and the second has the wrong type; the request then fails as a whole, with
  // no partial result.
  const Case cases[] = {
      {{{"x", "missing.json", "NoteAsset", {}}}, "cannot open"},
      {{{"x", "a.json", "NoSuchType", {}}}, "unknown type NoSuchType"},
      {{{"notes/a", "a.json", "NoteAsset", {}}, {"other/u", "u.json", "Unrelated", {}}}, "is not the type asked for"},
  };
  for (const Case& c : cases) {
    auto assets = Assets::LoadAssetsAsync<NoteAsset>(c.locations);
    Frames(1);
    EXPECT_EQ(assets.Status(), AsyncOperationStatus::Failed) << c.why;
    EXPECT_TRUE(assets.Result().empty());
    EXPECT_NE(assets.Error().find(c.why), std::string::npos) << assets.Error();
  }
  Write(Assets::CATALOG_FILE, "{not json");
  // A listing by label has to report the broken catalogue as a failure, not as a label without
  // entries.
  auto locations = Assets::LoadResourceLocationsAsync("Notes");
  Frames(1);
  EXPECT_EQ(locations.Status(), AsyncOperationStatus::Failed);
}

TEST_F(AssetCatalogTest, HeldRequestsStayPendingUntilLetGoOrFailed) {
  Assets::HoldRequests(true);
  auto first = Assets::LoadResourceLocationsAsync("Notes");
  auto second = Assets::LoadResourceLocationsAsync("Extra");
  Frames(10);
  EXPECT_FALSE(first.isDone());
  EXPECT_EQ(Assets::HeldRequestCount(), 2u);
  // Releases both held requests, but they finish on the next frame and not within this call.
  Assets::ContinueHeldRequests();
  EXPECT_FALSE(first.isDone());
  Frames(1);
  EXPECT_EQ(first.Status(), AsyncOperationStatus::Succeeded);
  EXPECT_EQ(second.Result().size(), 2u);

  // Holding is still switched on after the earlier requests were let go, so this one is held as
  // well. Failing it takes effect at once, without a frame.
  auto third = Assets::LoadResourceLocationsAsync("Notes");
  Assets::FailHeldRequests("offline");
  EXPECT_EQ(third.Status(), AsyncOperationStatus::Failed);
  EXPECT_EQ(third.Error(), "offline");
}

TEST_F(AssetCatalogTest, ARequestReleasedWhilePendingLoadsNothing) {
  auto assets = Assets::LoadAssetsAsync<NoteAsset>({{"notes/a", "a.json", "NoteAsset", {}}});
  // The release comes before the first frame. The request must still end as done, so that code
  // waiting on it does not wait forever, but with nothing loaded.
  Assets::Release(assets);
  Frames(1);
  EXPECT_TRUE(assets.isDone());
  EXPECT_TRUE(assets.Result().empty());
}

}  // namespace
