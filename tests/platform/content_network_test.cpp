// The content network: labels downloaded into a cache with their byte counts, over frames, and
// their assets read from the cache afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "platform/asset_catalog.h"
#include "platform/content_network.h"
#include "platform/text_asset.h"
#include "support/content_folder.h"

namespace {

namespace fs = std::filesystem;
using platform::AsyncOperationStatus;
using platform::ContentNetwork;
using platform::ContentRequest;

// Reads in binary mode so that the bytes are compared unchanged. A file that cannot be opened
// gives an empty string.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// One folder plays two parts: it is the network's source and also the content folder for built-in
// assets. Label A holds 25 + 10 = 35 bytes and B holds 7; the expected sizes below rest on these
// numbers.
class ContentNetworkTest : public platform_test::EngineTest {
 protected:
  ContentNetworkTest() : source("network_source"), cache(fs::path(source.path()).string() + "_cache") {
    platform::AssetTypeRegistry::Register<platform::TextFileAsset>(platform::TextFileAsset::TYPE_NAME);
    source.Add("a/one", "a/one.txt", "TextAsset", std::string(25, '1'), {"A"});
    source.Add("a/two", "a/two.txt", "TextAsset", std::string(10, '2'), {"A"});
    source.Add("b/three", "b/three.txt", "TextAsset", std::string(7, '3'), {"B"});
    source.Add("built/in", "built/in.txt", "TextAsset", "built in", {"Local"});
    // Removes what an interrupted run may have left, since a file already cached would lower the
    // sizes to download.
    fs::remove_all(cache);
    platform::Assets::SetContentFolder(source.path());
    // Only A and B are given as network labels. "Local" is not among them, so built/in is read
    // straight from the content folder.
    ContentNetwork::Open(source.path(), cache.string(), {"A", "B"});
  }
  // The network and the assets are reached through static calls, so their state would carry over
  // into the next test if it were not closed here. The error code overload keeps a failed removal
  // from throwing out of the destructor.
  ~ContentNetworkTest() override {
    ContentNetwork::Close();
    platform::Assets::UnloadUnusedAssets();
    std::error_code ignored;
    fs::remove_all(cache, ignored);
  }

  // Frames until the request is done, at most `limit`; the frames it took.
  int Await(const ContentRequest& request, int limit = 100) {
    // At the limit the request is returned to the caller unfinished, so callers check its status
    // and do not rely on the wait alone.
    int frames = 0;
    while (!request.isDone() && frames < limit) {
      Frames(1);
      ++frames;
    }
    return frames;
  }
  int64_t SizeOf(const std::string& label) {
    ContentRequest size = ContentNetwork::GetDownloadSizeAsync(label);
    Await(size);
    EXPECT_EQ(size.Status(), AsyncOperationStatus::Succeeded) << size.Error();
    return size.Size();
  }
  // A failure comes back as text beginning with "(failed", which lets a test compare a single
  // string for both outcomes.
  std::string LoadText(const std::string& address) {
    auto handle = platform::Assets::LoadAssetAsync<platform::TextFileAsset>(address);
    for (int i = 0; i < 5 && !handle.isDone(); ++i) Frames(1);
    return handle.Status() == AsyncOperationStatus::Succeeded ? handle.Result()->text() : "(failed: " + handle.Error() + ")";
  }

  // Must stay declared before cache, whose path is built from source.path() in the constructor.
  test_support::ContentFolder source;
  fs::path cache;
};

TEST_F(ContentNetworkTest, ALabelDownloadsOverFramesAtTheRateAndIsThenReadFromTheCache) {
  EXPECT_EQ(SizeOf("A"), 35);
  EXPECT_EQ(SizeOf("B"), 7);
  EXPECT_EQ(SizeOf("Nothing"), 0);
  // Not downloaded yet: the label's asset is not there, the built-in one is.
  EXPECT_EQ(LoadText("a/one").rfind("(failed", 0), 0u);
  EXPECT_EQ(LoadText("built/in"), "built in");

  ContentNetwork::SetBytesPerFrame(10);
  ContentRequest download = ContentNetwork::DownloadDependenciesAsync("A");
  // The total is known as soon as the download is requested, before a frame has moved any bytes.
  EXPECT_EQ(download.GetDownloadStatus().TotalBytes, 35);
  std::vector<int64_t> seen;
  std::vector<float> shares;
  // The bound of 20 frames ends the loop if the download never finishes; the status check after it
  // then fails.
  while (!download.isDone() && seen.size() < 20) {
    Frames(1);
    seen.push_back(download.GetDownloadStatus().DownloadedBytes);
    shares.push_back(download.GetDownloadStatus().Percent);
  }
  ASSERT_EQ(download.Status(), AsyncOperationStatus::Succeeded) << download.Error();
  // Ten bytes a frame from the next frame on.
  EXPECT_EQ(seen, (std::vector<int64_t>{10, 20, 30, 35}));
  EXPECT_FLOAT_EQ(shares[0], 10.0f / 35.0f);
  EXPECT_FLOAT_EQ(shares.back(), 1.0f);
  EXPECT_EQ(download.GetDownloadStatus().TotalBytes, 35);
  EXPECT_EQ(ContentNetwork::BytesDownloaded(), 35);
  EXPECT_EQ(ReadText(cache / "a/one.txt"), std::string(25, '1'));

  // Nothing left to download; a second download moves nothing.
  EXPECT_EQ(SizeOf("A"), 0);
  // With both files cached the total is 0, and the running count of downloaded bytes stays at 35.
  ContentRequest again = ContentNetwork::DownloadDependenciesAsync("A");
  Await(again);
  EXPECT_EQ(again.GetDownloadStatus().TotalBytes, 0);
  EXPECT_EQ(ContentNetwork::BytesDownloaded(), 35);

  // The asset comes from the cache: a newer file on the network is to download again, and until
  // then the cached copy is what loads.
  source.Write("a/one.txt", std::string(25, 'n'));
  // The new text is also 25 bytes long, so a comparison of sizes alone would miss the change.
  // a/two is unchanged and adds nothing.
  EXPECT_EQ(SizeOf("A"), 25);
  EXPECT_EQ(LoadText("a/one"), std::string(25, '1'));
}

TEST_F(ContentNetworkTest, InjectedFailuresFailTheSizeQueryOrBreakTheDownloadOffKeepingWholeFilesOnly) {
  ContentNetwork::FailSizeQuery("B");
  ContentRequest size = ContentNetwork::GetDownloadSizeAsync("B");
  Await(size);
  EXPECT_EQ(size.Status(), AsyncOperationStatus::Failed);
  // The injected failure belongs to label B; queries for A go on as before.
  EXPECT_EQ(SizeOf("A"), 35);

  // Halfway through the second file: the first stays, the second is not written at all.
  ContentNetwork::SetBytesPerFrame(5);
  // At 5 bytes a frame the limit of 30 is reached after six frames: 25 bytes complete a/one and 5
  // belong to a/two. Those 5 count as downloaded but leave no file behind.
  ContentNetwork::FailDownloadAfter("A", 30);
  ContentRequest download = ContentNetwork::DownloadDependenciesAsync("A");
  Await(download);
  EXPECT_EQ(download.Status(), AsyncOperationStatus::Failed);
  EXPECT_EQ(download.GetDownloadStatus().DownloadedBytes, 30);
  EXPECT_TRUE(fs::exists(cache / "a/one.txt"));
  EXPECT_FALSE(fs::exists(cache / "a/two.txt"));
  // 35 - 25 = 10: a/two is due in full, because its partial bytes were not kept.
  EXPECT_EQ(SizeOf("A"), 10);

  ContentNetwork::ClearFailures();
  ContentRequest retry = ContentNetwork::DownloadDependenciesAsync("A");
  Await(retry);
  EXPECT_EQ(retry.Status(), AsyncOperationStatus::Succeeded);
  EXPECT_EQ(SizeOf("A"), 0);

  // Clearing the label's cache makes all of it due again.
  ContentRequest clear = ContentNetwork::ClearDependencyCacheAsync("A");
  Await(clear);
  EXPECT_EQ(clear.Status(), AsyncOperationStatus::Succeeded);
  EXPECT_EQ(SizeOf("A"), 35);
}

// Follows the local catalogue copy through its states: equal to the network's after initializing,
// behind once a file is added there, and equal again after the update.
TEST_F(ContentNetworkTest, TheCatalogueCopyIsCheckedAndUpdatedAndTextsComeFromInsideTheNetworkOnly) {
  ContentRequest init = ContentNetwork::InitializeAsync();
  Await(init);
  ASSERT_EQ(init.Status(), AsyncOperationStatus::Succeeded) << init.Error();
  ContentRequest check = ContentNetwork::CheckForCatalogUpdates();
  Await(check);
  EXPECT_TRUE(check.Names().empty());

  source.Add("b/four", "b/four.txt", "TextAsset", "4", {"B"});
  check = ContentNetwork::CheckForCatalogUpdates();
  Await(check);
  EXPECT_EQ(check.Names(), (std::vector<std::string>{"catalog.json"}));
  ContentRequest update = ContentNetwork::UpdateCatalogs(check.Names());
  Await(update);
  EXPECT_EQ(update.Status(), AsyncOperationStatus::Succeeded);
  check = ContentNetwork::CheckForCatalogUpdates();
  Await(check);
  EXPECT_TRUE(check.Names().empty());

  ContentRequest text = ContentNetwork::GetTextAsync("b/three.txt");
  Await(text);
  EXPECT_EQ(text.Text(), "3333333");
  // The names climb out directly, start at the root, or climb out after first going into a folder;
  // the last stays inside but does not exist. All of them end as failed requests with empty text.
  for (const char* outside : {"../secret.txt", "/etc/hostname", "b/../../x", "missing.txt"}) {
    ContentRequest refused = ContentNetwork::GetTextAsync(outside);
    Await(refused);
    EXPECT_EQ(refused.Status(), AsyncOperationStatus::Failed) << outside;
    EXPECT_TRUE(refused.Text().empty()) << outside;
  }
}

// A request made before Close must still finish, as failed, or whoever waits for it would never be
// released. The fixture's destructor closes again afterwards, so a second Close has to be
// accepted.
TEST_F(ContentNetworkTest, WithoutANetworkEverythingIsBuiltInAndRequestsOfAClosedOneFail) {
  ContentRequest pending = ContentNetwork::GetDownloadSizeAsync("A");
  ContentNetwork::Close();
  Await(pending);
  EXPECT_EQ(pending.Status(), AsyncOperationStatus::Failed);
  // Without a network the size query succeeds with 0, since no label is left to download.
  EXPECT_EQ(SizeOf("A"), 0);
  // The label's asset is read from the content folder again.
  EXPECT_EQ(LoadText("a/one"), std::string(25, '1'));
}

}  // namespace
