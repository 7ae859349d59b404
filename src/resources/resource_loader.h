#pragma once
// The loaders behind ResourceManager: each ResourceLoader serves a queue of asset loads one at a
// time; each load is an AssetLoader<T>, parked per asset type when idle and reused.
#include <any>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "core/log_util.h"
#include "platform/asset_catalog.h"

// Keeps every loaded asset's request for the rest of the run: a loaded asset stays loaded, unless
// its address is released (map templates are, when newer ones push them out).
class LoadedAssetStore {
 public:
  template <class T>
  void Keep(const std::string& address, platform::AsyncOperationHandle<T> handle) {
    handles_.push_back({address, [handle]() mutable { platform::Assets::Release(handle); }});
  }
  // Gives up every kept request of the address; how many there were.
  size_t Release(const std::string& address) {
    size_t released = 0;
    for (auto it = handles_.begin(); it != handles_.end();) {
      if (it->address != address) {
        ++it;
        continue;
      }
      const std::function<void()> release = std::move(it->release);
      it = handles_.erase(it);
      if (release) release();
      ++released;
    }
    return released;
  }
  size_t Count() const { return handles_.size(); }

 private:
  struct Kept {
    std::string address;
    std::function<void()> release;
  };
  std::vector<Kept> handles_;
};

class IAssetLoader {
 public:
  virtual ~IAssetLoader() = default;
  virtual void LoadStart() = 0;
  virtual const std::type_info& GetAssetType() const = 0;
  virtual const std::string& Address() const = 0;
};

// One asynchronous load of an asset of type T (a platform asset type, or SceneNode for a template).
template <class T>
class AssetLoader final : public IAssetLoader {
 public:
  using Callback = std::function<void(bool success, T* asset)>;

  AssetLoader(std::function<void(AssetLoader<T>*)> onLoadComplete, LoadedAssetStore* store)
      : onLoadComplete_(std::move(onLoadComplete)), store_(store), self_(std::make_shared<AssetLoader<T>*>(this)) {}
  AssetLoader(const AssetLoader&) = delete;
  AssetLoader& operator=(const AssetLoader&) = delete;

  // False while a load runs; otherwise takes the address and the requester's callback.
  bool TryRefresh(std::string address, Callback onComplete) {
    if (isLoading_) return false;
    address_ = std::move(address);
    onComplete_ = std::move(onComplete);
    return true;
  }

  void LoadStart() override {
    isLoading_ = true;
    handle_ = platform::Assets::LoadAssetAsync<T>(address_);
    std::weak_ptr<AssetLoader<T>*> self = self_;
    handle_.Operation().OnCompleted([self](const platform::AsyncOperation&) {
      // A loader that went away with its manager has nobody left to tell.
      if (std::shared_ptr<AssetLoader<T>*> alive = self.lock()) (*alive)->OnComplete();
    });
  }

  // The platform's report on the running request, on the main thread.
  void OnComplete() {
    const platform::AsyncOperationHandle<T*> handle = handle_;
    isSuccess_ = handle.Status() == platform::AsyncOperationStatus::Succeeded;
    result_ = isSuccess_ ? handle.Result() : nullptr;
    if (isSuccess_ && store_ != nullptr) store_->Keep(address_, handle);
    const Callback onComplete = onComplete_;
    if (onComplete) onComplete(isSuccess_, result_);
    isLoading_ = false;
    if (onLoadComplete_) onLoadComplete_(this);
  }

  void Reset() {
    address_.clear();
    isLoading_ = false;
    isSuccess_ = false;
    result_ = nullptr;
    onComplete_ = nullptr;
    handle_ = {};
  }

  const std::type_info& GetAssetType() const override { return typeid(T); }
  const std::string& Address() const override { return address_; }
  bool IsLoading() const { return isLoading_; }
  bool IsSuccess() const { return isSuccess_; }
  T* Result() const { return result_; }

 private:
  std::string address_;
  bool isLoading_ = false;
  bool isSuccess_ = false;
  T* result_ = nullptr;
  std::function<void(AssetLoader<T>*)> onLoadComplete_;
  Callback onComplete_;
  platform::AsyncOperationHandle<T*> handle_;
  LoadedAssetStore* store_;
  std::shared_ptr<AssetLoader<T>*> self_;
};

class ResourceLoader {
 public:
  static constexpr bool USE_LOG = true;

  // `store` keeps what this loader loads; it outlives the loader.
  void Init(int id, std::function<void(const std::string& address)> onLoadComplete, LoadedAssetStore* store) {
    ID = id;
    onLoadComplete_ = std::move(onLoadComplete);
    store_ = store;
    sleepLoader_.clear();
  }

  template <class T>
  void LoadAsset(const std::string& address, typename AssetLoader<T>::Callback onComplete) {
    std::unique_ptr<AssetLoader<T>> loader = PopAssetLoader<T>();
    loader->TryRefresh(address, std::move(onComplete));
    loaderQueue_.push_back(std::move(loader));
    if (currentLoader_ == nullptr) StartLoader();
  }

  void StartLoader() {
    if (currentLoader_ != nullptr || loaderQueue_.empty()) return;
    currentLoader_ = std::move(loaderQueue_.front());
    loaderQueue_.pop_front();
    currentLoader_->LoadStart();
  }

  template <class T>
  void OnLoadComplete(AssetLoader<T>* loader) {
    if (loader == nullptr || loader != currentLoader_.get()) return;
    const std::string address = loader->Address();
    if (onLoadComplete_) onLoadComplete_(address);
    std::unique_ptr<IAssetLoader> finished = std::move(currentLoader_);
    PushAssetLoader<T>(std::unique_ptr<AssetLoader<T>>(static_cast<AssetLoader<T>*>(finished.release())));
    StartLoader();
  }

  template <class T>
  std::unique_ptr<AssetLoader<T>> PopAssetLoader() {
    auto it = sleepLoader_.find(std::type_index(typeid(T)));
    if (it != sleepLoader_.end() && !it->second.empty()) {
      std::unique_ptr<IAssetLoader> idle = std::move(it->second.back());
      it->second.pop_back();
      return std::unique_ptr<AssetLoader<T>>(static_cast<AssetLoader<T>*>(idle.release()));
    }
    return std::make_unique<AssetLoader<T>>([this](AssetLoader<T>* done) { OnLoadComplete<T>(done); }, store_);
  }

  template <class T>
  void PushAssetLoader(std::unique_ptr<AssetLoader<T>> loader) {
    loader->Reset();
    sleepLoader_[std::type_index(typeid(T))].push_back(std::move(loader));
  }

  // The queue's length, plus one while a load is being served.
  int Count() const { return static_cast<int>(loaderQueue_.size()) + (currentLoader_ != nullptr ? 1 : 0); }

  // "ResourceLoader play!!" when idle, else "ResourceLoader[id] loading.... [address]".
  void LogStatus() const {
    if (currentLoader_ == nullptr)
      Log("ResourceLoader play!!");
    else
      Log("ResourceLoader[" + std::to_string(ID) + "] loading.... [" + currentLoader_->Address() + "]");
  }
  void Log(const std::string& message) const { LogUtil::Log(message); }

  // For inspection: the address being served (empty when idle) and the queued ones in order.
  std::string CurrentAddress() const { return currentLoader_ != nullptr ? currentLoader_->Address() : std::string(); }
  std::vector<std::string> QueuedAddresses() const {
    std::vector<std::string> out;
    for (const auto& queued : loaderQueue_) out.push_back(queued->Address());
    return out;
  }
  // Idle loaders parked for type T.
  template <class T>
  size_t SleepingCount() const {
    auto it = sleepLoader_.find(std::type_index(typeid(T)));
    return it == sleepLoader_.end() ? 0 : it->second.size();
  }

  int ID = 0;

 private:
  std::deque<std::unique_ptr<IAssetLoader>> loaderQueue_;
  std::unique_ptr<IAssetLoader> currentLoader_;
  std::function<void(const std::string&)> onLoadComplete_;
  std::unordered_map<std::type_index, std::vector<std::unique_ptr<IAssetLoader>>> sleepLoader_;
  LoadedAssetStore* store_ = nullptr;
};
