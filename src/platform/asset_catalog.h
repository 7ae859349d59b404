#pragma once
// The content's assets, addressed by text and listed in a catalogue with labels. Requests are
// asynchronous: they are done, or failed, on a later frame, never within the call.
//
// An asset loaded by address is loaded once and shared: every request of the address holds one
// reference to it until the request is released (or its last handle goes). An asset left without
// references stays loaded, so a request made meanwhile gets it again without reading it, until
// UnloadUnusedAssets frees it. Loads by a list of locations read copies of their own that belong
// to the request.
//
// The content folder holds "catalog.json":
//   {"assets":[{"address":"...","path":"tables/x.json","type":"XAsset","labels":["DataTable"]}]}
// and may hold further parts of the catalogue in the same form, "catalog_<part>.json", read after it
// in name order (content that is not built from tables ships its own part).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/asset.h"
#include "platform/async_operation.h"
#include "platform/template_asset.h"

namespace platform {

struct ResourceLocation {
  std::string address;
  std::string path;  // relative to the content folder
  std::string type;  // the registered asset type
  std::vector<std::string> labels;

  friend bool operator==(const ResourceLocation&, const ResourceLocation&) = default;
};

enum class AsyncOperationStatus { None, Succeeded, Failed };

// One reference to an asset loaded by address; it is given up when this goes.
class AssetReference {
 public:
  AssetReference() = default;
  AssetReference(AssetReference&& other) noexcept;
  AssetReference& operator=(AssetReference&& other) noexcept;
  AssetReference(const AssetReference&) = delete;
  AssetReference& operator=(const AssetReference&) = delete;
  ~AssetReference() { Reset(); }

  explicit operator bool() const { return asset_ != nullptr; }
  Asset* asset() const { return asset_; }
  void Reset();

 private:
  friend class Assets;
  AssetReference(std::string folder, std::string address, Asset* asset)
      : folder_(std::move(folder)), address_(std::move(address)), asset_(asset) {}

  std::string folder_;
  std::string address_;
  Asset* asset_ = nullptr;
};

// A request of the asset catalogue and, once it has succeeded, its result. Copies share the request.
template <class TResult>
class AsyncOperationHandle {
 public:
  AsyncOperationHandle() = default;

  bool IsValid() const { return state_ != nullptr; }
  bool isDone() const { return state_ && state_->operation.isDone(); }
  float progress() const { return state_ ? state_->operation.progress() : 0.0f; }
  AsyncOperationStatus Status() const {
    if (!state_ || !state_->operation.isDone()) return AsyncOperationStatus::None;
    return state_->operation.failed() ? AsyncOperationStatus::Failed : AsyncOperationStatus::Succeeded;
  }
  // Empty until the request has succeeded, and after it is released.
  const TResult& Result() const {
    static const TResult kEmpty{};
    return state_ ? state_->result : kEmpty;
  }
  // Why the request failed.
  const std::string& Error() const {
    static const std::string kNone;
    return state_ ? state_->error : kNone;
  }
  const AsyncOperation& Operation() const { return state_->operation; }

 private:
  friend class Assets;
  struct State {
    AsyncOperation operation;
    TResult result{};
    std::string error;
    std::vector<std::unique_ptr<Asset>> owned;  // assets read for this request, until release
    std::vector<AssetReference> references;     // shared assets held, until release
    bool released = false;
  };
  explicit AsyncOperationHandle(std::shared_ptr<State> state) : state_(std::move(state)) {}

  std::shared_ptr<State> state_;
};

class Assets {
 public:
  static constexpr const char* CATALOG_FILE = "catalog.json";

  // The folder of the built content that requests read from.
  static void SetContentFolder(std::string folder);
  static const std::string& ContentFolder();

  // Assets carrying one of `labels` are read from `cacheFolder` (where the content network
  // downloads them, at the same relative paths) instead of the content folder; the catalogue and
  // every other asset stay in the content folder. An empty folder ends that.
  static void SetDownloadCache(std::string cacheFolder, std::vector<std::string> labels);
  // The file a location is read from.
  static std::string LocationFile(const ResourceLocation& location, const std::string& folder);

  // The locations of every asset carrying the label, sorted by address so that every run sees the
  // same order. Fails when the catalogue cannot be read.
  static AsyncOperationHandle<std::vector<ResourceLocation>> LoadResourceLocationsAsync(std::string label);

  // The assets at the locations, in the locations' order, each made by its registered type and
  // filled from its stored text. Fails, with no result, when any of them cannot be read or is not a T.
  template <class T>
  static AsyncOperationHandle<std::vector<T*>> LoadAssetsAsync(std::vector<ResourceLocation> locations) {
    using Handle = AsyncOperationHandle<std::vector<T*>>;
    auto state = std::make_shared<typename Handle::State>();
    Schedule(state->operation, [state, locations = std::move(locations), folder = ContentFolder()](std::string* error) {
      if (state->released) return true;
      std::vector<std::unique_ptr<Asset>> owned;
      std::vector<T*> result;
      for (const ResourceLocation& location : locations) {
        std::unique_ptr<Asset> asset = LoadOne(location, folder, error);
        if (!asset) return false;
        T* typed = dynamic_cast<T*>(asset.get());
        if (!typed) {
          *error = "asset \"" + location.address + "\" of type " + location.type + " is not the type asked for";
          return false;
        }
        result.push_back(typed);
        owned.push_back(std::move(asset));
      }
      state->owned = std::move(owned);
      state->result = std::move(result);
      return true;
    }, &state->error);
    return Handle(state);
  }

  // The asset at an address, made by its registered type and filled from its stored text; for
  // T = SceneNode, the root of the template there. Fails, with no result, when the address is not in
  // the catalogue, the asset cannot be read, or it is not a T.
  template <class T>
  static AsyncOperationHandle<T*> LoadAssetAsync(std::string address) {
    using Handle = AsyncOperationHandle<T*>;
    using Stored = typename AssetResult<T>::Stored;
    auto state = std::make_shared<typename Handle::State>();
    Schedule(state->operation, [state, address, folder = ContentFolder()](std::string* error) {
      if (state->released) return true;
      AssetReference reference = Acquire(
          folder, address, [](const Asset* asset) { return dynamic_cast<const Stored*>(asset) != nullptr; }, error);
      if (!reference) return false;
      state->result = AssetResult<T>::From(dynamic_cast<Stored*>(reference.asset()));
      state->references.push_back(std::move(reference));
      return true;
    }, &state->error, address);
    return Handle(state);
  }

  // Frees the request's result; the handle's result reads empty afterwards. A request released while
  // pending finishes without loading anything.
  template <class TResult>
  static void Release(AsyncOperationHandle<TResult>& handle) {
    if (!handle.state_ || handle.state_->released) return;
    handle.state_->released = true;
    handle.state_->result = TResult{};
    handle.state_->owned.clear();
    handle.state_->references.clear();
  }

  // Whether the asset at an address of the current content folder is loaded, and how many requests
  // hold it.
  static bool IsLoaded(const std::string& address);
  static int ReferenceCount(const std::string& address);
  // Frees every asset loaded by address that no request holds any more; how many went.
  static size_t UnloadUnusedAssets();

  // For tests: while holding, new requests stay pending across frames until let go or failed.
  static void HoldRequests(bool hold);
  static size_t HeldRequestCount();
  // Lets the held requests run; they are done on the next frame.
  static void ContinueHeldRequests();
  // Fails every held request at once, with the reason.
  static void FailHeldRequests(const std::string& reason);
  // The addresses of the held loads by address, in request order.
  static std::vector<std::string> HeldAddresses();
  // Lets the held loads of one address run (done on the next frame); false when none was held.
  static bool ContinueHeldRequest(const std::string& address);
  // Fails the held loads of one address at once; false when none was held.
  static bool FailHeldRequest(const std::string& address, const std::string& reason);

  // Reads the catalogue of a content folder; false, with the reason, when it cannot.
  static bool ReadCatalog(const std::string& folder, std::vector<ResourceLocation>& locations, std::string& error);
  // Writes the catalogue text of these locations (for the data build).
  static std::string CatalogText(const std::vector<ResourceLocation>& locations);

 private:
  // Work of a request: true when it succeeded, else false with the reason in *error.
  using Work = std::function<bool(std::string* error)>;
  static void Schedule(const AsyncOperation& operation, Work work, std::string* error, std::string address = {});
  static bool FindLocation(const std::string& folder, const std::string& address, ResourceLocation& location,
                           std::string& error);
  static std::unique_ptr<Asset> LoadOne(const ResourceLocation& location, const std::string& folder, std::string* error);
  // A reference to the asset at the address, loaded now unless it is loaded already; empty, with the
  // reason, when it cannot be loaded or `accepts` refuses its type.
  static AssetReference Acquire(const std::string& folder, const std::string& address,
                                const std::function<bool(const Asset*)>& accepts, std::string* error);
};

}  // namespace platform
