// The launch's loader over a small content network of its own, and the labels of the sample content.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "resources/addressable_loader.h"
#include "app/app_fixture.h"
#include "platform/asset_catalog.h"
#include "platform/content_network.h"
#include "platform/log.h"
#include "platform/services/application.h"
#include "support/content_folder.h"

namespace {

namespace fs = std::filesystem;
using Mirel::Addressable::AddressableLoader;
using Mirel::Addressable::DownloadInfo;
using platform::ContentNetwork;

// Opens a content network over a folder of three small files, with a cache folder next to it.
// Measure and Download wrap the loader's callbacks and step frames until an answer comes, so that
// the tests can compare plain values.
class AddressableLoaderTest : public app_test::AppTest {
 protected:
  // The cache path is built from the source's path, so source has to stay declared before cache.
  AddressableLoaderTest() : source("loader_source"), cache(source.path() + "_cache") {
    // Three of the labels have files; the others are empty and measure 0.
    source.Add("tables/a", "tables/a.json", "TextAsset", std::string(300, 'a'), {"DataTable"});
    source.Add("sound/b", "sound/b.json", "TextAsset", std::string(120, 'b'), {"DownloadAsset/sound"});
    source.Add("projectile/c", "projectile/c.json", "TextAsset", std::string(50, 'c'), {"DownloadAsset/projectile"});
    // Files left by an earlier run would count as downloaded and measure 0, so the cache is
    // emptied before the network opens on it.
    fs::remove_all(cache);
    ContentNetwork::Open(source.path(), cache.string(), AddressableLoader::LIST_DOWNLOAD_ASSET_LABEL);
    // At 100 bytes a frame the 300 bytes of the first label need several frames, which gives the
    // progress reports something to show.
    ContentNetwork::SetBytesPerFrame(100);
  }
  ~AddressableLoaderTest() override {
    // The network is closed before its cache folder is removed. The error code overload keeps a
    // failed removal from throwing out of the destructor.
    ContentNetwork::Close();
    std::error_code ignored;
    fs::remove_all(cache, ignored);
  }

  struct Sizes {
    bool answered = false;
    int calls = 0;
    bool success = false;
    // Starts at -1 so that a measurement that never answered cannot be taken for one that found
    // nothing.
    int64_t total = -1;
    DownloadInfo sizes;
  };
  Sizes Measure() {
    Sizes result;
    AddressableLoader::instance()->initialize([&result](bool ok, int64_t total, const DownloadInfo& sizes) {
      ++result.calls;
      result.answered = true;
      result.success = ok;
      result.total = total;
      result.sizes = sizes;
    });
    // Waiting is limited to 100 frames so that a missing answer fails the test instead of hanging
    // it. The three frames after it would let a second, unwanted answer show up in the call count.
    for (int i = 0; i < 100 && !result.answered; ++i) Frames(1);
    Frames(3);
    return result;
  }

  struct Report {
    NetworkRequestResult result;
    int64_t bytes;
    float fraction;
    // Compares the fraction exactly as well, so expected reports must use values the loader
    // produces without rounding, such as 0 and 1.
    bool operator==(const Report&) const = default;
  };
  std::vector<Report> Download(int64_t total, const DownloadInfo& sizes) {
    std::vector<Report> reports;
    bool ended = false;
    AddressableLoader::instance()->run_download(total, sizes, [&](NetworkRequestResult r, int64_t bytes, float fraction) {
      reports.push_back({r, bytes, fraction});
      // Any result but Wait is final and ends the stepping below. The extra frames after that
      // would record a second final report.
      if (r != NetworkRequestResult::Wait) ended = true;
    });
    for (int i = 0; i < 200 && !ended; ++i) Frames(1);
    Frames(3);
    return reports;
  }

  test_support::ContentFolder source;
  fs::path cache;
};

TEST_F(AddressableLoaderTest, MeasuresOnlyLabelsWithBytesInListOrderAndDownloadsThemWithProgressPerLabel) {
  const Sizes measured = Measure();
  ASSERT_TRUE(measured.success);
  EXPECT_EQ(measured.calls, 1);
  // 300 + 120 + 50 = 470. The labels without files add nothing and must be absent from the table
  // as well.
  EXPECT_EQ(measured.total, 470);
  DownloadInfo expected;
  expected.Add("DataTable", 300);
  expected.Add("DownloadAsset/sound", 120);
  expected.Add("DownloadAsset/projectile", 50);
  EXPECT_EQ(measured.sizes, expected);

  const std::vector<Report> reports = Download(measured.total, measured.sizes);
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(reports.back(), (Report{NetworkRequestResult::Success, 470, 1.0f}));
  // Every progress report names its label's bytes, and within a label the share only grows.
  std::set<int64_t> labelsSeen;
  float last = -1.0f;
  int64_t lastBytes = -1;
  // The last report is the final one and is left out. Writing the bound as i + 1 avoids the
  // wrap-around that size() - 1 would give on an empty list.
  for (size_t i = 0; i + 1 < reports.size(); ++i) {
    const Report& r = reports[i];
    ASSERT_EQ(r.result, NetworkRequestResult::Wait);
    // The three labels differ in size, so a change in the byte count marks the start of the next
    // label. The floor then drops to -1, which lets the new label begin at 0 again.
    if (r.bytes != lastBytes) last = -1.0f;
    EXPECT_GE(r.fraction, last);
    last = r.fraction;
    lastBytes = r.bytes;
    labelsSeen.insert(r.bytes);
  }
  EXPECT_EQ(labelsSeen, (std::set<int64_t>{300, 120, 50}));
  // DataTable at 100 bytes a frame takes several frames of its own.
  EXPECT_GE(std::count_if(reports.begin(), reports.end(), [](const Report& r) { return r.bytes == 300; }), 3);

  // A second measurement finds nothing to download; an empty table succeeds at once.
  const Sizes again = Measure();
  EXPECT_TRUE(again.success);
  EXPECT_EQ(again.total, 0);
  EXPECT_TRUE(again.sizes.empty());
  EXPECT_EQ(Download(0, {}), (std::vector<Report>{{NetworkRequestResult::Success, 0, 1.0f}}));
}

TEST_F(AddressableLoaderTest, AFailingSizeQueryStopsTheMeasurementAtThatLabel) {
  platform::LogCapture capture;
  ContentNetwork::FailSizeQuery("DownloadAsset/sound");
  const Sizes measured = Measure();
  EXPECT_EQ(measured.calls, 1);
  EXPECT_FALSE(measured.success);
  // The first label's 300 bytes were measured before the failure, yet a failed measurement hands
  // out neither a partial total nor a partial table.
  EXPECT_EQ(measured.total, 0);
  EXPECT_TRUE(measured.sizes.empty());
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Info, "AddressableLoader GetDownloadSize DownloadAsset/sound - Status :Failed"));
  // The labels after it are not asked.
  EXPECT_FALSE(capture.Contains(platform::LogLevel::Info, "AddressableLoader GetDownloadSize DownloadAsset/spine"));
}

TEST_F(AddressableLoaderTest, ALabelFailingHalfwayEndsTheDownloadOnceAndKeepsTheLabelsBeforeIt) {
  const Sizes measured = Measure();
  // The failure comes after 60 of the label's 120 bytes, so it hits a download in progress and not
  // one about to start.
  ContentNetwork::FailDownloadAfter("DownloadAsset/sound", 60);
  const std::vector<Report> reports = Download(measured.total, measured.sizes);
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(reports.back(), (Report{NetworkRequestResult::Fail, 0, 0.0f}));
  EXPECT_EQ(std::count_if(reports.begin(), reports.end(), [](const Report& r) { return r.result != NetworkRequestResult::Wait; }), 1);
  // The projectile label was never started; the tables stay downloaded.
  EXPECT_EQ(std::count_if(reports.begin(), reports.end(), [](const Report& r) { return r.bytes == 50; }), 0);
  ContentNetwork::ClearFailures();
  const Sizes after = Measure();
  DownloadInfo left;
  left.Add("DownloadAsset/sound", 120);
  // The half-loaded label is measured at its full 120 bytes again, so the 60 that arrived do not
  // count. The finished tables no longer appear.
  left.Add("DownloadAsset/projectile", 50);
  EXPECT_EQ(after.sizes, left);
}

TEST_F(AddressableLoaderTest, TheCatalogueHashReportsItsTextOrFailOnceAndTheCatalogueUpdateCompletes) {
  std::vector<std::string> answers;
  // Clears the earlier answers first, so that each check sees those of its own request. Five
  // frames leave room for a repeated answer to show.
  auto ask = [&] {
    answers.clear();
    AddressableLoader::instance()->download_catalog_hash([&answers](const std::string& text) { answers.push_back(text); });
    Frames(5);
  };
  ask();
  // The folder holds no hash file yet, and the loader reports that as a text, not as an empty
  // answer.
  EXPECT_EQ(answers, (std::vector<std::string>{"FAIL"}));
  const std::string version = platform::Application::version();
  // The version appears both as a folder and in the file name. It is read from the application so
  // that the path matches what the loader asks for.
  source.Write("Android/Dev/" + version + "/catalog_" + version + ".hash", "0123abcd");
  ask();
  EXPECT_EQ(answers, (std::vector<std::string>{"0123abcd"}));

  platform::LogCapture capture;
  platform::AsyncOperation update = AddressableLoader::instance()->update_catalog();
  for (int i = 0; i < 10 && !update.isDone(); ++i) Frames(1);
  EXPECT_TRUE(update.isDone());
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Info, "AddressableLoader Check Catalog Status :Succeeded"));
  // An update that finds no changed catalogue still has to finish, or the launch would wait on it
  // for ever.
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Info, "AddressableLoader Check Catalog count :0"));
}

TEST(AddressableLoaderContentTest, TheSampleContentCarriesEveryDownloadLabel) {
  const std::string built = test_support::BuiltContentFolder();
  ASSERT_FALSE(built.empty());
  std::vector<platform::ResourceLocation> locations;
  std::string error;
  ASSERT_TRUE(platform::Assets::ReadCatalog(built, locations, error)) << error;
  for (const std::string& label : AddressableLoader::LIST_DOWNLOAD_ASSET_LABEL) {
    // A catalogue row counts only if it carries the label and its file is really there, so a row
    // left behind without its file does not satisfy the check.
    const auto carried = std::count_if(locations.begin(), locations.end(), [&](const platform::ResourceLocation& l) {
      return std::find(l.labels.begin(), l.labels.end(), label) != l.labels.end() &&
             fs::exists(fs::path(built) / l.path);
    });
    EXPECT_GT(carried, 0) << label;
  }
}

}  // namespace
