/*
 * Turns a content folder into the built data: JSON tables, the other content files and a catalogue
 * that says where to find them. RunDataBuild imports each registered table in memory through
 * ImportTableText, then runs the text, sound, asset, font and template steps and the reference
 * check. Problems collect in the result's messages and one failed flag, so a single run can report
 * faults from several steps. Only when that flag is still clear do the files go out through
 * WriteWhole, with the catalogue last.
 */
#include "tools/data_build.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

#include "data/register_table_types.h"
#include "data/table/csv_field_info.h"
#include "data/table/csv_import_report.h"
#include "data/table/csv_text.h"
#include "data/table/table_asset.h"
#include "data/table/table_importers.h"
#include "platform/asset.h"
#include "platform/asset_catalog.h"
#include "platform/log.h"
#include "platform/text_asset.h"
#include "platform/utf8.h"
#include "tools/import/register_table_importers.h"
#include "tools/asset_content_build.h"
#include "tools/content_files.h"
#include "tools/content_reference_check.h"
#include "tools/font_build.h"
#include "tools/sound_clip_build.h"
#include "tools/string_table_build.h"
#include "tools/template_build.h"

namespace tools {
namespace {

namespace fs = std::filesystem;

struct BuiltTable {
  std::string address;
  std::string typeName;
  std::string text;
  size_t rows = 0;
};

// Writes beside the target and renames over it, so a reader never sees half a file.
bool WriteWhole(const fs::path& path, const std::string& text, std::string& error) {
  const fs::path temporary = path.string() + ".tmp";
  {
    // Binary mode keeps line ends as they are on every platform. The enclosing block closes the
    // stream before the rename, which Windows would refuse for a file still open.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    // Pushes the buffered text out now, so a full disk shows in the stream's state before it is
    // tested.
    out.flush();
    if (!out) {
      error = "cannot write " + temporary.string();
      std::error_code ignored;
      fs::remove(temporary, ignored);
      return false;
    }
  }
  std::error_code ec;
  fs::rename(temporary, path, ec);
  if (ec) {
    error = "cannot replace " + path.string() + ": " + ec.message();
    fs::remove(temporary, ec);
    return false;
  }
  return true;
}

// Import problems go to the report; the log lines of the import would only repeat them.
class QuietLog {
 public:
  // Keeps the sink it displaces, and the destructor puts it back even when an import throws.
  QuietLog() : previous_(platform::Log::SetSink(nullptr)) {}
  ~QuietLog() { platform::Log::SetSink(std::move(previous_)); }

 private:
  platform::LogSink previous_;
};

// Where the first byte that starts no UTF-8 sequence stands; npos when the text is all UTF-8.
size_t FirstNonUtf8Byte(std::string_view text) {
  // The loop has no step of its own: DecodeUtf8 moves pos past what it read.
  for (size_t pos = 0; pos < text.size();) {
    const size_t start = pos;
    // U+FFFD read from one byte is a bad byte; read from three it is the character itself.
    if (platform::DecodeUtf8(text, pos) == platform::kReplacementCharacter && pos == start + 1) return start;
  }
  return std::string_view::npos;
}

}  // namespace

// True means that written was filled. It does not vouch for the report, so RunDataBuild asks
// report.HasErrors() as well.
bool ImportTableText(ITableAsset& table, const platform::TextAsset& text, CsvImportReport& report,
                     std::string& written) {
  CsvImportReport::Scope scope(report);
  QuietLog quiet;
  try {
    // A stored asset is JSON, which holds UTF-8 only: a byte that is not is the CSV's fault, and is
    // reported where it stands rather than when the asset is written.
    if (const size_t bad = FirstNonUtf8Byte(text.text); bad != std::string_view::npos) {
      const size_t lineStart = bad == 0 ? 0 : text.text.rfind('\n', bad - 1) + 1;  // npos + 1 is 0
      const int line = 1 + static_cast<int>(std::count(text.text.begin(), text.text.begin() + bad, '\n'));
      CsvImportReport::Error(text.name, line, {},
                             "not UTF-8: byte " + std::to_string(bad - lineStart + 1) + " of the line");
      return false;
    }
    if (csv_text::SplitLines(text.text).size() < 2)
      CsvImportReport::Error(text.name, 0, {}, "the text needs a header line and a line end");
    TableImporters::Import(table, &text);
    written = table.WriteAssetText();
    return true;
  } catch (const CsvImportError&) {
    // Already reported with its place.
  } catch (const std::exception& e) {
    CsvImportReport::Error(text.name, 0, {}, e.what());
  }
  return false;
}

DataBuildResult RunDataBuild(const DataBuildOptions& options) {
  DataBuildResult result;
  RegisterTableAssetTypes();
  RegisterTableImporters();
  std::vector<BuiltTable> built;
  bool failed = false;

  for (const std::string& typeName : TableAssetTypeNames()) {
    std::unique_ptr<platform::Asset> asset = platform::AssetTypeRegistry::Create(typeName);
    // The cast also gives null when Create returned nothing, so one test covers both cases.
    auto* table = dynamic_cast<ITableAsset*>(asset.get());
    if (!table) {
      result.messages.push_back(typeName + ": error: not a table asset type");
      failed = true;
      continue;
    }
    if (!TableImporters::HasImporter(*table)) {
      result.messages.push_back(typeName + ": error: the table has no importer");
      failed = true;
      continue;
    }
    const std::string address(table->CsvAddress());
    const fs::path csvPath = fs::path(options.contentDir) / "tables" / (address + ".csv");
    platform::TextAsset text{csvPath.string(), {}};
    if (!ReadText(csvPath, text.text)) {
      result.messages.push_back(csvPath.string() + ": error: the table " + typeName + " has no CSV here");
      failed = true;
      continue;
    }
    CsvImportReport report;
    std::string written;
    if (ImportTableText(*table, text, report, written))
      built.push_back(BuiltTable{address, typeName, std::move(written), table->RowCount()});
    for (const CsvImportReport::Issue& issue : report.Issues()) result.messages.push_back(CsvImportReport::Describe(issue));
    // A failed import reaches the flag only here, so each false return of ImportTableText needs an
    // error in the report.
    if (report.HasErrors()) failed = true;
  }
  std::vector<BuiltFile> texts;
  if (!ImportStringTables(options.contentDir, texts, result.messages)) failed = true;
  std::vector<BuiltFile> clips;
  std::vector<platform::ResourceLocation> clipLocations;
  // The asset and font steps below are handed the same two lists, so they are not for sound alone.
  if (!BuildSoundClips(options.contentDir, clips, clipLocations, result.messages)) failed = true;
  if (!BuildAssetContent(options.contentDir, clips, clipLocations, result.messages)) failed = true;
  if (!BuildFonts(options.contentDir, clips, clipLocations, result.messages)) failed = true;
  std::vector<BuiltFile> templates;
  if (!BuildTemplates(options.contentDir, templates, result.messages)) failed = true;
  if (!CheckContentReferences(options.contentDir, result.messages)) failed = true;
  if (failed) return result;

  std::error_code ec;
  fs::create_directories(fs::path(options.outDir) / "tables", ec);
  // The test of ec comes first because a successful second call would clear the error of the
  // first.
  if (!ec && !texts.empty()) fs::create_directories(fs::path(options.outDir) / "texts", ec);
  if (ec) {
    result.messages.push_back(options.outDir + ": error: cannot create the output folder: " + ec.message());
    return result;
  }
  std::vector<platform::ResourceLocation> locations;
  for (const BuiltTable& table : built) {
    const std::string file = "tables/" + table.address + ".json";
    std::string error;
    if (!WriteWhole(fs::path(options.outDir) / file, table.text, error)) {
      result.messages.push_back(error);
      return result;
    }
    // Address "ItemTable" is listed with the file "tables/ItemTable.json", relative to the output
    // folder.
    locations.push_back({table.address, file, table.typeName, {"DataTable"}});
    result.rows += table.rows;
  }
  texts.insert(texts.end(), std::make_move_iterator(clips.begin()), std::make_move_iterator(clips.end()));
  texts.insert(texts.end(), std::make_move_iterator(templates.begin()), std::make_move_iterator(templates.end()));
  for (const BuiltFile& file : texts) {
    std::string error;
    // The result in ec is not looked at: without the folder, WriteWhole cannot open its file and
    // reports that.
    fs::create_directories((fs::path(options.outDir) / file.path).parent_path(), ec);
    if (!WriteWhole(fs::path(options.outDir) / file.path, file.text, error)) {
      result.messages.push_back(error);
      return result;
    }
  }
  locations.insert(locations.end(), clipLocations.begin(), clipLocations.end());
  // The catalogue goes last: until it is replaced, the previous build stays whole.
  std::string error;
  if (!WriteWhole(fs::path(options.outDir) / platform::Assets::CATALOG_FILE, platform::Assets::CatalogText(locations), error)) {
    result.messages.push_back(error);
    return result;
  }
  // Returning earlier leaves tables and ok unset, though rows may already hold a partial sum.
  result.tables = built.size();
  result.ok = true;
  return result;
}

}  // namespace tools
