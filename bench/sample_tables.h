#pragma once
// Every table of the sample content imported from its CSV text and registered the way the load
// does, once per program. A benchmark may give some tables generated text instead. Also the sample
// saved player.
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "data/register_table_types.h"
#include "data/table/table_asset.h"
#include "data/table/table_importers.h"
#include "data/table_manager.h"
#include "platform/asset.h"
#include "platform/log.h"
#include "platform/text_asset.h"
#include "tools/import/register_table_importers.h"

namespace bench_support {

// The CSV text of a table address; empty to read the sample file.
using CsvOverride = std::function<std::string(std::string_view address)>;

inline void LoadSampleTables(const CsvOverride& generated = {}) {
  static std::vector<std::unique_ptr<platform::Asset>> assets;
  if (!assets.empty()) return;
  platform::Log::SetSink(nullptr);
  namespace fs = std::filesystem;
  const fs::path tables = fs::path(__FILE__).parent_path().parent_path() / "content" / "tables";
  TableSet& set = TableManager::Instance()->GetTableSet();
  RegisterTableImporters();
  for (const std::string& typeName : TableAssetTypeNames()) {
    std::unique_ptr<platform::Asset> asset = platform::AssetTypeRegistry::Create(typeName);
    auto* table = dynamic_cast<ITableAsset*>(asset.get());
    if (table == nullptr) continue;
    const std::string address(table->CsvAddress());
    std::string text = generated ? generated(address) : std::string();
    if (text.empty()) {
      std::ifstream in(tables / (address + ".csv"), std::ios::binary);
      std::ostringstream file;
      file << in.rdbuf();
      text = file.str();
    }
    const platform::TextAsset csv{typeName, text};
    TableImporters::Import(*table, &csv);
    table->Initialize();
    set.Register(*table);
    assets.push_back(std::move(asset));
  }
  set.RunOnLoad();
}

// The text of the sample saved player.
inline std::string SamplePlayerDocument() {
  const auto path = std::filesystem::path(__FILE__).parent_path().parent_path() / "content" / "saves" / "sample_player.json";
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace bench_support
