#pragma once
// A small table of the tests' own, a content folder written the way the data build writes it, and a
// component that runs the table load.
#include <gtest/gtest.h>

#include "test_paths.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/table/csv_data.h"
#include "data/table/table_asset.h"
#include "data/register_table_types.h"
#include "data/table/table_importers.h"
#include "data/table_manager.h"
#include "platform/asset.h"
#include "platform/asset_catalog.h"
#include "platform/engine.h"
#include "platform/engine_fixture.h"
#include "platform/text_asset.h"
#include "ui/framework/ui_manager.h"

namespace table_test {

struct TestRow {
  static constexpr CSVData CSV_DATA{"TestRows", "id"};
  int32_t id = 0;
  std::string name;
  int32_t value = 0;
  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("id", &TestRow::id), platform::Field("name", &TestRow::name),
                           platform::Field("value", &TestRow::value));
  }
};

class TestRowTable : public Table<TestRow> {
 public:
  explicit TestRowTable(int capacity) : Table<TestRow>(capacity) { lastMade = this; }
  ~TestRowTable() override {
    if (lastMade == this) lastMade = nullptr;
  }
  void OnLoad() override {
    ++onLoadCalls;
    if (probe) probe();
  }
  int onLoadCalls = 0;
  // Runs inside OnLoad, to look at the other tables at that moment.
  static inline std::function<void()> probe;
  // The newest table, to watch a fill in progress.
  static inline TestRowTable* lastMade = nullptr;
};

class TestRowAsset : public TableAsset<TestRow, TestRowTable> {
 public:
  std::unique_ptr<TestRowTable> CreateTable(int capacity) override { return std::make_unique<TestRowTable>(capacity); }
  int32_t GetKey(TestRow& row) override { return row.id; }
  int SameFrameLoadCount() const override { return sameFrameLoadCount; }
  static inline int sameFrameLoadCount = DEFAULT_SAME_FRAME_LOAD_COUNT;
};

inline const char* kTestRowAssetType = "TestRowAsset";

// The sample content as the data build wrote it. Tests run in the build folder.
inline std::string BuiltContentFolder() {
  return test_paths::BuildDir() + "/content";
}

// Runs routines for the tests.
class Runner : public platform::Component {};

// A content folder in the test's temporary directory.
class ContentFolder {
 public:
  explicit ContentFolder(const std::string& name) {
    path_ = (std::filesystem::temp_directory_path() / ("rpg_" + name + "_" + std::to_string(::getpid()))).string();
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_ + "/tables");
  }
  ~ContentFolder() { std::filesystem::remove_all(path_); }

  const std::string& path() const { return path_; }

  // Imports the CSV into an asset of the given type and adds it under the address.
  void AddTable(const std::string& address, const std::string& typeName, const std::string& csv) {
    std::unique_ptr<platform::Asset> asset = platform::AssetTypeRegistry::Create(typeName);
    ASSERT_NE(asset, nullptr) << typeName;
    auto* table = dynamic_cast<ITableAsset*>(asset.get());
    ASSERT_NE(table, nullptr);
    platform::TextAsset text{address + ".csv", csv};
    TableImporters::Import(*table, &text);
    const std::string file = "tables/" + address + ".json";
    Write(file, table->WriteAssetText());
    locations_.push_back({address, file, typeName, {"DataTable"}});
    WriteCatalog();
  }

  // Writes any other asset's stored bytes and lists it under the address.
  void AddFile(const std::string& address, const std::string& file, const std::string& typeName, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path_ + "/" + file).parent_path());
    Write(file, bytes);
    locations_.push_back({address, file, typeName, {}});
    WriteCatalog();
  }

  // Adds a catalogue entry for a file that is not there.
  void AddMissing(const std::string& address, const std::string& typeName) {
    locations_.push_back({address, "tables/" + address + ".json", typeName, {"DataTable"}});
    WriteCatalog();
  }

  std::string Read(const std::string& file) const {
    std::ifstream in(path_ + "/" + file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void Write(const std::string& file, const std::string& text) const {
    std::ofstream out(path_ + "/" + file, std::ios::binary | std::ios::trunc);
    out << text;
  }
  void RemoveCatalog() const { std::filesystem::remove(path_ + "/" + platform::Assets::CATALOG_FILE); }

 private:
  void WriteCatalog() { Write(platform::Assets::CATALOG_FILE, platform::Assets::CatalogText(locations_)); }

  std::string path_;
  std::vector<platform::ResourceLocation> locations_;
};

// An engine, a runner and a content folder; the load runs as the game runs it.
class TableLoadTest : public platform_test::EngineTest {
 protected:
  TableLoadTest() : content(::testing::UnitTest::GetInstance()->current_test_info()->name()) {
    RegisterTableAssetTypes();
    platform::AssetTypeRegistry::Register<TestRowAsset>(kTestRowAssetType);
    TestRowAsset::sameFrameLoadCount = TestRowAsset::DEFAULT_SAME_FRAME_LOAD_COUNT;
    TestRowTable::probe = nullptr;
    TestRowTable::lastMade = nullptr;
    platform::Assets::SetContentFolder(content.path());
    platform::Assets::HoldRequests(false);
    UIManager::ResetNoticePopup();
    runner = engine->CreateNode("runner")->AddComponent<Runner>();
  }
  ~TableLoadTest() override {
    platform::Assets::FailHeldRequests("test over");
    platform::Assets::HoldRequests(false);
  }

  platform::RoutineHandle StartLoad() { return runner->StartRoutine(TableManager::Instance()->Initialize()); }

  // Runs frames until the load ends; the number of frames it took.
  int LoadToEnd(int limit = 1000) {
    platform::RoutineHandle handle = StartLoad();
    int frames = 0;
    while (handle.IsRunning() && frames < limit) {
      Frames(1);
      ++frames;
    }
    EXPECT_FALSE(handle.IsRunning());
    return frames;
  }

  ContentFolder content;
  Runner* runner = nullptr;
};

}  // namespace table_test
