/*
 * Requests become Pending work that either waits in a held list or goes through Post to the
 * engine's dispatcher, where Run completes or fails the operation. A load by address finds its
 * location in a cached catalogue, builds the asset by its registered type from the file's text,
 * and shares it in a map keyed by content folder and address, where AssetReference objects count
 * the holders. Folders, cached labels and held requests live in one static state; the catalogue
 * cache has its own mutex. A request copies the content folder when it is made, so a later
 * SetContentFolder does not redirect it.
 */
#include "platform/asset_catalog.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <unordered_map>
#include <utility>

#include "platform/engine.h"

namespace platform {
namespace {

// `error` points into the request's shared state, which the closure in `work` keeps alive through
// its captured shared_ptr. The pointer is therefore good only while the work is kept beside it.
struct Pending {
  AsyncOperation operation;
  std::function<bool(std::string*)> work;
  std::string* error;
  std::string address;  // empty for requests that are not by address
};

struct AssetsState {
  std::string contentFolder;
  std::string cacheFolder;
  // Empty whenever cacheFolder is empty, so LocationFile needs to test the labels alone.
  std::vector<std::string> cachedLabels;
  bool holding = false;
  std::vector<Pending> held;
};

// A local static is built on first use, so static objects elsewhere may call in during start-up.
AssetsState& State() {
  static AssetsState state;
  return state;
}

// Assets loaded by address, by content folder and address, with the requests that hold them.
struct LoadedAsset {
  std::unique_ptr<Asset> asset;
  // The type the catalogue gave at load time, kept for the message when a later request asks for
  // another type.
  std::string type;
  int references = 0;
};
using LoadedKey = std::pair<std::string, std::string>;

std::map<LoadedKey, LoadedAsset>& Loaded() {
  // Never destroyed: handles kept in static objects give their references up at exit.
  static auto* loaded = new std::map<LoadedKey, LoadedAsset>();
  return *loaded;
}

std::string NotTheTypeAskedFor(const std::string& address, const std::string& type) {
  return "asset \"" + address + "\" of type " + type + " is not the type asked for";
}

// Settles the operation exactly once. The reason is in *error before Fail is called, so whatever
// reacts to the failure can read it; a thrown std::exception counts as a failure with its text.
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
  // With no current engine there is no later frame to wait for, so the request fails here, within
  // the call.
  if (!engine) {
    *pending.error = "no engine is running frames to finish the request";
    pending.operation.Fail();
    return;
  }
  // The lambda is mutable because Run takes the captured request by non-const reference.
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
  // An empty file is no failure: inserting nothing sets the fail bit of `buffer`, not of `in`, so
  // `text` becomes empty. `text` is left untouched on both failure paths.
  if (in.bad()) {
    error = "cannot read \"" + path + "\"";
    return false;
  }
  text = buffer.str();
  return true;
}

// "content" and "content/" both give "content/tables/x.json" for "tables/x.json"; an empty folder
// leaves the path relative to the working directory.
std::string Join(const std::string& folder, const std::string& path) {
  if (folder.empty()) return path;
  if (folder.back() == '/') return folder + path;
  return folder + "/" + path;
}

}  // namespace

// The source's pointer is nulled, so its destructor does not give the same reference up a second
// time.
AssetReference::AssetReference(AssetReference&& other) noexcept
    : folder_(std::move(other.folder_)), address_(std::move(other.address_)), asset_(std::exchange(other.asset_, nullptr)) {}

AssetReference& AssetReference::operator=(AssetReference&& other) noexcept {
  // Without this test a self-move would give up the very reference it is meant to keep.
  if (this != &other) {
    Reset();
    folder_ = std::move(other.folder_);
    address_ = std::move(other.address_);
    asset_ = std::exchange(other.asset_, nullptr);
  }
  return *this;
}

// The entry is looked up again instead of being remembered, since it may have gone from the map.
// Comparing the asset pointer keeps the count of another asset, loaded later under the same key,
// from being lowered. A count of zero leaves the asset loaded.
void AssetReference::Reset() {
  if (asset_ == nullptr) return;
  const auto it = Loaded().find({folder_, address_});
  if (it != Loaded().end() && it->second.asset.get() == asset_ && it->second.references > 0) --it->second.references;
  asset_ = nullptr;
}

AssetReference Assets::Acquire(const std::string& folder, const std::string& address,
                               const std::function<bool(const Asset*)>& accepts, std::string* error) {
  std::map<LoadedKey, LoadedAsset>& loaded = Loaded();
  LoadedKey key{folder, address};
  auto it = loaded.find(key);
  if (it == loaded.end()) {
    ResourceLocation location;
    if (!FindLocation(folder, address, location, *error)) return {};
    std::unique_ptr<Asset> asset = LoadOne(location, folder, error);
    if (!asset) return {};
    // The type is checked before the asset enters the map, so a refused one is freed on return and
    // leaves no entry behind.
    if (!accepts(asset.get())) {
      *error = NotTheTypeAskedFor(address, location.type);
      return {};
    }
    // The entry starts at zero because the increment below counts this request, whether the asset
    // was just loaded or was there already.
    it = loaded.emplace(std::move(key), LoadedAsset{std::move(asset), location.type, 0}).first;
  } else if (!accepts(it->second.asset.get())) {
    *error = NotTheTypeAskedFor(address, it->second.type);
    return {};
  }
  ++it->second.references;
  return AssetReference(folder, address, it->second.asset.get());
}

bool Assets::IsLoaded(const std::string& address) { return Loaded().contains({ContentFolder(), address}); }

int Assets::ReferenceCount(const std::string& address) {
  const auto it = Loaded().find({ContentFolder(), address});
  return it != Loaded().end() ? it->second.references : 0;
}

// This covers the assets of every content folder, not just the current one. Erasing an entry
// destroys its asset, so plain pointers to it end here.
size_t Assets::UnloadUnusedAssets() {
  return std::erase_if(Loaded(), [](const auto& entry) { return entry.second.references == 0; });
}

void Assets::SetContentFolder(std::string folder) { State().contentFolder = std::move(folder); }

// The reference shows later changes of the folder, which is why the requests copy the string into
// their closures.
const std::string& Assets::ContentFolder() { return State().contentFolder; }

void Assets::SetDownloadCache(std::string cacheFolder, std::vector<std::string> labels) {
  State().cacheFolder = std::move(cacheFolder);
  // The emptiness test reads the stored folder, because the parameter has been moved from by now.
  State().cachedLabels = State().cacheFolder.empty() ? std::vector<std::string>{} : std::move(labels);
}

// One matching label is enough: with cache folder "cache" and cached label "Remote", a location
// labelled "DataTable" and "Remote" at "tables/x.json" gives "cache/tables/x.json". The disk is
// not looked at, so an absent cached file fails when it is read.
std::string Assets::LocationFile(const ResourceLocation& location, const std::string& folder) {
  const AssetsState& state = State();
  for (const std::string& label : location.labels)
    if (std::find(state.cachedLabels.begin(), state.cachedLabels.end(), label) != state.cachedLabels.end())
      return Join(state.cacheFolder, location.path);
  return Join(folder, location.path);
}

void Assets::Schedule(const AsyncOperation& operation, Work work, std::string* error, std::string address) {
  Pending pending{operation, std::move(work), error, std::move(address)};
  if (State().holding) {
    State().held.push_back(std::move(pending));
    return;
  }
  Post(std::move(pending));
}

// Only the flag changes. Requests already held stay held after HoldRequests(false), until they are
// continued or failed.
void Assets::HoldRequests(bool hold) { State().holding = hold; }

size_t Assets::HeldRequestCount() { return State().held.size(); }

void Assets::ContinueHeldRequests() {
  // The list is moved out before anything is settled, so a request made or held in reaction cannot
  // change the vector being walked. The clear() gives the moved-from vector a definite empty
  // state.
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

std::vector<std::string> Assets::HeldAddresses() {
  std::vector<std::string> addresses;
  for (const Pending& pending : State().held)
    if (!pending.address.empty()) addresses.push_back(pending.address);
  return addresses;
}

namespace {

// Takes the held requests of an address out of the held list, in request order.
std::vector<Pending> TakeHeld(const std::string& address) {
  std::vector<Pending>& held = State().held;
  std::vector<Pending> taken;
  std::vector<Pending> kept;
  // Both lists keep the request order: held A, B, A with address A gives taken A, A and kept B.
  for (Pending& pending : held) (pending.address == address ? taken : kept).push_back(std::move(pending));
  held = std::move(kept);
  return taken;
}

}  // namespace

bool Assets::ContinueHeldRequest(const std::string& address) {
  std::vector<Pending> taken = TakeHeld(address);
  for (Pending& pending : taken) Post(std::move(pending));
  // Post has emptied the elements but not the vector, so its size still tells whether any request
  // was held.
  return !taken.empty();
}

bool Assets::FailHeldRequest(const std::string& address, const std::string& reason) {
  std::vector<Pending> taken = TakeHeld(address);
  for (Pending& pending : taken) {
    *pending.error = reason;
    pending.operation.Fail();
  }
  return !taken.empty();
}

namespace {

// Appends to `locations`, so that the main file and the parts add up in one list. After a failure
// the entries read so far are still in it, and the caller has to drop them.
bool ReadCatalogFile(const std::string& path, std::vector<ResourceLocation>& locations, std::string& error) {
  std::string text;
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
      // at() and get() throw on a missing member or a wrong type, and the handler below adds the
      // file's path. Only the labels may be missing.
      location.address = item.at("address").get<std::string>();
      location.path = item.at("path").get<std::string>();
      location.type = item.at("type").get<std::string>();
      if (const auto labels = item.find("labels"); labels != item.end())
        location.labels = labels->get<std::vector<std::string>>();
      locations.push_back(std::move(location));
    }
  } catch (const std::exception& e) {
    error = "\"" + path + "\": " + e.what();
    return false;
  }
  return true;
}

// "catalog_<part>.json" files of the folder, in name order.
std::vector<std::string> CatalogParts(const std::string& folder) {
  namespace fs = std::filesystem;
  std::vector<std::string> parts;
  std::error_code ec;
  const fs::path root = folder.empty() ? fs::path(".") : fs::path(folder);
  // A folder that cannot be listed just yields no parts; the failed read of its main catalogue
  // then reports the trouble. "catalog.json" lacks the underscore, so it is not listed a second
  // time.
  for (fs::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.starts_with("catalog_") && name.ends_with(".json") && it->is_regular_file(ec)) parts.push_back(name);
  }
  // Directory order is unspecified, while the order of the parts decides which location wins for a
  // repeated address.
  std::sort(parts.begin(), parts.end());
  return parts;
}

}  // namespace

namespace {

// What a catalogue file was when it was read: a file written again (in place or by a rename)
// differs in one of these.
struct FileStamp {
  std::string path;
  bool exists = false;
  uint64_t inode = 0;
  int64_t size = 0;
  int64_t modifiedNs = 0;
  bool operator==(const FileStamp&) const = default;
};

FileStamp StampOf(std::string path) {
  FileStamp stamp;
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0) {
    stamp.exists = true;
    stamp.inode = static_cast<uint64_t>(info.st_ino);
    stamp.size = static_cast<int64_t>(info.st_size);
    // Widened before multiplying, so the product is formed in 64 bits: 2 s and 5 ns give
    // 2,000,000,005.
    stamp.modifiedNs = static_cast<int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
  }
  stamp.path = std::move(path);
  return stamp;
}

// A folder's catalogue as last read, kept while its files stay as they were: every load by address
// looks its location up here, and parsing the whole catalogue for each took most of a scene load.
struct ReadCatalogue {
  std::vector<FileStamp> stamps;
  std::vector<ResourceLocation> locations;
  // Holds indices into `locations`, which stay right when the whole struct is moved into the
  // cache.
  std::unordered_map<std::string, size_t> byAddress;  // the first location of each address
};

struct CatalogueCache {
  std::mutex mutex;
  std::map<std::string, ReadCatalogue> folders;
};

CatalogueCache& Catalogues() {
  static CatalogueCache cache;
  return cache;
}

// The main file comes first, even when it does not exist. Paths are part of a stamp, so an added,
// removed or renamed part makes the lists differ and causes a new read.
std::vector<FileStamp> CatalogStamps(const std::string& folder) {
  std::vector<FileStamp> stamps{StampOf(Join(folder, Assets::CATALOG_FILE))};
  for (const std::string& part : CatalogParts(folder)) stamps.push_back(StampOf(Join(folder, part)));
  return stamps;
}

// The folder's catalogue, read again only when one of its files changed; null, with the reason,
// when it cannot be read (a failure is not kept). The cache's lock is held by the caller.
const ReadCatalogue* CurrentCatalogue(const std::string& folder, std::string& error) {
  // Stamps are taken before the files are read. A file written in between then carries an outdated
  // stamp, and the next call reads it again.
  std::vector<FileStamp> stamps = CatalogStamps(folder);
  std::map<std::string, ReadCatalogue>& folders = Catalogues().folders;
  if (const auto it = folders.find(folder); it != folders.end() && it->second.stamps == stamps) return &it->second;
  ReadCatalogue read;
  for (const FileStamp& stamp : stamps) {
    if (!ReadCatalogFile(stamp.path, read.locations, error)) {
      folders.erase(folder);
      return nullptr;
    }
  }
  // emplace leaves an existing entry alone, so an address found at indices 0 and 3 stays at 0, and
  // the main catalogue wins over its parts.
  for (size_t i = 0; i < read.locations.size(); ++i) read.byAddress.emplace(read.locations[i].address, i);
  read.stamps = std::move(stamps);
  // The pointer leads into the cache, and a later read of the same folder replaces or erases what
  // it points to. Use it only under the lock.
  return &(folders[folder] = std::move(read));
}

}  // namespace

bool Assets::FindLocation(const std::string& folder, const std::string& address, ResourceLocation& location,
                          std::string& error) {
  std::lock_guard lock(Catalogues().mutex);
  const ReadCatalogue* catalogue = CurrentCatalogue(folder, error);
  if (catalogue == nullptr) return false;
  const auto it = catalogue->byAddress.find(address);
  if (it == catalogue->byAddress.end()) {
    error = "no asset at the address \"" + address + "\"";
    return false;
  }
  // Copied out while the lock is held, so the caller can load the file after it is let go.
  location = catalogue->locations[it->second];
  return true;
}

bool Assets::ReadCatalog(const std::string& folder, std::vector<ResourceLocation>& locations, std::string& error) {
  std::lock_guard lock(Catalogues().mutex);
  const ReadCatalogue* catalogue = CurrentCatalogue(folder, error);
  if (catalogue == nullptr) {
    locations.clear();
    return false;
  }
  // Repeated addresses are all listed here, whereas FindLocation gives just the first.
  locations = catalogue->locations;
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
  // One space of indent for each level and a closing newline; ReadCatalogFile reads the same
  // members back.
  return catalog.dump(1) + "\n";
}

AsyncOperationHandle<std::vector<ResourceLocation>> Assets::LoadResourceLocationsAsync(std::string label) {
  using Handle = AsyncOperationHandle<std::vector<ResourceLocation>>;
  auto state = std::make_shared<Handle::State>();
  Schedule(state->operation, [state, label = std::move(label), folder = ContentFolder()](std::string* error) {
    // A request released while pending counts as succeeded and leaves its result empty.
    if (state->released) return true;
    std::vector<ResourceLocation> all;
    if (!ReadCatalog(folder, all, *error)) return false;
    std::vector<ResourceLocation> found;
    for (ResourceLocation& location : all)
      if (std::find(location.labels.begin(), location.labels.end(), label) != location.labels.end())
        found.push_back(std::move(location));
    // The stable sort keeps locations that share an address in catalogue order.
    std::stable_sort(found.begin(), found.end(),
                     [](const ResourceLocation& a, const ResourceLocation& b) { return a.address < b.address; });
    state->result = std::move(found);
    return true;
  }, &state->error);
  return Handle(state);
}

// Gives a new asset on each call and does no sharing; Acquire adds that. An unknown type is
// refused before the file is opened.
std::unique_ptr<Asset> Assets::LoadOne(const ResourceLocation& location, const std::string& folder, std::string* error) {
  std::unique_ptr<Asset> asset = AssetTypeRegistry::Create(location.type);
  if (!asset) {
    *error = "asset \"" + location.address + "\" has the unknown type " + location.type;
    return nullptr;
  }
  std::string text;
  if (!ReadFile(LocationFile(location, folder), text, *error)) return nullptr;
  try {
    asset->ReadAssetText(text);
  } catch (const std::exception& e) {
    *error = DataAssetError(location.address, e.what()).what();
    return nullptr;
  }
  // Set after the text is read, so the address is the name whatever the reading did.
  asset->SetName(location.address);
  return asset;
}

}  // namespace platform
