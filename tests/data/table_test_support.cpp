// The tests' own table and the table-load fixture, compiled once for every test binary that uses them.
#include "data/table_test_support.h"

#include "test_paths.h"

// These instantiations are the single definitions behind the header's extern template
// declarations. Without them, test binaries that use the table would fail to link.
template class Table<table_test::TestRow>;
template class TableAsset<table_test::TestRow, table_test::TestRowTable>;

namespace table_test {

std::function<void()> TestRowTable::probe;

TestRowTable::TestRowTable(int capacity) : Table<TestRow>(capacity) { lastMade = this; }
TestRowTable::~TestRowTable() {
  // Clears the pointer only while it still names this table. With A made and then B, destroying A
  // leaves it on B, and destroying B leaves null, not A.
  if (lastMade == this) lastMade = nullptr;
}
void TestRowTable::OnLoad() {
  // Counted before the probe runs, so a probe that reads the counter sees the current call
  // included.
  ++onLoadCalls;
  if (probe) probe();
}

TestRowAsset::~TestRowAsset() = default;
std::unique_ptr<TestRowTable> TestRowAsset::CreateTable(int capacity) { return std::make_unique<TestRowTable>(capacity); }
int32_t TestRowAsset::GetKey(TestRow& row) { return row.id; }
int TestRowAsset::SameFrameLoadCount() const { return sameFrameLoadCount; }

ContentFolder::ContentFolder(const std::string& name) {
  path_ = test_paths::TempFolder("rpg_", name);
  // Leftovers of an earlier run with the same name go first. The tables folder is made here
  // because Write opens files without creating directories.
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_ + "/tables");
}
ContentFolder::~ContentFolder() { std::filesystem::remove_all(path_); }

void ContentFolder::AddTable(const std::string& address, const std::string& typeName, const std::string& csv) {
  std::unique_ptr<platform::Asset> asset = platform::AssetTypeRegistry::Create(typeName);
  // A fatal assertion leaves only this function. The calling test goes on, without the table in
  // the catalogue.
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

void ContentFolder::AddMissing(const std::string& address, const std::string& typeName) {
  locations_.push_back({address, "tables/" + address + ".json", typeName, {"DataTable"}});
  WriteCatalog();
}

std::string ContentFolder::Read(const std::string& file) const {
  // A file that can't be opened reads as an empty string.
  std::ifstream in(path_ + "/" + file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
void ContentFolder::Write(const std::string& file, const std::string& text) const {
  std::ofstream out(path_ + "/" + file, std::ios::binary | std::ios::trunc);
  out << text;
}
// The locations stay in memory, so the next added entry writes the whole catalogue again.
void ContentFolder::RemoveCatalog() const { std::filesystem::remove(path_ + "/" + platform::Assets::CATALOG_FILE); }
void ContentFolder::WriteCatalog() {
  Write(platform::Assets::CATALOG_FILE, platform::Assets::CatalogText(locations_));
}

TableLoadTest::TableLoadTest() : content(::testing::UnitTest::GetInstance()->current_test_info()->name()) {
  RegisterTableAssetTypes();
  platform::AssetTypeRegistry::Register<TestRowAsset>(kTestRowAssetType);
  // These are statics that outlive a fixture, so each test starts by putting them back.
  TestRowAsset::sameFrameLoadCount = TestRowAsset::DEFAULT_SAME_FRAME_LOAD_COUNT;
  TestRowTable::probe = nullptr;
  TestRowTable::lastMade = nullptr;
  platform::Assets::SetContentFolder(content.path());
  platform::Assets::HoldRequests(false);
  UIManager::ResetNoticePopup();
  runner = engine->CreateNode("runner")->AddComponent<Runner>();
}
TableLoadTest::~TableLoadTest() {
  // Runs before the content member is destroyed, so the folder still exists while held requests
  // are failed.
  platform::Assets::FailHeldRequests("test over");
  platform::Assets::HoldRequests(false);
}

platform::RoutineHandle TableLoadTest::StartLoad() { return runner->StartRoutine(TableManager::Instance()->Initialize()); }

int TableLoadTest::LoadToEnd(int limit) {
  platform::RoutineHandle handle = StartLoad();
  int frames = 0;
  // The limit keeps a stuck load from hanging the test: the expectation below then fails. A load
  // that ends inside StartLoad gives 0 frames.
  while (handle.IsRunning() && frames < limit) {
    Frames(1);
    ++frames;
  }
  EXPECT_FALSE(handle.IsRunning());
  return frames;
}

}  // namespace table_test
