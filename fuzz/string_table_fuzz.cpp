// A string table of the built texts ("texts/<table>_<locale>.json") read the way the localisation
// loads one (FolderStringTableSource, then LocalizationSettings::LoadTableAsync). A table that does
// not read fails the load with a reason; one that reads finds every key at its last entry, through
// the settings too, and writes back text that reads the same.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "platform/localization.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kTable = "GameTextTable";
constexpr const char* kLocale = "ko";

fs::path TextsFolder() {
  // Static, so the folder object outlives this call and one folder serves the whole run; a local
  // one would be destroyed before the returned path is used.
  static const fuzz::ScratchFolder run("rpg-fuzz-strings");
  return run.path();
}

void CheckKeys(const platform::StringTable& table) {
  const std::vector<platform::StringTableEntry>& entries = table.entries();
  for (size_t i = 0; i < entries.size(); ++i) {
    const platform::StringTableEntry* found = table.GetEntry(entries[i].key);
    fuzz::Check(found != nullptr && found->key == entries[i].key, "an entry is not found by its key", entries[i].key);
    // The pointers compare as positions, which needs GetEntry to answer from this same list. With
    // keys a, b, a the first a must be found at index 0 or later and the last at index 2 or later,
    // so only index 2 passes both.
    fuzz::Check(found >= &entries[i], "a key repeated later is found at an earlier entry", entries[i].key);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::RegisterTypesOnce();
  static const fs::path folder = TextsFolder();
  {
    // Each input overwrites the same file. Truncation drops the tail of a longer earlier input,
    // binary mode keeps the bytes as given, and the inner scope closes the stream so that the
    // loads below see them all.
    std::ofstream out(folder / platform::StringTable::AssetFileName(kTable, kLocale), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  platform::FolderStringTableSource source(folder);
  std::unique_ptr<platform::StringTable> table;
  try {
    // A throw leaves table null, which is how the later steps know that the load was refused.
    table = source.Load(kTable, kLocale);
    fuzz::Check(table != nullptr, "a table file that exists loaded as missing");
  } catch (const std::exception& e) {
    fuzz::Check(*e.what() != '\0', "a table refused without a reason");
  }

  platform::LocalizationSettings settings({{kLocale, "Korean"}}, std::make_unique<platform::FolderStringTableSource>(folder));
  const platform::Locale* locale = settings.GetLocale(kLocale);
  const platform::AsyncOperation load = settings.LoadTableAsync(kTable, locale);
  fuzz::Check(load.isDone(), "a load with no engine did not finish at once");
  fuzz::Check(load.failed() == (table == nullptr), "the settings and the source disagree on a table");
  if (!table) return 0;

  CheckKeys(*table);
  for (const platform::StringTableEntry& entry : table->entries()) {
    const platform::StringTableEntry* found = settings.GetTableEntry(kTable, entry.key, locale, false);
    fuzz::Check(found != nullptr && found->key == entry.key, "a loaded entry is not found through the settings", entry.key);
    // Compared with the table's own lookup, not with entry, because entry may be an earlier
    // duplicate whose text the last one replaces.
    fuzz::Check(found->localizedValue == table->GetEntry(entry.key)->localizedValue,
                "the settings find another text for a key", entry.key);
  }

  const std::string written = platform::WriteDataAsset(*table);
  platform::StringTable again;
  try {
    platform::ReadDataAsset("again", written, again);
  } catch (const std::exception& e) {
    fuzz::Fail("a written table does not read back", e.what());
  }
  // The first written text is the reference, not the input, which may be laid out differently and
  // still read.
  fuzz::Check(platform::WriteDataAsset(again) == written, "a written table reads back different", written);
  fuzz::Check(again.tableName() == table->tableName() && again.localeCode() == table->localeCode(),
              "a written table reads back under another name");
  CheckKeys(again);
  return 0;
}
