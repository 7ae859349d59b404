/*
 * Turns the content's atlas and skeleton descriptions into copies in the build folder that point
 * at painted BMP sheets. BuildSampleArt first gathers looks from the item and monster tables, then
 * goes through the atlas folder and last hands the same looks to the skeleton pass. In both passes
 * a JSON file is parsed, its pictures are painted on separate canvases, Pack gives each a place on
 * one sheet, and the sheet's path and the places go back into the JSON before it is written. Files
 * are written through WriteIfChanged, and one shared result and message list collect counts and
 * errors, so a bad file does not stop the others.
 */
#include "tools/sample_art_build.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "platform/data_asset.h"
#include "tools/content_files.h"
#include "tools/sample_art.h"
#include "tools/sample_art_characters.h"
#include "tools/sample_painter.h"

namespace tools {

namespace {

namespace fs = std::filesystem;

// Pixels between packed sprites, so filtering never reads a neighbour.
constexpr int kGap = 2;
// Limits a row of the sheet and also the width and height of a single part; the height of the
// whole sheet has no limit.
constexpr int kSheetWidth = 1024;

// Returns true both when the file was replaced and when it already held these bytes; only a
// replacement raises result.written. An unchanged file is not touched, so its time stamp stays as
// it was.
bool WriteIfChanged(const fs::path& path, const std::string& bytes, SampleArtResult& result, std::vector<std::string>& messages) {
  std::string old;
  if (ReadText(path, old) && old == bytes) return true;
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  // The bytes go to a neighbour file first and are renamed over the target, so a failed write
  // leaves the previous target whole.
  const fs::path temporary = path.string() + ".tmp";
  {
    // The block closes the stream before the rename, which Windows can refuse for an open file. A
    // failed open, for example in a folder that could not be created, also ends in the error
    // below, because the stream is then already in a failed state.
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

// A canvas waiting for its place; x and y hold nothing useful until Pack has run. For an atlas,
// entry is the index in its "sprites" array; for a skeleton it is just the part's own index, and
// the link to the JSON is kept in a separate list.
struct Painted {
  size_t entry;
  paint::Canvas canvas;
  int x = 0, y = 0;
};

// Shelf packing, tallest first; returns the sheet's size.
std::pair<int, int> Pack(std::vector<Painted>& parts) {
  // Sorts pointers and not the parts themselves, because PaintSkeleton refers to parts by index.
  std::vector<Painted*> order;
  for (Painted& part : parts) order.push_back(&part);
  // The stable sort keeps parts of equal height in their input order, so equal input gives the
  // same layout.
  std::stable_sort(order.begin(), order.end(), [](const Painted* a, const Painted* b) { return a->canvas.height() > b->canvas.height(); });
  int x = 0, y = 0, shelf = 0, width = 0;
  for (Painted* part : order) {
    // Starts a new shelf when the part would cross the right edge. Parts of 600x100, 500x80 and
    // 400x60 land at (0,0), (0,102) and (502,102), which gives a sheet of 902x182. With x at 0 no
    // shelf is started, as the part already has the full width.
    if (x > 0 && x + part->canvas.width() > kSheetWidth) x = 0, y += shelf + kGap, shelf = 0;
    part->x = x, part->y = y;
    width = std::max(width, x + part->canvas.width());
    x += part->canvas.width() + kGap;
    shelf = std::max(shelf, part->canvas.height());
  }
  return {width, y + shelf};
}

// Where each bone sits in the setup pose, by name (offsets added down the chain; the sample
// skeletons' setup poses do not turn or scale).
std::map<std::string, std::pair<double, double>> BonePlaces(const platform::AssetJson& skeleton) {
  std::map<std::string, std::pair<double, double>> places;
  // A parent has to stand before its children in the array, since its place is looked up while the
  // list is read. With root at (0,10) and a child offset of (5,20), the child's place is (5,30). A
  // bone whose parent has no place yet keeps its own offset alone.
  for (const platform::AssetJson& bone : skeleton.value("bones", platform::AssetJson::array())) {
    if (!bone.is_object() || !bone.contains("name") || !bone["name"].is_string()) continue;
    std::pair<double, double> at{bone.value("x", 0.0), bone.value("y", 0.0)};
    if (bone.contains("parent") && bone["parent"].is_string())
      if (const auto parent = places.find(bone["parent"].get<std::string>()); parent != places.end())
        at.first += parent->second.first, at.second += parent->second.second;
    places[bone["name"].get<std::string>()] = at;
  }
  return places;
}

// Whole numbers are written as such.
platform::AssetJson Number(double v) {
  // 64.0 becomes 64 and 12.5 stays as it is; the bound keeps the value well inside the integer's
  // range.
  if (std::abs(v) < 1e9 && v == std::round(v)) return static_cast<int64_t>(v);
  return v;
}

// A size for an attachment the source gives none: the skeleton's bounds, placed over them.
void SizeFromBounds(const platform::AssetJson& skeleton, const std::pair<double, double>& bone, platform::AssetJson& entry) {
  const platform::AssetJson bounds = skeleton.value("bounds", platform::AssetJson::object());
  const double w = bounds.value("width", 0.0), h = bounds.value("height", 0.0);
  if (w > 0.0 && h > 0.0) {
    entry["width"] = Number(w), entry["height"] = Number(h);
    // The bounds give a corner, while the entry's x and y are its centre measured from the bone.
    // Bounds with x -50 and width 100 over a bone at 10 give -50 + 50 - 10 = -10.
    entry["x"] = Number(bounds.value("x", 0.0) + w / 2.0 - bone.first);
    entry["y"] = Number(bounds.value("y", 0.0) + h / 2.0 - bone.second);
  } else {
    entry["width"] = 64, entry["height"] = 64;
  }
}

// Every attachment entry of the skeleton, after giving the slots' setup attachments that no skin
// lists an entry of their own in the "default" skin and every entry a size.
std::vector<platform::AssetJson*> AttachmentEntries(platform::AssetJson& skeleton) {
  const auto places = BonePlaces(skeleton);
  const auto boneOf = [&](const std::string& slotName) {
    for (const platform::AssetJson& slot : skeleton.value("slots", platform::AssetJson::array()))
      if (slot.value("name", std::string()) == slotName)
        if (const auto at = places.find(slot.value("bone", std::string())); at != places.end()) return at->second;
    return std::pair<double, double>{0.0, 0.0};
  };
  // Names are gathered over all skins, so an attachment that any skin lists gets no second entry.
  std::set<std::string> listed;
  for (const platform::AssetJson& skin : skeleton.value("skins", platform::AssetJson::array()))
    for (const platform::AssetJson& entry : skin.value("attachments", platform::AssetJson::array()))
      listed.insert(entry.value("name", std::string()));
  for (const platform::AssetJson& slot : skeleton.value("slots", platform::AssetJson::array())) {
    const std::string attachment = slot.value("attachment", std::string());
    // The insert also marks the name as taken: when two slots show the same unlisted attachment,
    // only the first slot gets an entry.
    if (attachment.empty() || !listed.insert(attachment).second) continue;
    if (!skeleton.contains("skins") || !skeleton["skins"].is_array()) skeleton["skins"] = platform::AssetJson::array();
    platform::AssetJson& skins = skeleton["skins"];
    auto skin = std::find_if(skins.begin(), skins.end(), [](const platform::AssetJson& s) { return s.value("name", std::string()) == "default"; });
    if (skin == skins.end()) {
      skins.push_back({{"name", "default"}, {"attachments", platform::AssetJson::array()}});
      // The iterator is taken anew because push_back can move the array's elements.
      skin = skins.end() - 1;
    }
    (*skin)["attachments"].push_back({{"slot", slot.value("name", std::string())}, {"name", attachment}});
  }
  // Pointers are collected only after the last entry has been added, as growing an array would
  // leave them dangling. The caller may set fields on the entries but must not add or remove
  // entries or skins while it holds the pointers.
  std::vector<platform::AssetJson*> entries;
  if (!skeleton.contains("skins") || !skeleton["skins"].is_array()) return entries;
  for (platform::AssetJson& skin : skeleton["skins"]) {
    if (!skin.contains("attachments") || !skin["attachments"].is_array()) continue;
    for (platform::AssetJson& entry : skin["attachments"]) {
      if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) continue;
      // Only an entry with neither measure is sized from the bounds; if one is given, x, y and
      // that measure stay as the source has them.
      if (!entry.contains("width") && !entry.contains("height")) SizeFromBounds(skeleton, boneOf(entry.value("slot", std::string())), entry);
      entries.push_back(&entry);
    }
  }
  return entries;
}

// Paints the skeleton's attachments into its sheet and names each entry's region in it.
bool PaintSkeleton(const std::string& stem, const SampleLooks& looks, platform::AssetJson& skeleton, const std::string& outDir,
                   SampleArtResult& result, std::vector<std::string>& messages) {
  ++result.skeletons;
  std::vector<Painted> parts;
  std::map<std::string, size_t> byImage;  // an image shown at one size by several entries is painted once
  std::vector<std::pair<platform::AssetJson*, size_t>> shown;  // each entry and its part
  for (platform::AssetJson* entry : AttachmentEntries(skeleton)) {
    if (entry->contains("texture")) continue;  // a picture of its own
    // An entry without an "image" is painted under its own name.
    const std::string image = entry->value("image", (*entry)["name"].get<std::string>());
    const auto size = [&](const char* key) {
      const platform::AssetJson v = entry->value(key, platform::AssetJson());
      // Rounds to whole pixels and keeps the result between 1 and the sheet's width, so each part
      // fits on a shelf; a missing or non-numeric measure counts as 1.
      return std::clamp(v.is_number() ? static_cast<int>(std::lround(v.get<double>())) : 1, 1, kSheetWidth);
    };
    const int w = size("width"), h = size("height");
    // The size belongs to the key, so "arm" at 40x20 and at 80x40 are painted as two parts.
    const std::string key = image + "@" + std::to_string(w) + "x" + std::to_string(h);
    auto found = byImage.find(key);
    if (found == byImage.end()) {
      paint::Canvas canvas(w, h);
      PaintCharacterPart(stem, image, looks, canvas);
      // The index is taken before the push_back below, so it is the one the new part receives.
      found = byImage.emplace(key, parts.size()).first;
      parts.push_back({parts.size(), std::move(canvas)});
    }
    shown.push_back({entry, found->second});
  }
  // Without parts no sheet is written; the caller still writes the JSON.
  if (parts.empty()) return true;
  const std::string picture = "spine/" + stem + "_art.bmp";
  const auto [width, height] = Pack(parts);
  paint::Canvas sheet(width, height);
  for (const Painted& part : parts) sheet.Place(part.canvas, part.x, part.y);
  for (const auto& [entry, part] : shown) {
    (*entry)["texture"] = picture;
    (*entry)["position"] = {parts[part].x, parts[part].y};
  }
  result.painted += parts.size();
  return WriteIfChanged(fs::path(outDir) / picture, sheet.ToBmp(), result, messages);
}

// The skeletons of content/spine/ are written to the build folder with each attachment's picture:
// one sheet per skeleton file, each entry naming it ("texture") and its region's corner ("position");
// the region is the entry's width and height in pixels.
bool BuildSkeletonArt(const std::string& contentDir, const std::string& outDir, const SampleLooks& looks, SampleArtResult& result,
                      std::vector<std::string>& messages) {
  const fs::path folder = fs::path(contentDir) / "spine";
  bool ok = true;
  for (const fs::path& path : FilesWith(folder, ".json", true)) {
    const std::string relative = fs::relative(path, folder).generic_string();
    // Cuts off ".json" but keeps subfolders: "npc/guard.json" gives the stem "npc/guard" and the
    // sheet "spine/npc/guard_art.bmp".
    const std::string stem = relative.substr(0, relative.size() - 5);
    std::string text;
    if (!ReadText(path, text)) {
      messages.push_back(path.string() + ": error: cannot be read");
      ok = false;
      continue;
    }
    platform::AssetJson data;
    try {
      data = platform::AssetJson::parse(text);
    } catch (const std::exception& e) {
      messages.push_back(path.string() + ": error: not JSON: " + e.what());
      ok = false;
      continue;
    }
    // A field of the wrong kind (a number for a name, a text for a size) fails the file, not the tool.
    try {
      // JSON without a "skeleton" object is passed on without art. The call stands left of "&& ok"
      // so that it still runs after an earlier file has failed.
      if (data.is_object() && data.contains("skeleton") && data["skeleton"].is_object())
        ok = PaintSkeleton(stem, looks, data["skeleton"], outDir, result, messages) && ok;
    } catch (const std::exception& e) {
      messages.push_back(path.string() + ": error: not a skeleton: " + e.what());
      ok = false;
      continue;
    }
    // Written after painting, because PaintSkeleton has changed data in place.
    ok = WriteIfChanged(fs::path(outDir) / "spine" / relative, data.dump(1) + "\n", result, messages) && ok;
  }
  return ok;
}

}  // namespace

SampleArtResult BuildSampleArt(const std::string& contentDir, const std::string& outDir, std::vector<std::string>& messages) {
  SampleArtResult result;
  std::string itemTable;
  const fs::path itemTablePath = fs::path(contentDir) / "tables" / "ItemTable.csv";
  // Without the item table nothing is built at all, since the item sprites' looks come from it.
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
  // If the folder cannot be opened, this form of the iterator sets ec and is at its end at once;
  // the error is reported after the loop.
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
    // Files other than JSON are passed to the build folder under the same relative path.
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
      // Fractions are cut off here, so 32.9 becomes 32, and a rect below one pixel is then
      // skipped.
      const int w = static_cast<int>(rect[0].get<double>()), h = static_cast<int>(rect[1].get<double>());
      // A sprite larger than the sheet's width is left without a picture, whereas a skeleton's
      // part is clamped to it.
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
        // part.entry leads back to the sprite, as skipped sprites make the indexes of parts and
        // sprites differ.
        sprites[part.entry]["texture"] = picture;
        sprites[part.entry]["position"] = {part.x, part.y};
      }
      ok = WriteIfChanged(fs::path(outDir) / picture, sheet.ToBmp(), result, messages) && ok;
      result.painted += parts.size();
    }
    // The atlas is written even when none of its sprites was painted, so the build folder still
    // receives it.
    ok = WriteIfChanged(target, atlas.dump(1) + "\n", result, messages) && ok;
  }
  if (ec) {
    messages.push_back(folder.string() + ": error: cannot be listed: " + ec.message());
    ok = false;
  }
  ok = BuildSkeletonArt(contentDir, outDir, looks, result, messages) && ok;
  result.ok = ok;
  return result;
}

}  // namespace tools
