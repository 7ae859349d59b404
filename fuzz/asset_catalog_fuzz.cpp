// The asset catalogue read the way every request reads it (Assets::ReadCatalog): "catalog.json" of
// a content folder, then its "catalog_<part>.json" parts. The input's first byte picks where the
// input goes: even, it is "catalog.json" itself; odd, it is a part beside a sound "catalog.json". A
// catalogue that does not read gives a reason and no locations; one that reads writes back
// (CatalogText) a catalogue that reads the same.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "platform/asset_catalog.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kPartFile = "catalog_fuzz.json";
constexpr const char* kSoundCatalog =
    R"({"assets":[{"address":"game_data/config","path":"game_data/config.json","type":"GameConfig","labels":["GameData"]}]})";

void Write(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  fuzz::Check(static_cast<bool>(out), "cannot write", path.string());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::RegisterTypesOnce();
  static const fuzz::ScratchFolder folderRun("rpg-fuzz-catalog");
  static const fuzz::ScratchFolder againRun("rpg-fuzz-catalog-again");
  const fs::path& folder = folderRun.path();
  const fs::path& again = againRun.path();
  if (size == 0) return 0;
  const std::string_view input = fuzz::Text(data + 1, size - 1);
  if (data[0] % 2 == 0) {
    fs::remove(folder / kPartFile);
    Write(folder / platform::Assets::CATALOG_FILE, input);
  } else {
    Write(folder / platform::Assets::CATALOG_FILE, kSoundCatalog);
    Write(folder / kPartFile, input);
  }
  std::vector<platform::ResourceLocation> locations{{"stale", "stale.json", "GameConfig", {}}};
  std::string error;
  if (!platform::Assets::ReadCatalog(folder.string(), locations, error)) {
    fuzz::Check(!error.empty(), "a catalogue refused without a reason");
    fuzz::Check(locations.empty(), "a refused catalogue left locations");
    return 0;
  }
  Write(again / platform::Assets::CATALOG_FILE, platform::Assets::CatalogText(locations));
  std::vector<platform::ResourceLocation> reread;
  if (!platform::Assets::ReadCatalog(again.string(), reread, error)) fuzz::Fail("a written catalogue does not read", error);
  fuzz::Check(reread == locations, "a written catalogue reads back different");
  return 0;
}
