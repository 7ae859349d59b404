#pragma once
// The sample content's tables imported straight from their CSV files and registered with the table
// manager, once per benchmark program; a benchmark may put generated rows in place of a table.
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

namespace bench_content {

inline std::filesystem::path SourceContent() {
  return std::filesystem::path(__FILE__).parent_path().parent_path() / "content";
}

// generated(address) gives a table's CSV text, or an empty text for the sample file's.
class Tables {
 public:
  explicit Tables(const std::function<std::string(std::string_view)>& generated = {}) {
    platform::Log::SetSink(nullptr);
    const std::filesystem::path tables = SourceContent() / "tables";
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
      assets_.push_back(std::move(asset));
    }
    set.RunOnLoad();
  }

 private:
  std::vector<std::unique_ptr<platform::Asset>> assets_;
};

}  // namespace bench_content
