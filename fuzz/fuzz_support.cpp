/*
 * Gives the fuzz targets their shared setup and their way of failing. Setup runs at most once per
 * process, through function-local statics: loading the tables first registers the types, then
 * makes the engine and runs its frames until the load routine ends. The asset helpers work on
 * text: one reads it into a new asset, the other writes an asset, reads that back and compares the
 * two writings. A broken expectation ends in an abort, which the fuzzer sees as a crash.
 */
#include "fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "app/resources/content_types.h"
#include "data/register_table_types.h"
#include "data/table_manager.h"
#include "platform/asset_catalog.h"
#include "platform/clock.h"
#include "platform/component.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "tools/import/register_table_importers.h"

namespace fuzz {

namespace {

class Runner : public platform::Component {};

}  // namespace

std::string BuiltContentFolder() { return std::string(RPG_FUZZ_BUILD_DIR) + "/content"; }

void RegisterTypesOnce() {
  static const bool done = [] {
    platform::Log::SetSink(nullptr);
    RegisterTableAssetTypes();
    RegisterTableImporters();
    RegisterContentTypes();
    platform::Assets::SetContentFolder(BuiltContentFolder());
    return true;
  }();
  (void)done;
}

platform::Engine& EngineOnce() {
  // The engine lives as long as the run: the tables and the managers keep pointers into it.
  static auto* engine = new platform::Engine(std::make_unique<platform::ManualClock>());
  return *engine;
}

void LoadTablesOnce() {
  static const bool done = [] {
    RegisterTypesOnce();
    platform::Assets::HoldRequests(false);
    platform::Engine* engine = &EngineOnce();
    Runner* runner = engine->CreateNode("fuzz runner")->AddComponent<Runner>();
    platform::RoutineHandle load = runner->StartRoutine(TableManager::Instance()->Initialize());
    // The routine moves on only as frames run, so they are driven by hand. The cap of 10000
    // frames, about 167 seconds of game time, turns a stuck load into a failure instead of a hang.
    for (int frame = 0; load.IsRunning() && frame < 10000; ++frame) engine->RunFrame(1.0f / 60.0f);
    if (load.IsRunning() || TableManager::Instance()->GetTableSet().TableCount() == 0)
      Fail("the sample tables did not load from", BuiltContentFolder());
    return true;
  }();
  (void)done;
}

void Fail(std::string_view what, std::string_view detail) {
  // A string_view need not end in NUL, so each length is passed as the precision.
  std::fprintf(stderr, "fuzz check failed: %.*s%s%.*s\n", static_cast<int>(what.size()), what.data(),
               detail.empty() ? "" : ": ", static_cast<int>(detail.size()), detail.data());
  std::abort();
}

std::string PickByFirstByte(const std::vector<std::string>& names, std::string_view& input) {
  if (input.empty() || names.empty()) return {};
  // The cast keeps a byte above 127 from turning negative where char is signed. With 3 names, byte
  // 7 picks index 1.
  const size_t index = static_cast<uint8_t>(input.front()) % names.size();
  input.remove_prefix(1);
  return names[index];
}

std::unique_ptr<platform::Asset> ReadAsset(const std::string& typeName, std::string_view text, std::string& error) {
  std::unique_ptr<platform::Asset> asset = platform::AssetTypeRegistry::Create(typeName);
  Check(asset != nullptr, "no such asset type", typeName);
  try {
    asset->ReadAssetText(text);
  } catch (const std::exception& e) {
    error = e.what();
    Check(!error.empty(), "a failed read gave no reason", typeName);
    return nullptr;
  }
  return asset;
}

void CheckAssetRoundTrip(const std::string& typeName, platform::Asset& asset) {
  const std::string written = asset.WriteAssetText();
  std::string error;
  std::unique_ptr<platform::Asset> again = ReadAsset(typeName, written, error);
  if (!again) Fail("the written asset does not read back (" + typeName + ")", error + "\n" + written);
  const std::string rewritten = again->WriteAssetText();
  // Compares the two writings, not the input, so a text may be laid out differently from what the
  // asset writes.
  if (rewritten != written) Fail("the asset reads back different (" + typeName + ")", written + "\n---\n" + rewritten);
}

ScratchFolder::ScratchFolder(const std::string& name, const std::filesystem::path& base)
    : path_((base.empty() ? std::filesystem::temp_directory_path() : base) / (name + "-" + std::to_string(::getpid()))) {
  // Process ids come round again, so a folder left by a killed run may have this name.
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  // The error_code overload reports failure without throwing, which in a destructor would end the
  // process.
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace fuzz
