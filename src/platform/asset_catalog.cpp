#include "platform/asset_catalog.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/engine.h"

namespace platform {
namespace {

struct Pending {
  AsyncOperation operation;
  std::function<bool(std::string*)> work;
  std::string* error;
};

struct AssetsState {
  std::string contentFolder;
  bool holding = false;
  std::vector<Pending> held;
};

AssetsState& State() {
  static AssetsState state;
  return state;
}

void Run(Pending& pending) {
  bool ok = false;
  try {
    ok = pending.work(pending.error);
  } catch (const std::exception& e) {
    *pending.error = e.what();
  }
  if (ok) pending.operation.Complete();
  else pending.operation.Fail();
}

void Post(Pending pending) {
  Engine* engine = Engine::Current();
  if (!engine) {
    *pending.error = "no engine is running frames to finish the request";
    pending.operation.Fail();
    return;
  }
  engine->dispatcher().Post([pending = std::move(pending)]() mutable { Run(pending); });
}

bool ReadFile(const std::string& path, std::string& text, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open \"" + path + "\"";
    return false;
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) {
    error = "cannot read \"" + path + "\"";
    return false;
  }
  text = buffer.str();
  return true;
}

std::string Join(const std::string& folder, const std::string& path) {
  if (folder.empty()) return path;
  if (folder.back() == '/') return folder + path;
  return folder + "/" + path;
}

}  // namespace

void Assets::SetContentFolder(std::string folder) { State().contentFolder = std::move(folder); }

const std::string& Assets::ContentFolder() { return State().contentFolder; }

void Assets::Schedule(const AsyncOperation& operation, Work work, std::string* error) {
  Pending pending{operation, std::move(work), error};
  if (State().holding) {
    State().held.push_back(std::move(pending));
    return;
  }
  Post(std::move(pending));
}

void Assets::HoldRequests(bool hold) { State().holding = hold; }

size_t Assets::HeldRequestCount() { return State().held.size(); }

void Assets::ContinueHeldRequests() {
  std::vector<Pending> held = std::move(State().held);
  State().held.clear();
  for (Pending& pending : held) Post(std::move(pending));
}

void Assets::FailHeldRequests(const std::string& reason) {
  std::vector<Pending> held = std::move(State().held);
  State().held.clear();
  for (Pending& pending : held) {
    *pending.error = reason;
    pending.operation.Fail();
  }
}

bool Assets::ReadCatalog(const std::string& folder, std::vector<ResourceLocation>& locations, std::string& error) {
  locations.clear();
  std::string text;
  const std::string path = Join(folder, CATALOG_FILE);
  if (!ReadFile(path, text, error)) return false;
  try {
    const AssetJson json = ParseAssetText(text);
    const auto assets = json.find("assets");
    if (!json.is_object() || assets == json.end() || !assets->is_array()) {
      error = "\"" + path + "\" has no list of assets";
      return false;
    }
    for (const AssetJson& item : *assets) {
      ResourceLocation location;
      location.address = item.at("address").get<std::string>();
      location.path = item.at("path").get<std::string>();
      location.type = item.at("type").get<std::string>();
      if (const auto labels = item.find("labels"); labels != item.end())
        location.labels = labels->get<std::vector<std::string>>();
      locations.push_back(std::move(location));
    }
  } catch (const std::exception& e) {
    error = "\"" + path + "\": " + e.what();
    locations.clear();
    return false;
  }
  return true;
}

std::string Assets::CatalogText(const std::vector<ResourceLocation>& locations) {
  AssetJson assets = AssetJson::array();
  for (const ResourceLocation& location : locations) {
    AssetJson item = AssetJson::object();
    item["address"] = location.address;
    item["path"] = location.path;
    item["type"] = location.type;
    item["labels"] = location.labels;
    assets.push_back(std::move(item));
  }
  AssetJson catalog = AssetJson::object();
  catalog["assets"] = std::move(assets);
  return catalog.dump(1) + "\n";
}

AsyncOperationHandle<std::vector<ResourceLocation>> Assets::LoadResourceLocationsAsync(std::string label) {
  using Handle = AsyncOperationHandle<std::vector<ResourceLocation>>;
  auto state = std::make_shared<Handle::State>();
  Schedule(state->operation, [state, label = std::move(label), folder = ContentFolder()](std::string* error) {
    if (state->released) return true;
    std::vector<ResourceLocation> all;
    if (!ReadCatalog(folder, all, *error)) return false;
    std::vector<ResourceLocation> found;
    for (ResourceLocation& location : all)
      if (std::find(location.labels.begin(), location.labels.end(), label) != location.labels.end())
        found.push_back(std::move(location));
    std::stable_sort(found.begin(), found.end(),
                     [](const ResourceLocation& a, const ResourceLocation& b) { return a.address < b.address; });
    state->result = std::move(found);
    return true;
  }, &state->error);
  return Handle(state);
}

std::unique_ptr<Asset> Assets::LoadOne(const ResourceLocation& location, const std::string& folder, std::string* error) {
  std::unique_ptr<Asset> asset = AssetTypeRegistry::Create(location.type);
  if (!asset) {
    *error = "asset \"" + location.address + "\" has the unknown type " + location.type;
    return nullptr;
  }
  std::string text;
  if (!ReadFile(Join(folder, location.path), text, *error)) return nullptr;
  try {
    asset->ReadAsset(ParseAssetText(text));
  } catch (const std::exception& e) {
    *error = DataAssetError(location.address, e.what()).what();
    return nullptr;
  }
  asset->SetName(location.address);
  return asset;
}

}  // namespace platform
