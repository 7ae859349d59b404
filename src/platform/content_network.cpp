/*
 * Acts as a content server by reading from a source folder and copying into a cache folder, spread
 * over frames. A request is a shared state plus a step that the engine's dispatcher runs again
 * until it reports that it has finished. The steps read one process-wide network state, whose
 * generation number ties a request to the network it was started on. Catalogue copies in the cache
 * are compared with the source to find updates, and label files are compared byte by byte to
 * decide what still needs downloading.
 */
#include "platform/content_network.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <utility>

#include "platform/engine.h"
#include "platform/file_replace.h"

namespace platform {

// Shared by the request handles and the posted step, so the work goes on even when the caller
// drops its handle.
struct ContentRequest::State {
  AsyncOperation operation;
  int64_t size = 0;
  DownloadStatus status;
  std::vector<std::string> names;
  std::string text;
  std::string error;
  bool released = false;
};

namespace {

namespace fs = std::filesystem;

struct NetworkState {
  bool open = false;
  std::string source;
  std::string cache;
  std::vector<std::string> labels;
  int64_t bytesPerFrame = ContentNetwork::kDefaultBytesPerFrame;
  std::set<std::string> failSize;
  std::map<std::string, int64_t> failAfter;
  int64_t moved = 0;
  // Requests of a network that was closed (or opened again) meanwhile fail.
  uint64_t generation = 0;
};

NetworkState& Net() {
  static NetworkState state;
  return state;
}

using StatePtr = std::shared_ptr<ContentRequest::State>;
// One frame's work of a request: true once it has completed or failed the operation.
using Step = std::function<bool(ContentRequest::State&)>;

// Returns true, meaning finished, so that a step can end with "return Fail(...)". Done works the
// same way.
bool Fail(ContentRequest::State& state, std::string error) {
  state.error = std::move(error);
  state.operation.Fail();
  return true;
}

bool Done(ContentRequest::State& state) {
  state.operation.Complete();
  return true;
}

// Queues one run of the step, which queues the next one itself while the step returns false. The
// step is held by shared pointer, so what it captured carries over from run to run.
void PostStep(StatePtr state, std::shared_ptr<Step> step, uint64_t generation) {
  Engine* engine = Engine::Current();
  if (engine == nullptr) {
    // With no engine nothing would ever run the step, so the request fails here, before the caller
    // even gets its handle.
    Fail(*state, "no engine is running frames to finish the request");
    return;
  }
  engine->dispatcher().Post([state, step, generation] {
    if (state->operation.isDone()) return;
    // Checked before the step runs, so a request never works on the folders of a network opened
    // after it was started.
    if (generation != Net().generation) {
      Fail(*state, "the content network was closed");
      return;
    }
    if (state->released) {
      Fail(*state, "the request was released");
      return;
    }
    bool finished = true;
    try {
      finished = (*step)(*state);
    } catch (const std::exception& e) {
      // An exception counts as a failure, so the operation still ends and whoever waits for it is
      // not left waiting.
      finished = Fail(*state, e.what());
    }
    if (!finished) PostStep(state, step, generation);
  });
}

// The generation is taken now, not at the first run, so closing or reopening the network in
// between already fails the request.
ContentRequest Start(Step step) {
  auto state = std::make_shared<ContentRequest::State>();
  PostStep(state, std::make_shared<Step>(std::move(step)), Net().generation);
  return ContentRequest(state);
}

// The files of a label (each path once, in catalogue order), with their sizes on the network.
struct LabelFile {
  std::string path;
  int64_t size = 0;
};

// On failure the list may already hold the files found before the missing one, so callers must not
// use it after a false result.
bool LabelFiles(const std::vector<ResourceLocation>& locations, const std::string& label, std::vector<LabelFile>& files,
                std::string& error) {
  std::set<std::string> seen;
  for (const ResourceLocation& location : locations) {
    if (std::find(location.labels.begin(), location.labels.end(), label) == location.labels.end()) continue;
    // Several catalogue entries may share one path; counting it twice would inflate the download
    // size.
    if (!seen.insert(location.path).second) continue;
    std::error_code ec;
    const uintmax_t size = fs::file_size(fs::path(Net().source) / location.path, ec);
    if (ec) {
      error = "the content network has no file \"" + location.path + "\" of label " + label;
      return false;
    }
    files.push_back({location.path, static_cast<int64_t>(size)});
  }
  return true;
}

// The cache holds the same bytes as the network.
bool Cached(const LabelFile& file) {
  std::error_code ec;
  const fs::path cached = fs::path(Net().cache) / file.path;
  // The size comparison comes first because it is cheap and spares reading both files when they
  // plainly differ. A file of equal size but other content still counts as not cached.
  if (!fs::exists(cached, ec) || fs::file_size(cached, ec) != static_cast<uintmax_t>(file.size) || ec) return false;
  std::string a;
  std::string b;
  return ReadFileWhole(cached, a) && ReadFileWhole(fs::path(Net().source) / file.path, b) && a == b;
}

// The catalogue files of the network: "catalog.json" and its parts, in name order.
std::vector<std::string> CatalogFiles() {
  std::vector<std::string> names;
  std::error_code ec;
  // With the error code, a source folder that cannot be opened gives an empty list instead of an
  // exception.
  for (const fs::directory_entry& entry : fs::directory_iterator(Net().source, ec)) {
    const std::string name = entry.path().filename().string();
    if (name == Assets::CATALOG_FILE || (name.starts_with("catalog_") && name.ends_with(".json"))) names.push_back(name);
  }
  // Directory iteration has no defined order, so sorting keeps results the same between runs.
  std::sort(names.begin(), names.end());
  return names;
}

fs::path CatalogCopy(const std::string& name) {
  return fs::path(Net().cache) / ContentNetwork::CATALOG_COPY_FOLDER / name;
}

bool CopyCatalog(const std::string& name, std::string& error) {
  std::string text;
  if (!ReadFileWhole(fs::path(Net().source) / name, text)) {
    error = "the content network has no catalogue " + name;
    return false;
  }
  const fs::path copy = CatalogCopy(name);
  const FileReplaceResult written = ReplaceFileWhole(copy, copy.string() + ".download", text);
  if (!written.ok) error = written.error;
  return written.ok;
}

}  // namespace

// A request without state is never done; its status stays None and its getters return empty
// values.
bool ContentRequest::isDone() const { return state_ && state_->operation.isDone(); }

AsyncOperationStatus ContentRequest::Status() const {
  if (!isDone()) return AsyncOperationStatus::None;
  return state_->operation.failed() ? AsyncOperationStatus::Failed : AsyncOperationStatus::Succeeded;
}

int64_t ContentRequest::Size() const { return state_ ? state_->size : 0; }

DownloadStatus ContentRequest::GetDownloadStatus() const {
  if (!state_) return {};
  DownloadStatus status = state_->status;
  // Taken from the operation at the time of the call, so a failed download also reports done while
  // its percentage stays where it stopped.
  status.IsDone = state_->operation.isDone();
  return status;
}

const std::vector<std::string>& ContentRequest::Names() const {
  static const std::vector<std::string> kNone;
  return state_ ? state_->names : kNone;
}

const std::string& ContentRequest::Text() const {
  static const std::string kNone;
  return state_ ? state_->text : kNone;
}

const std::string& ContentRequest::Error() const {
  static const std::string kNone;
  return state_ ? state_->error : kNone;
}

// Affects every handle sharing this state. An unfinished request fails at its next run; a finished
// one keeps its status, size and error but loses its names and text.
void ContentRequest::Release() {
  if (!state_) return;
  state_->released = true;
  state_->names.clear();
  state_->text.clear();
}

// Raising the generation fails requests still pending from before. The byte counter starts again,
// while the bytes per frame and the planned failures carry over, so they can be set before
// opening.
void ContentNetwork::Open(std::string source, std::string cacheFolder, std::vector<std::string> labels) {
  NetworkState& net = Net();
  net.open = true;
  net.source = std::move(source);
  net.cache = std::move(cacheFolder);
  net.labels = std::move(labels);
  net.moved = 0;
  ++net.generation;
  Assets::SetDownloadCache(net.cache, net.labels);
}

void ContentNetwork::Close() {
  NetworkState& net = Net();
  // The generation must survive the reset below: back at 0 it could match an old request's number
  // and let that request run on.
  const uint64_t generation = net.generation + 1;
  net = NetworkState{};
  net.generation = generation;
  Assets::SetDownloadCache({}, {});
}

bool ContentNetwork::IsOpen() { return Net().open; }
const std::string& ContentNetwork::Source() { return Net().source; }
const std::string& ContentNetwork::CacheFolder() { return Net().cache; }
const std::vector<std::string>& ContentNetwork::Labels() { return Net().labels; }

// At least 1, since with a budget of 0 a download would never move on.
void ContentNetwork::SetBytesPerFrame(int64_t bytes) { Net().bytesPerFrame = std::max<int64_t>(1, bytes); }
int64_t ContentNetwork::BytesPerFrame() { return Net().bytesPerFrame; }

void ContentNetwork::FailSizeQuery(std::string label) { Net().failSize.insert(std::move(label)); }
void ContentNetwork::FailDownloadAfter(std::string label, int64_t bytes) { Net().failAfter[std::move(label)] = bytes; }
void ContentNetwork::ClearFailures() {
  Net().failSize.clear();
  Net().failAfter.clear();
}
int64_t ContentNetwork::BytesDownloaded() { return Net().moved; }

bool ContentNetwork::ReadSourceCatalog(std::vector<ResourceLocation>& locations, std::string& error) {
  return Assets::ReadCatalog(Net().source, locations, error);
}

ContentRequest ContentNetwork::InitializeAsync() {
  return Start([](ContentRequest::State& state) {
    // Closing raises the generation, so a step that gets this far and finds no open network was
    // started without one. It then succeeds with nothing to do.
    if (!IsOpen()) return Done(state);
    std::vector<ResourceLocation> locations;
    if (!ReadSourceCatalog(locations, state.error)) return Fail(state, state.error);
    for (const std::string& name : CatalogFiles()) {
      std::error_code ec;
      // An existing copy is kept even when the source has changed; overwriting it here would hide
      // the change from CheckForCatalogUpdates.
      if (fs::exists(CatalogCopy(name), ec)) continue;
      if (!CopyCatalog(name, state.error)) return Fail(state, state.error);
    }
    return Done(state);
  });
}

ContentRequest ContentNetwork::GetDownloadSizeAsync(std::string label) {
  return Start([label = std::move(label)](ContentRequest::State& state) {
    if (!IsOpen()) return Done(state);
    if (Net().failSize.contains(label)) return Fail(state, "the size of " + label + " could not be asked");
    std::vector<ResourceLocation> locations;
    std::vector<LabelFile> files;
    if (!ReadSourceCatalog(locations, state.error) || !LabelFiles(locations, label, files, state.error))
      return Fail(state, state.error);
    // Files count whole or not at all: with 300 bytes cached and a 500 byte file missing, the size
    // is 500.
    for (const LabelFile& file : files)
      if (!Cached(file)) state.size += file.size;
    return Done(state);
  });
}

ContentRequest ContentNetwork::ClearDependencyCacheAsync(std::string label) {
  return Start([label = std::move(label)](ContentRequest::State& state) {
    if (!IsOpen()) return Done(state);
    std::vector<ResourceLocation> locations;
    std::vector<LabelFile> files;
    if (!ReadSourceCatalog(locations, state.error) || !LabelFiles(locations, label, files, state.error))
      return Fail(state, state.error);
    // A file that also belongs to another label goes too. Removal errors are ignored, and a file
    // that is not in the cache is no error anyway.
    for (const LabelFile& file : files) {
      std::error_code ec;
      fs::remove(fs::path(Net().cache) / file.path, ec);
    }
    return Done(state);
  });
}

ContentRequest ContentNetwork::DownloadDependenciesAsync(std::string label) {
  struct Progress {
    std::vector<LabelFile> files;  // those to download
    size_t current = 0;
    int64_t receivedOfCurrent = 0;
    std::string listingError;  // the label's files could not be listed
  };
  // Shared between this call, which fills it, and the step, which moves through it over several
  // frames.
  auto progress = std::make_shared<Progress>();
  int64_t totalBytes = 0;
  // The files are listed at once, so the status names the label's bytes from the first frame.
  if (IsOpen()) {
    std::vector<ResourceLocation> locations;
    std::vector<LabelFile> files;
    if (!ReadSourceCatalog(locations, progress->listingError) || !LabelFiles(locations, label, files, progress->listingError)) {
      if (progress->listingError.empty()) progress->listingError = "the files of " + label + " could not be listed";
    }
    for (const LabelFile& file : files) {
      // Cached files are left out of both the list and the total, so the percentage covers only
      // what is really fetched.
      if (Cached(file)) continue;
      progress->files.push_back(file);
      totalBytes += file.size;
    }
  }
  ContentRequest request = Start([label = std::move(label), progress](ContentRequest::State& state) {
    if (!IsOpen()) return Done(state);
    if (!progress->listingError.empty()) return Fail(state, progress->listingError);
    NetworkState& net = Net();
    const auto failAt = net.failAfter.find(label);
    int64_t budget = net.bytesPerFrame;
    // One run spends at most the frame's budget, across files if it reaches. With 100 bytes per
    // frame and files of 60 and 70, the first run finishes the first file and takes 40 of the
    // second, reporting 100/130 or about 0.77; the second run takes the last 30.
    while (progress->current < progress->files.size()) {
      const LabelFile& file = progress->files[progress->current];
      const int64_t take = std::min(budget, file.size - progress->receivedOfCurrent);
      progress->receivedOfCurrent += take;
      state.status.DownloadedBytes += take;
      net.moved += take;
      budget -= take;
      // Checked after the bytes are counted, so the break comes at or past the limit: in the
      // example above a limit of 80 breaks off after 100 bytes, with the first file already in the
      // cache. When there is nothing to download the loop does not run and the limit has no
      // effect.
      if (failAt != net.failAfter.end() && state.status.DownloadedBytes >= failAt->second)
        return Fail(state, "the download of " + label + " broke off after " +
                               std::to_string(state.status.DownloadedBytes) + " bytes");
      if (progress->receivedOfCurrent < file.size) break;
      // Until now the bytes were only counted. The content is read and written in one go once the
      // whole size has been received, so a download stopped midway leaves no part of this file
      // behind.
      std::string text;
      if (!ReadFileWhole(fs::path(net.source) / file.path, text))
        return Fail(state, "the content network lost \"" + file.path + "\"");
      const fs::path target = fs::path(net.cache) / file.path;
      const FileReplaceResult written = ReplaceFileWhole(target, target.string() + ".download", text);
      if (!written.ok) return Fail(state, written.error);
      ++progress->current;
      progress->receivedOfCurrent = 0;
      if (budget <= 0) break;
    }
    const int64_t total = state.status.TotalBytes;
    // A total of 0 means that there was nothing to fetch, or only empty files; it counts as
    // complete and avoids dividing by zero.
    state.status.Percent =
        total > 0 ? static_cast<float>(static_cast<double>(state.status.DownloadedBytes) / static_cast<double>(total))
                  : 1.0f;
    if (progress->current < progress->files.size()) return false;
    state.status.Percent = 1.0f;
    return Done(state);
  });
  // Set on the shared state after Start, where the step reads it for the percentage. A request
  // that already failed for lack of an engine still shows the total.
  request.state_->status.TotalBytes = totalBytes;
  return request;
}

ContentRequest ContentNetwork::CheckForCatalogUpdates() {
  return Start([](ContentRequest::State& state) {
    if (!IsOpen()) return Done(state);
    for (const std::string& name : CatalogFiles()) {
      std::string network;
      std::string copy;
      if (!ReadFileWhole(fs::path(Net().source) / name, network))
        return Fail(state, "the content network has no catalogue " + name);
      // A missing or unreadable copy counts as outdated, just like one with different content. The
      // names listed here are in the form UpdateCatalogs takes.
      if (!ReadFileWhole(CatalogCopy(name), copy) || copy != network) state.names.push_back(name);
    }
    return Done(state);
  });
}

ContentRequest ContentNetwork::UpdateCatalogs(std::vector<std::string> names) {
  return Start([names = std::move(names)](ContentRequest::State& state) {
    if (!IsOpen()) return Done(state);
    for (const std::string& name : names)
      if (!CopyCatalog(name, state.error)) return Fail(state, state.error);
    // Names are reported only when all copies succeeded; after a failure, the catalogues copied
    // before it stay updated.
    state.names = names;
    return Done(state);
  });
}

ContentRequest ContentNetwork::GetTextAsync(std::string path) {
  return Start([path = std::move(path)](ContentRequest::State& state) {
    // Unlike the other requests this one fails without a network, because there is no text it
    // could return.
    if (!IsOpen()) return Fail(state, "no content network is open");
    // The network serves only what lies inside its folder.
    const fs::path relative = fs::path(path).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..")
      return Fail(state, "\"" + path + "\" is outside the content network");
    if (!ReadFileWhole(fs::path(Net().source) / relative, state.text)) return Fail(state, "404: no \"" + path + "\"");
    return Done(state);
  });
}

}  // namespace platform
