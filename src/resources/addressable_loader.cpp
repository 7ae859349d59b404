/*
 * Drives the content network through coroutines hosted on one scene node. Each public call fetches
 * that host and starts a private routine on it, or answers with a failure at once when no engine
 * exists. The size measurement produces the per-label list and total that a caller then hands to
 * the download, which walks the same labels in order. Requests are awaited one by one, so a failed
 * label ends the measurement or the download there.
 */
#include "resources/addressable_loader.h"

#include <memory>

#include "core/composite_format.h"
#include "core/log_util.h"
#include "net/pel_global.h"
#include "platform/component.h"
#include "platform/content_network.h"
#include "platform/engine.h"
#include "platform/services/application.h"

namespace Mirel::Addressable {
namespace {

// Runs the loader's routines; kept across scene loads.
class LoaderHost : public platform::Component {};

// The default also covers an operation that has not ended, so "None" in the log means neither
// success nor failure.
const char* StatusName(platform::AsyncOperationStatus status) {
  switch (status) {
    case platform::AsyncOperationStatus::Succeeded:
      return "Succeeded";
    case platform::AsyncOperationStatus::Failed:
      return "Failed";
    default:
      return "None";
  }
}

}  // namespace

// A linear search by label. 0 stands for a label that is absent, which after the measurement means
// nothing is left to download for it.
int64_t DownloadInfo::Get(const std::string& label) const {
  for (const auto& [name, bytes] : entries_)
    if (name == label) return bytes;
  return 0;
}

AddressableLoader* AddressableLoader::instance() {
  static AddressableLoader loader;
  return &loader;
}

// The cached host is reused only while it belongs to the current engine; after an engine change a
// new node is made. The node must survive scene loads, because destroying it would take the
// running routines' owner with it. Null means there is no engine, and callers then have to answer
// by themselves.
platform::Component* AddressableLoader::Host() {
  if (platform::Component* host = host_.Get(); host != nullptr && host->engine() == platform::Engine::Current())
    return host;
  platform::Engine* engine = platform::Engine::Current();
  if (engine == nullptr) return nullptr;
  platform::SceneNode* node = engine->CreateNode("[AddressableLoader]");
  engine->DontDestroyOnLoad(node);
  platform::Component* host = node->AddComponent<LoaderHost>();
  host_ = platform::ObjectRef<platform::Component>(host);
  return host;
}

void AddressableLoader::initialize(InitializeCallback callback) {
  if (platform::Component* host = Host()) host->StartRoutine(Initialize(std::move(callback)));
  else if (callback) callback(false, 0, {});
}

void AddressableLoader::run_download(int64_t totalDownloadSize, DownloadInfo dicDwonloadInfo, DownloadCallback callback) {
  if (platform::Component* host = Host())
    host->StartRoutine(RunDownload(totalDownloadSize, std::move(dicDwonloadInfo), std::move(callback)));
  else if (callback) callback(NetworkRequestResult::Fail, 0, 0.0f);
}

// The routine completes its own copy of the operation returned here, so both must share one state.
// Without an engine the operation comes back already completed.
platform::AsyncOperation AddressableLoader::update_catalog() {
  platform::AsyncOperation done;
  if (platform::Component* host = Host()) host->StartRoutine(UpdateCatalog(done));
  else done.Complete();
  return done;
}

void AddressableLoader::download_catalog_hash(std::function<void(const std::string&)> callback) {
  if (platform::Component* host = Host()) host->StartRoutine(DownloadCatalogHash(std::move(callback)));
  else if (callback) callback("FAIL");
}

// Adds up sizes label by label and reports only at the end. Sizes of 0, 300 and 200 give two
// entries and a total of 500. One failed label discards the partial sum and answers with false, 0
// and an empty list.
platform::Routine AddressableLoader::Initialize(InitializeCallback callback) {
  DownloadInfo sizes;
  int64_t total = 0;
  for (const std::string& label : LIST_DOWNLOAD_ASSET_LABEL) {
    platform::ContentRequest request = platform::ContentNetwork::GetDownloadSizeAsync(label);
    co_await request;
    LogUtil::Log("AddressableLoader GetDownloadSize " + label + " - Status :" + StatusName(request.Status()));
    if (request.Status() != platform::AsyncOperationStatus::Succeeded) {
      request.Release();
      if (callback) callback(false, 0, {});
      co_return;
    }
    if (request.Size() > 0) {
      sizes.Add(label, request.Size());
      total += request.Size();
    }
    request.Release();
  }
  if (callback) callback(true, total, sizes);
}

// The list is taken by value because it must live in the coroutine across the waits. Labels after
// a failed one are not started.
platform::Routine AddressableLoader::RunDownload(int64_t totalDownloadSize, DownloadInfo info, DownloadCallback callback) {
  for (const auto& [label, bytes] : info) {
    // What clearing reports is not looked at: the download follows in any case.
    platform::ContentRequest clear = platform::ContentNetwork::ClearDependencyCacheAsync(label);
    co_await clear;
    platform::ContentRequest download = platform::ContentNetwork::DownloadDependenciesAsync(label);
    while (!download.isDone()) {
      const platform::DownloadStatus status = download.GetDownloadStatus();
      LogUtil::Log(core::Format("AddressableLoader LOADING.. {0} :{1}, Total : {2}, download : {3}", label,
                                status.Percent, status.TotalBytes, status.DownloadedBytes));
      // Progress is per label: bytes and share start over with each one. Only the last call
      // carries the overall total, which is the caller's figure passed through and not a sum made
      // here.
      if (callback) callback(NetworkRequestResult::Wait, status.TotalBytes, status.Percent);
      co_await platform::NextFrame{};
    }
    if (download.Status() != platform::AsyncOperationStatus::Succeeded) {
      LogUtil::Log("AddressableLoader Download Fail " + label);
      if (callback) callback(NetworkRequestResult::Fail, 0, 0.0f);
      co_return;
    }
    download.Release();
  }
  LogUtil::Log("AddressableLoader Download Complete");
  if (callback) callback(NetworkRequestResult::Success, totalDownloadSize, 1.0f);
}

// Asks for changed catalogues once initialisation has ended and updates just the ones named. A
// failed check skips the update.
platform::Routine AddressableLoader::UpdateCatalog(platform::AsyncOperation done) {
  platform::ContentRequest initialized = platform::ContentNetwork::InitializeAsync();
  co_await initialized;
  platform::ContentRequest check = platform::ContentNetwork::CheckForCatalogUpdates();
  co_await check;
  LogUtil::Log(std::string("AddressableLoader Check Catalog Status :") + StatusName(check.Status()));
  if (check.Status() == platform::AsyncOperationStatus::Succeeded) {
    const std::vector<std::string> names = check.Names();
    LogUtil::Log("AddressableLoader Check Catalog count :" + std::to_string(names.size()));
    for (size_t i = 0; i < names.size(); ++i)
      LogUtil::Log(core::Format("AddressableLoader Check Catalog [{0}] : {1}", static_cast<int32_t>(i), names[i]));
    if (!names.empty()) {
      platform::ContentRequest update = platform::ContentNetwork::UpdateCatalogs(names);
      co_await update;
      LogUtil::Log(std::string("AddressableLoader Update Catalog Status :") + StatusName(update.Status()));
      update.Release();
    }
  }
  check.Release();
  // Reached after a failed check or update too, so completion tells the waiter that the work has
  // ended, not that it succeeded.
  done.Complete();
}

platform::Routine AddressableLoader::DownloadCatalogHash(std::function<void(const std::string&)> callback) {
  const std::string& version = platform::Application::version();
  // The version fills two places in the path: target "a" and version "1.2" give
  // "Android/a/1.2/catalog_1.2.hash".
  platform::ContentRequest request =
      platform::ContentNetwork::GetTextAsync(core::Format(CATALOG_HASH_PATH, PelGlobal::Asset_download_target(), version));
  co_await request;
  // One answer: the text, or "FAIL" when the request broke off.
  if (callback) callback(request.Status() == platform::AsyncOperationStatus::Succeeded ? request.Text() : "FAIL");
  // The request is held for one more frame after the answer, then given back.
  co_await platform::NextFrame{};
  request.Release();
}

}  // namespace Mirel::Addressable
