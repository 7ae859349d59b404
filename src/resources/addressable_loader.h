#pragma once
// The launch's front end of the content network: measures how much of the catalogue's download
// labels is still to download, downloads those labels one after another with progress, and offers
// the catalogue update and the fetch of the catalogue's hash text. Every operation runs as a
// routine of its own on the main thread, resumed frame by frame, and answers through its callback.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "net/network_request_result.h"
#include "platform/async_operation.h"
#include "platform/object.h"
#include "platform/routine.h"

namespace platform {
class Component;
}

namespace Mirel::Addressable {

// Label -> bytes still to download, only labels with a positive size, in the order of the label list.
class DownloadInfo {
 public:
  void Add(std::string label, int64_t bytes) { entries_.emplace_back(std::move(label), bytes); }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  int64_t Get(const std::string& label) const;
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  friend bool operator==(const DownloadInfo&, const DownloadInfo&) = default;

 private:
  std::vector<std::pair<std::string, int64_t>> entries_;
};

class AddressableLoader {
 public:
  using InitializeCallback = std::function<void(bool success, int64_t totalBytes, const DownloadInfo& sizes)>;
  // (Wait, the label's bytes, its downloaded share) each frame of a label, then (Success, total, 1)
  // or (Fail, 0, 0) once.
  using DownloadCallback = std::function<void(NetworkRequestResult result, int64_t bytes, float fraction)>;

  static inline const std::vector<std::string> LIST_DOWNLOAD_ASSET_LABEL = {
      "DataTable",
      "DownloadAsset",
      "DownloadAsset/prefab",
      "DownloadAsset/sound",
      "DownloadAsset/spine",
      "DownloadAsset/map",
      "Locale",
      "GameTextTable_ko",
      "Assets/Localization/Table/GameTextTable Shared Data.asset",
      "DownloadAsset/projectile",
  };
  // The hash text of the catalogue on the content network: asset target, app version.
  static constexpr const char* CATALOG_HASH_PATH = "Android/{0}/{1}/catalog_{1}.hash";

  static AddressableLoader* instance();

  void init() {}
  // Starts the size measurement; the callback comes once, on a later frame.
  void initialize(InitializeCallback callback);
  void run_download(int64_t totalDownloadSize, DownloadInfo dicDwonloadInfo, DownloadCallback callback);
  // Done once the catalogue check (and update, when a catalogue changed) has ended.
  platform::AsyncOperation update_catalog();
  // The hash text, or "FAIL"; called once.
  void download_catalog_hash(std::function<void(const std::string&)> callback);

 private:
  platform::Component* Host();
  platform::Routine Initialize(InitializeCallback callback);
  platform::Routine RunDownload(int64_t totalDownloadSize, DownloadInfo info, DownloadCallback callback);
  platform::Routine UpdateCatalog(platform::AsyncOperation done);
  platform::Routine DownloadCatalogHash(std::function<void(const std::string&)> callback);

  platform::ObjectRef<platform::Component> host_;
};

}  // namespace Mirel::Addressable
