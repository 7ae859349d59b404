/*
 * Turns the font descriptions of the content folder into built files and catalogue entries, all
 * kept in memory for the caller. BuildFonts checks each description, then either takes over the
 * source font's bytes or has MakeBitmapFont draw a range of glyphs into one atlas. Both ways end
 * in a small JSON asset that names its companion file, and a location that points to that asset. A
 * description that fails leaves a message and adds no output, while the others are still built.
 */
#include "tools/font_build.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/asset.h"
#include "platform/ui/font_asset_file.h"
#include "tools/content_files.h"

namespace tools {

namespace {

namespace fs = std::filesystem;

constexpr const char* kDefaultFontDir = "/usr/share/fonts/truetype/dejavu";
constexpr int kAtlasWidth = 512;
constexpr const char* kLabel = "Font";

// An empty RPG_FONT_DIR counts as unset; otherwise the source path would become relative to the
// working directory.
fs::path FontDir() {
  const char* set = std::getenv("RPG_FONT_DIR");
  return set != nullptr && *set != '\0' ? fs::path(set) : fs::path(kDefaultFontDir);
}

bool ReadBytes(const fs::path& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return static_cast<bool>(in) || in.eof();
}

// The glyphs first..last of the font drawn white into one atlas; the asset text and the BMP bytes.
bool MakeBitmapFont(const fs::path& source, const std::string& name, const std::string& atlasFile, int pointSize, int first,
                    int last, std::string& assetText, std::string& bmp, std::string& error) {
  TTF_Font* font = TTF_OpenFont(source.string().c_str(), pointSize);
  if (font == nullptr) {
    error = std::string("cannot open the font: ") + TTF_GetError();
    return false;
  }
  // Keeps a rendered glyph until the atlas height is known. The surfaces belong to this function,
  // which frees them at its end, on failure too.
  struct Made {
    int code;
    SDL_Surface* surface;
    int advance;
  };
  std::vector<Made> made;
  for (int code = first; code <= last; ++code) {
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    // Code points the font lacks, or that cannot be measured or rendered, are left out, so the
    // range may have gaps and each entry has to carry its own code.
    if (TTF_GlyphIsProvided32(font, static_cast<Uint32>(code)) == 0) continue;
    if (TTF_GlyphMetrics32(font, static_cast<Uint32>(code), &minx, &maxx, &miny, &maxy, &advance) != 0) continue;
    SDL_Surface* glyph = TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(code), SDL_Color{255, 255, 255, 255});
    if (glyph == nullptr) continue;
    made.push_back({code, glyph, advance});
  }
  // Read before the font closes; the rendered surfaces no longer need it.
  const int lineHeight = TTF_FontLineSkip(font);
  TTF_CloseFont(font);
  // Rows left to right, a pixel apart.
  int x = 0, y = 0, rowHeight = 0;
  std::vector<SDL_Rect> places;
  for (const Made& m : made) {
    // At x 500 a glyph 20 wide would end at 520, past 512, so it starts the next row; at x 492 it
    // ends at exactly 512 and stays.
    if (x + m.surface->w > kAtlasWidth) {
      x = 0;
      y += rowHeight + 1;
      rowHeight = 0;
    }
    places.push_back({x, y, m.surface->w, m.surface->h});
    x += m.surface->w + 1;
    rowHeight = std::max(rowHeight, m.surface->h);
  }
  // With no glyph at all the height would be 0; 1 still gives a valid surface, and the glyph list
  // is empty.
  const int height = std::max(1, y + rowHeight);
  SDL_Surface* atlas = SDL_CreateRGBSurfaceWithFormat(0, kAtlasWidth, height, 32, SDL_PIXELFORMAT_ARGB8888);
  bool ok = atlas != nullptr;
  platform::AssetJson glyphs = platform::AssetJson::array();
  if (ok) {
    SDL_FillRect(atlas, nullptr, 0);
    for (size_t i = 0; i < made.size(); ++i) {
      // Copies colour and alpha unchanged. Blending onto the clear atlas would darken the soft
      // edges: at alpha 128, white 255 would become about 128.
      SDL_SetSurfaceBlendMode(made[i].surface, SDL_BLENDMODE_NONE);
      // The blit may write the clipped rectangle back, so it gets a copy and places keeps the
      // values for the asset.
      SDL_Rect place = places[i];
      SDL_BlitSurface(made[i].surface, nullptr, atlas, &place);
      glyphs.push_back({made[i].code, places[i].x, places[i].y, places[i].w, places[i].h, made[i].advance});
    }
    // Header and pixels fit in the pixels' size and a page more.
    std::string buffer(static_cast<size_t>(kAtlasWidth) * static_cast<size_t>(height) * 4 + 4096, '\0');
    // An atlas 100 pixels high gets 512 * 100 * 4 + 4096 = 208896 bytes. The stream writes
    // straight into this buffer, which must not move meanwhile.
    SDL_RWops* out = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    ok = out != nullptr && SDL_SaveBMP_RW(atlas, out, 0) == 0;
    // The save leaves the stream open (its last argument is 0), so the position tells how many
    // bytes were written and the spare tail is cut off.
    if (ok) buffer.resize(static_cast<size_t>(SDL_RWtell(out)));
    if (out != nullptr) SDL_RWclose(out);
    if (ok) bmp = std::move(buffer);
  }
  if (!ok) error = std::string("cannot make the atlas: ") + SDL_GetError();
  if (atlas != nullptr) SDL_FreeSurface(atlas);
  for (const Made& m : made) SDL_FreeSurface(m.surface);
  if (!ok) return false;
  assetText = platform::AssetJson{{"name", name},     {"atlas", atlasFile}, {"pointSize", pointSize},
                                  {"lineHeight", lineHeight}, {"glyphs", glyphs}}
                  .dump();
  return true;
}

}  // namespace

bool BuildFonts(const std::string& contentDir, std::vector<BuiltFile>& files, std::vector<platform::ResourceLocation>& locations,
                std::vector<std::string>& messages) {
  const std::vector<fs::path> found = FilesWith(fs::path(contentDir) / "fonts", ".json", false);
  if (found.empty()) return true;
  if (TTF_WasInit() == 0 && TTF_Init() != 0) {
    messages.push_back(contentDir + "/fonts: error: SDL_ttf cannot start: " + TTF_GetError());
    return false;
  }
  bool ok = true;
  for (const fs::path& path : found) {
    auto fail = [&](const std::string& why) {
      messages.push_back(path.string() + ": error: " + why);
      ok = false;
    };
    std::string text;
    if (!ReadText(path, text)) {
      fail("cannot be read");
      continue;
    }
    platform::AssetJson json;
    try {
      json = platform::ParseAssetText(text);
    } catch (const std::exception& e) {
      fail(std::string("not JSON: ") + e.what());
      continue;
    }
    // These type checks let the string reads below run without throwing out of the build.
    if (!json.is_object() || !json.contains("name") || !json["name"].is_string() || !json.contains("source") ||
        !json["source"].is_string()) {
      fail("a font names its \"name\" and its \"source\" file");
      continue;
    }
    const std::string stem = path.stem().string();
    const std::string name = json["name"].get<std::string>();
    const std::string sourceName = json["source"].get<std::string>();
    // Only a file of the font folder: the name may not climb out of it.
    if (sourceName.empty() || sourceName.find('/') != std::string::npos || sourceName.find("..") != std::string::npos) {
      fail("\"source\" is a file name of the font folder, not '" + sourceName + "'");
      continue;
    }
    const fs::path source = FontDir() / sourceName;
    const std::string asset = "fonts/" + stem + ".json";
    if (json.contains("bitmap")) {
      const platform::AssetJson& bitmap = json["bitmap"];
      // A missing or non-integer value takes the fallback. For pointSize that is 0, which the
      // range check refuses, so the size must be given.
      auto number = [&](const char* key, int fallback) {
        return bitmap.is_object() && bitmap.contains(key) && bitmap[key].is_number_integer() ? bitmap[key].get<int>() : fallback;
      };
      const int pointSize = number("pointSize", 0), first = number("first", 32), last = number("last", 126);
      // The signs and the order are checked before the subtraction, so it cannot overflow.
      if (pointSize < 4 || pointSize > 256 || first < 0 || last < first || last - first > 4096) {
        fail("\"bitmap\" takes a pointSize of 4 to 256 and a range first..last of at most 4096 code points");
        continue;
      }
      std::string assetText, bmp, error;
      const std::string atlas = "fonts/" + stem + ".bmp";
      if (!MakeBitmapFont(source, name, atlas, pointSize, first, last, assetText, bmp, error)) {
        fail(source.string() + ": " + error);
        continue;
      }
      files.push_back({atlas, std::move(bmp)});
      files.push_back({asset, std::move(assetText)});
      locations.push_back({"fonts/" + stem, asset, platform::FontAssetBitmap::TYPE_NAME, {kLabel}});
    } else {
      std::string bytes;
      if (!ReadBytes(source, bytes)) {
        fail("cannot read the font file " + source.string());
        continue;
      }
      // The copy is named after the description, not the source: title.json gives fonts/title.ttf
      // whatever file it names.
      const std::string ttf = "fonts/" + stem + ".ttf";
      files.push_back({ttf, std::move(bytes)});
      files.push_back({asset, platform::AssetJson{{"name", name}, {"file", ttf}}.dump()});
      locations.push_back({"fonts/" + stem, asset, platform::FontAssetFile::TYPE_NAME, {kLabel}});
    }
  }
  return ok;
}

}  // namespace tools
