/*
 * Prepares a scene in which single shop cells can be tested without the whole shop window. SetUp
 * expands the cell template from the content sources, may register the buy popup's prefab, loads a
 * field map and clears purchases and ad removal. Tests then take or add a shop row, build a cell
 * from it, wait for the popup and move the server time forward. Rows added on the way are
 * remembered by id, and TearDown takes them out of the shared table again.
 */
#include "ui/windows/shop/shop_cell_fixture.h"

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "core/string_manager.h"
#include "data/table_manager.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "platform/template_asset.h"
#include "support/content_folder.h"
#include "test_paths.h"
#include "tools/template_build.h"

namespace shop_cell_test {

namespace {

// The cell part expanded as the data build expands it, from a folder that only names it.
std::unique_ptr<platform::SceneNode> ExpandCellPart() {
  namespace fs = std::filesystem;
  // The process id keeps test processes running in parallel from deleting each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("shop_cell_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  // The link makes the base path "part/shop_item.json" resolve inside the temporary folder.
  // Deleting the folder later removes the link and not the templates behind it.
  fs::create_directory_symlink(fs::path(RPG_TEST_SOURCE_DIR) / "content/templates/part", dir / "part");
  // The temporary stream is destroyed at the end of this statement, so the file is written and
  // closed before the expansion reads it.
  std::ofstream(dir / "cell.json") << R"({"name": "Cell", "base": "part/shop_item.json"})";
  std::vector<tools::ExpandedTemplate> expanded;
  std::vector<std::string> messages;
  tools::ExpandTemplates(dir, expanded, messages);
  fs::remove_all(dir);
  for (const tools::ExpandedTemplate& file : expanded)
    if (file.path == "cell.json") return platform::ReadTemplate(file.tree);
  // Messages are reported only when no cell came out. The null result then stops SetUp at its
  // ASSERT.
  for (const std::string& message : messages) ADD_FAILURE() << message;
  return nullptr;
}

}  // namespace

void ShopCellTest::SetUp() {
  BattleSceneTest::SetUp();
  if (HasFatalFailure()) return;
  BuyItemPopup::ResetStatics();
  if (PopupBuiltIn()) {
    std::string error;
    // One address names both the built file to read and the key under which the prefab is
    // registered.
    const std::string address = ResourceManager::Instance()->GetPrefabAddress(BuyItemPopup::ClassName);
    auto prefab = platform::ReadTemplateFile(test_support::BuiltContentFolder() + "/templates/" + address + ".json", error);
    ASSERT_NE(prefab, nullptr) << error;
    ResourceManager::AddBuiltInPrefab(address, std::move(prefab));
  }
  cellTemplate = ExpandCellPart();
  ASSERT_NE(cellTemplate, nullptr);
  UseSampleEnglishTexts();
  ASSERT_NE(LoadMap(MapType::Field, battle_scene_test::kField), nullptr);
  net->UpdateServerTime(serverTime);
  // Each case starts from no purchases and no ad removal.
  Hero().purchaseInfo.Reset();
  user->info.AdFree = false;
  Frames(1);
}

void ShopCellTest::TearDown() {
  BuyItemPopup::ResetStatics();
  // TearDown also runs after a SetUp that stopped early, when there may be no table manager.
  if (TableManager::HasInstance())
    if (auto* table = TableManager::Instance()->GetTable<ShopDataTable>())
      for (int32_t id : addedRows) table->Remove(id);
  BattleSceneTest::TearDown();
}

HeroData& ShopCellTest::Hero() const { return *user->CurrentHero(); }

const ShopData& ShopCellTest::Row(int32_t id) {
  const ShopData* row = TableManager::Instance()->Get<ShopData>(id);
  EXPECT_NE(row, nullptr) << id;
  // A reference has to be returned even for a missing id, so the caller gets an empty static row
  // while the test is already marked as failed.
  static const ShopData none;
  return row != nullptr ? *row : none;
}

ShopData& ShopCellTest::AddRow(const ShopData& row) {
  auto* table = TableManager::Instance()->GetTable<ShopDataTable>();
  auto copy = std::make_shared<ShopData>(row);
  EXPECT_TRUE(table->TryAdd(row.id, copy));
  addedRows.push_back(row.id);
  return *copy;
}

UIShopItem* ShopCellTest::Cell(const ShopData& row) {
  platform::SceneNode* root = UI::UIManager::Instance()->GetUIRoot(UI::UIWidget::AttachRootType::Main);
  platform::SceneNode* made = platform::Instantiate(*cellTemplate, root);
  // Gives null if the template could not be instantiated or has no UIShopItem, so callers should
  // check before use.
  UIShopItem* cell = made != nullptr ? made->GetComponent<UIShopItem>() : nullptr;
  if (cell != nullptr) cell->Refresh(row, nullptr, 0);
  return cell;
}

BuyItemPopup* ShopCellTest::Popup() {
  BuyItemPopup* popup = UI::UIManager::Instance()->GetActiveWidget<BuyItemPopup>();
  return popup != nullptr && popup->IsActive() ? popup : nullptr;
}

BuyItemPopup* ShopCellTest::WaitPopup() {
  // Waits at most 60 frames and returns null if the popup never became active.
  for (int i = 0; i < 60 && (BuyItemPopup::IsLoading() || Popup() == nullptr); ++i) Frames(1);
  return Popup();
}

void ShopCellTest::ServerSeconds(int64_t seconds) {
  // The steps add up: 10 and then 5 seconds put the server 15 seconds past the start.
  serverTime += seconds;
  net->UpdateServerTime(serverTime);
  Frames(1);
}

std::string ShopCellTest::Text(const std::string& key) { return StringManager::Instance()->GetTextOrKey(key); }

}  // namespace shop_cell_test
