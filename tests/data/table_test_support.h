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

}  // namespace table_test

// Compiled once, in table_test_support.cpp.
extern template class Table<table_test::TestRow>;

namespace table_test {

class TestRowTable : public Table<TestRow> {
 public:
  explicit TestRowTable(int capacity);
  ~TestRowTable() override;
  void OnLoad() override;
  int onLoadCalls = 0;
  // Runs inside OnLoad, to look at the other tables at that moment.
  static std::function<void()> probe;
  // The newest table, to watch a fill in progress.
  static inline TestRowTable* lastMade = nullptr;
};

}  // namespace table_test

extern template class TableAsset<table_test::TestRow, table_test::TestRowTable>;

namespace table_test {

class TestRowAsset : public TableAsset<TestRow, TestRowTable> {
 public:
  ~TestRowAsset() override;
  std::unique_ptr<TestRowTable> CreateTable(int capacity) override;
  int32_t GetKey(TestRow& row) override;
  int SameFrameLoadCount() const override;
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
  explicit ContentFolder(const std::string& name);
  ~ContentFolder();

  const std::string& path() const { return path_; }

  // Imports the CSV into an asset of the given type and adds it under the address.
  void AddTable(const std::string& address, const std::string& typeName, const std::string& csv);

  // Writes any other asset's stored bytes and lists it under the address.
  void AddFile(const std::string& address, const std::string& file, const std::string& typeName, const std::string& bytes,
               std::vector<std::string> labels = {}) {
    std::filesystem::create_directories(std::filesystem::path(path_ + "/" + file).parent_path());
    Write(file, bytes);
    locations_.push_back({address, file, typeName, std::move(labels)});
    WriteCatalog();
  }

  // Adds a catalogue entry for a file that is not there.
  void AddMissing(const std::string& address, const std::string& typeName);

  std::string Read(const std::string& file) const;
  void Write(const std::string& file, const std::string& text) const;
  void RemoveCatalog() const;

 private:
  void WriteCatalog();

  std::string path_;
  std::vector<platform::ResourceLocation> locations_;
};

// An engine, a runner and a content folder; the load runs as the game runs it.
class TableLoadTest : public platform_test::EngineTest {
 protected:
  TableLoadTest();
  ~TableLoadTest() override;

  platform::RoutineHandle StartLoad();

  // Runs frames until the load ends; the number of frames it took.
  int LoadToEnd(int limit = 1000);

  ContentFolder content;
  Runner* runner = nullptr;
};

}  // namespace table_test
