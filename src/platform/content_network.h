#pragma once
// The content network: the built content as the remote side of the asset catalogue. Labels are
// downloaded from it into the data folder's cache with their real byte counts, a few bytes per
// frame (a rate setting), and the assets of those labels are then read from the cache
// (Assets::SetDownloadCache). A file counts as downloaded while the cache holds the same bytes as
// the network, so a second run on the same data folder has nothing to download.
//
// The network is a folder of built content, read as a server's files would be. With no network open
// every asset is built in: nothing is to download and every request succeeds on the next frame.
//
// Requests finish on a later frame, posted to the running engine's dispatcher (they fail with no
// engine). Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/asset_catalog.h"

namespace platform {

struct DownloadStatus {
  int64_t TotalBytes = 0;
  int64_t DownloadedBytes = 0;
  float Percent = 0.0f;  // downloaded share, 0..1
  bool IsDone = false;
};

// One request to the content network; copies share it.
class ContentRequest {
 public:
  ContentRequest() = default;

  bool IsValid() const { return state_ != nullptr; }
  bool isDone() const;
  AsyncOperationStatus Status() const;
  // A size query's bytes still to download.
  int64_t Size() const;
  DownloadStatus GetDownloadStatus() const;
  // A catalogue check's names of the catalogues that changed on the network.
  const std::vector<std::string>& Names() const;
  // A text fetch's body.
  const std::string& Text() const;
  const std::string& Error() const;
  // Gives up the request's result; a download released while running stops at its next step.
  void Release();

  // What the network fills in; opaque to callers.
  struct State;
  explicit ContentRequest(std::shared_ptr<State> state) : state_(std::move(state)) {}

 private:
  friend class ContentNetwork;
  std::shared_ptr<State> state_;
};

class ContentNetwork {
 public:
  static constexpr int64_t kDefaultBytesPerFrame = 64 * 1024;
  // The folder of the cache's copies of the catalogue, inside the cache.
  static constexpr const char* CATALOG_COPY_FOLDER = "catalog";

  // Opens the network of a built content folder with the labels it delivers, downloading into
  // cacheFolder. Assets of those labels are read from the cache from now on.
  static void Open(std::string source, std::string cacheFolder, std::vector<std::string> labels);
  // Back to built-in assets; forgets the rate and injected failures.
  static void Close();
  static bool IsOpen();
  static const std::string& Source();
  static const std::string& CacheFolder();
  static const std::vector<std::string>& Labels();

  // Bytes a download moves per frame (at least 1).
  static void SetBytesPerFrame(int64_t bytes);
  static int64_t BytesPerFrame();

  // The catalogue of the network is read (and copied into the cache the first time).
  static ContentRequest InitializeAsync();
  // Bytes of the label's files that the cache lacks or holds otherwise than the network.
  static ContentRequest GetDownloadSizeAsync(std::string label);
  // Removes the label's files from the cache.
  static ContentRequest ClearDependencyCacheAsync(std::string label);
  // Downloads the label's files that the cache lacks, a rate's worth of bytes per frame; each file
  // is written whole into the cache once all its bytes have come.
  static ContentRequest DownloadDependenciesAsync(std::string label);
  // The catalogue files whose text on the network differs from the cache's copy.
  static ContentRequest CheckForCatalogUpdates();
  // Copies those catalogue files into the cache.
  static ContentRequest UpdateCatalogs(std::vector<std::string> names);
  // The text of a file of the network (relative path); fails when there is none.
  static ContentRequest GetTextAsync(std::string path);

  // For tests: the label's size queries fail; its downloads fail once they have moved `bytes`.
  static void FailSizeQuery(std::string label);
  static void FailDownloadAfter(std::string label, int64_t bytes);
  static void ClearFailures();
  // Bytes moved by downloads since the network was opened.
  static int64_t BytesDownloaded();

 private:
  static bool ReadSourceCatalog(std::vector<ResourceLocation>& locations, std::string& error);
};

}  // namespace platform
