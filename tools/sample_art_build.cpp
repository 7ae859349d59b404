#include "tools/sample_art_build.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "platform/data_asset.h"
#include "tools/content_files.h"
#include "tools/sample_art.h"
#include "tools/sample_painter.h"

namespace tools {

namespace {

namespace fs = std::filesystem;

// Pixels between packed sprites, so filtering never reads a neighbour.
constexpr int kGap = 2;
constexpr int kSheetWidth = 1024;

bool WriteIfChanged(const fs::path& path, const std::string& bytes, SampleArtResult& result, std::vector<std::string>& messages) {
  std::string old;
  if (ReadText(path, old) && old == bytes) return true;
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  const fs::path temporary = path.string() + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out.flush()) {
      messages.push_back(temporary.string() + ": error: cannot be written");
      return false;
    }
  }
  fs::rename(temporary, path, ec);
  if (ec) {
    messages.push_back(path.string() + ": error: cannot be replaced: " + ec.message());
    return false;
  }
  ++result.written;
  return true;
}

struct Painted {
  size_t entry;
  paint::Canvas canvas;
  int x = 0, y = 0;
};

// Shelf packing, tallest first; returns the sheet's size.
std::pair<int, int> Pack(std::vector<Painted>& parts) {
  std::vector<Painted*> order;
  for (Painted& part : parts) order.push_back(&part);
  std::stable_sort(order.begin(), order.end(), [](const Painted* a, const Painted* b) { return a->canvas.height() > b->canvas.height(); });
  int x = 0, y = 0, shelf = 0, width = 0;
  for (Painted* part : order) {
    if (x > 0 && x + part->canvas.width() > kSheetWidth) x = 0, y += shelf + kGap, shelf = 0;
    part->x = x, part->y = y;
    width = std::max(width, x + part->canvas.width());
    x += part->canvas.width() + kGap;
    shelf = std::max(shelf, part->canvas.height());
  }
  return {width, y + shelf};
}

}  // namespace

SampleArtResult BuildSampleArt(const std::string& contentDir, const std::string& outDir, std::vector<std::string>& messages) {
  SampleArtResult result;
  std::string itemTable;
  const fs::path itemTablePath = fs::path(contentDir) / "tables" / "ItemTable.csv";
  if (!ReadText(itemTablePath, itemTable)) {
    messages.push_back(itemTablePath.string() + ": error: the sample art reads the item kinds from it");
    return result;
  }
  SampleLooks looks{ReadItemLooks(itemTable), {}};
  for (const fs::path& table : FilesWith(fs::path(contentDir) / "tables", ".csv", false)) {
    std::string text;
    if (table.filename().string().find("MonsterTable") != std::string::npos && ReadText(table, text))
      ReadMonsterIcons(text, looks.monsterIcons);
  }
  const fs::path folder = fs::path(contentDir) / "atlas";
  bool ok = true;
  std::error_code ec;
  for (const fs::directory_entry& file : fs::recursive_directory_iterator(folder, ec)) {
    if (!file.is_regular_file()) continue;
    const std::string relative = fs::relative(file.path(), folder).generic_string();
    std::string text;
    if (!ReadText(file.path(), text)) {
      messages.push_back(file.path().string() + ": error: cannot be read");
      ok = false;
      continue;
    }
    const fs::path target = fs::path(outDir) / "atlas" / relative;
    if (file.path().extension() != ".json") {
      ok = WriteIfChanged(target, text, result, messages) && ok;
      continue;
    }
    platform::AssetJson atlas;
    try {
      atlas = platform::AssetJson::parse(text);
    } catch (const std::exception& e) {
      messages.push_back(file.path().string() + ": error: not JSON: " + e.what());
      ok = false;
      continue;
    }
    ++result.atlases;
    std::vector<Painted> parts;
    platform::AssetJson& sprites = atlas["sprites"];
    for (size_t i = 0; sprites.is_array() && i < sprites.size(); ++i) {
      const platform::AssetJson& sprite = sprites[i];
      // A sprite with a picture of its own keeps it.
      if (sprite.contains("texture") || !sprite.contains("name") || !sprite["name"].is_string()) continue;
      const platform::AssetJson& rect = sprite.value("rect", platform::AssetJson::array());
      if (!rect.is_array() || rect.size() != 2 || !rect[0].is_number() || !rect[1].is_number()) continue;
      const int w = static_cast<int>(rect[0].get<double>()), h = static_cast<int>(rect[1].get<double>());
      if (w <= 0 || h <= 0 || w > kSheetWidth || h > kSheetWidth) continue;
      const std::string name = sprite["name"].get<std::string>();
      paint::Canvas canvas(w, h);
      if (PaintSampleSprite(name, looks, canvas))
        parts.push_back({i, std::move(canvas)});
    }
    if (!parts.empty()) {
      const std::string picture = "atlas/" + relative.substr(0, relative.size() - 5) + "_art.bmp";
      const auto [width, height] = Pack(parts);
      paint::Canvas sheet(width, height);
      for (const Painted& part : parts) {
        sheet.Place(part.canvas, part.x, part.y);
        sprites[part.entry]["texture"] = picture;
        sprites[part.entry]["position"] = {part.x, part.y};
      }
      ok = WriteIfChanged(fs::path(outDir) / picture, sheet.ToBmp(), result, messages) && ok;
      result.painted += parts.size();
    }
    ok = WriteIfChanged(target, atlas.dump(1) + "\n", result, messages) && ok;
  }
  if (ec) {
    messages.push_back(folder.string() + ": error: cannot be listed: " + ec.message());
    ok = false;
  }
  result.ok = ok;
  return result;
}

}  // namespace tools
