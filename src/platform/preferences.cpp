/*
 * Keeps typed preferences in a map of keys to variants and carries them to and from a versioned
 * JSON document on disk. Getters find an entry through one typed lookup and fall back to the
 * caller's default; setters change only the map. The file-backed store fills that map once, in its
 * constructor, taking a document's entries whole or not at all, and Save writes the map out again.
 * A damaged document raises a flag at load, which makes the next Save move the old file aside
 * first. One slot owns the store that the rest of the program reaches.
 */
#include "platform/preferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <limits>
#include <optional>
#include <system_error>
#include <nlohmann/json.hpp>

#include "platform/file_replace.h"
#include "platform/log.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

// File layout: {"version": 1, "entries": {"<key>": {"type": "int", "value": 5}, ...}}.
// The type travels with each value so that an int read back is still an int.
constexpr int kFileVersion = 1;

std::string ErrorText(int err) { return std::error_code(err, std::generic_category()).message(); }

// JSON has no NaN or infinities; those floats are written as these texts.
constexpr const char* kNaN = "NaN";
constexpr const char* kInfinity = "Infinity";
constexpr const char* kNegativeInfinity = "-Infinity";

// The JSON library would write a non-finite number as null, which FloatFromJson refuses, so a
// single NaN would make the whole file count as damaged at the next load.
Json FloatToJson(float v) {
  if (std::isnan(v)) return kNaN;
  if (std::isinf(v)) return v > 0 ? kInfinity : kNegativeInfinity;
  return static_cast<double>(v);  // exact, so it reads back as the same float
}

std::optional<float> FloatFromJson(const Json& j) {
  if (j.is_number()) {
    double d = j.get<double>();
    // Tested before the cast, because converting a double beyond float's range is undefined; 1e39,
    // for example, is refused.
    if (std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(d);
  }
  if (j.is_string()) {
    const auto& s = j.get_ref<const std::string&>();
    if (s == kNaN) return std::numeric_limits<float>::quiet_NaN();
    if (s == kInfinity) return std::numeric_limits<float>::infinity();
    if (s == kNegativeInfinity) return -std::numeric_limits<float>::infinity();
  }
  return std::nullopt;
}

// The unsigned test comes first because is_number_integer also holds for unsigned numbers, and one
// above the int64_t range would wrap there. That branch skips low, so low must not be above zero,
// nor high below it. With the 32-bit limits, 3000000000 exceeds 2147483647 and is refused, -5
// passes through the second branch, and 5.0 is a float and matches neither.
std::optional<int64_t> IntegerFromJson(const Json& j, int64_t low, int64_t high) {
  if (j.is_number_unsigned()) {
    uint64_t u = j.get<uint64_t>();
    if (u > static_cast<uint64_t>(high)) return std::nullopt;
    return static_cast<int64_t>(u);
  }
  if (j.is_number_integer()) {
    int64_t v = j.get<int64_t>();
    if (v < low || v > high) return std::nullopt;
    return v;
  }
  return std::nullopt;
}

// Reads the document into values; the reason when its shape is not ours.
template <class Values, class Value>
std::optional<std::string> ReadDocument(const Json& doc, Values& values) {
  // Stops at the first bad entry without undoing the earlier ones, so values may be half filled
  // when a reason comes back; Load therefore passes a scratch map.
  if (!doc.is_object()) return "the top level is not an object";
  auto version = doc.find("version");
  if (version == doc.end() || !version->is_number_integer() || version->get<int64_t>() != kFileVersion)
    return "missing or unsupported \"version\"";
  auto entries = doc.find("entries");
  if (entries == doc.end() || !entries->is_object()) return "\"entries\" is not an object";
  for (auto it = entries->begin(); it != entries->end(); ++it) {
    const std::string& key = it.key();
    const Json& entry = it.value();
    auto bad = [&](const char* what) { return "entry \"" + key + "\": " + what; };
    if (!entry.is_object()) return bad("not an object");
    auto type = entry.find("type");
    auto value = entry.find("value");
    if (type == entry.end() || !type->is_string() || value == entry.end()) return bad("no type or value");
    const std::string& t = type->get_ref<const std::string&>();
    if (t == "int") {
      auto v = IntegerFromJson(*value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
      if (!v) return bad("not a 32-bit integer");
      // The cast selects the variant's 32-bit alternative. Stored as int64_t, the entry would be
      // invisible to GetInt and saved back as "int64".
      values.insert_or_assign(key, Value(static_cast<int32_t>(*v)));
    } else if (t == "int64") {
      auto v = IntegerFromJson(*value, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
      if (!v) return bad("not a 64-bit integer");
      values.insert_or_assign(key, Value(*v));
    } else if (t == "float") {
      auto v = FloatFromJson(*value);
      if (!v) return bad("not a float");
      values.insert_or_assign(key, Value(*v));
    } else if (t == "string") {
      if (!value->is_string()) return bad("not a string");
      values.insert_or_assign(key, Value(value->get<std::string>()));
    } else {
      return bad("unknown type");
    }
  }
  return std::nullopt;
}

// The whole file, or the reason it could not be read; found is false when there is no file.
struct ReadResult {
  bool found = false;
  std::string text;
  std::string error;
};

ReadResult ReadWholeFile(const std::filesystem::path& path) {
  ReadResult result;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // Only a missing file counts as not found. Any other failure, such as denied permission, is
    // reported as found with an error, so Load logs it instead of taking the folder for a fresh
    // one.
    if (errno != ENOENT) {
      result.found = true;
      result.error = ErrorText(errno);
    }
    return result;
  }
  result.found = true;
  char buf[8192];
  // A read may return fewer bytes than asked for, so only a count of 0 ends the file. A signal's
  // interruption is retried; another error leaves partial text behind, which is why Load checks
  // error before text.
  while (true) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      result.error = ErrorText(errno);
      break;
    }
    if (n == 0) break;
    result.text.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return result;
}

}  // namespace

// Null means either no such key or a value of another type: after SetInt on a key, GetFloat on it
// yields the default. The pointer looks into the map, so it must be used before the entry changes.
template <class T>
const T* MemoryPreferenceStore::Find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

// Replaces the type along with the value, and builds a string for the key only when the key is
// new.
void MemoryPreferenceStore::Put(std::string_view key, Value value) {
  auto it = values_.find(key);
  if (it != values_.end())
    it->second = std::move(value);
  else
    values_.emplace(std::string(key), std::move(value));
}

int MemoryPreferenceStore::GetInt(std::string_view key, int defaultValue) const {
  const int32_t* v = Find<int32_t>(key);
  return v ? *v : defaultValue;
}

float MemoryPreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
  const float* v = Find<float>(key);
  return v ? *v : defaultValue;
}

int64_t MemoryPreferenceStore::GetInt64(std::string_view key, int64_t defaultValue) const {
  const int64_t* v = Find<int64_t>(key);
  return v ? *v : defaultValue;
}

std::string MemoryPreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const std::string* v = Find<std::string>(key);
  return v ? *v : std::string(defaultValue);
}

void MemoryPreferenceStore::SetInt(std::string_view key, int value) { Put(key, static_cast<int32_t>(value)); }
void MemoryPreferenceStore::SetFloat(std::string_view key, float value) { Put(key, value); }
void MemoryPreferenceStore::SetInt64(std::string_view key, int64_t value) { Put(key, value); }
void MemoryPreferenceStore::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

// Ignores the type, so it can be true for a key whose typed getter still returns the default.
bool MemoryPreferenceStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void MemoryPreferenceStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
}

void MemoryPreferenceStore::DeleteAll() { values_.clear(); }

// path_ is built from the member, since the parameter has been moved from by then; this needs
// dataDir_ declared before path_ in the class.
FilePreferenceStore::FilePreferenceStore(std::filesystem::path dataDir)
    : dataDir_(std::move(dataDir)), path_(dataDir_ / kFileName) {
  Load();
}

void FilePreferenceStore::Load() {
  ReadResult file = ReadWholeFile(path_);
  if (!file.found) return;  // a fresh data folder
  const std::string keep = "; starting with empty preferences, the file is left untouched until the next save";
  if (!file.error.empty()) {
    Log::Error("Preferences file " + path_.string() + " could not be read (" + file.error + ")" + keep);
    return;
  }
  std::optional<std::string> problem;
  Values loaded;
  // Parsing throws on malformed text, an empty file included; that and a wrong shape both end up
  // in problem.
  try {
    Json doc = Json::parse(file.text);
    problem = ReadDocument<Values, Value>(doc, loaded);
  } catch (const Json::exception& e) {
    problem = e.what();
  }
  if (problem) {
    Log::Error("Preferences file " + path_.string() + " is damaged (" + *problem +
               "); starting with empty preferences, the file is kept as " + DamagedPath().string() +
               " at the next save");
    // Loading moves nothing; the flag leaves the renaming to Save, so a run that never saves keeps
    // the file in place.
    keepDamaged_ = true;
    return;
  }
  values_ = std::move(loaded);
}

// Takes the first free name: if the plain name and ".1" exist, the result ends in ".2". A failed
// existence check counts as free and ends the search.
std::filesystem::path FilePreferenceStore::DamagedPath() const {
  std::filesystem::path candidate = dataDir_ / kDamagedFileName;
  std::error_code ec;
  for (int n = 1; std::filesystem::exists(candidate, ec); ++n)
    candidate = dataDir_ / (std::string(kDamagedFileName) + "." + std::to_string(n));
  return candidate;
}

bool FilePreferenceStore::Save() {
  auto fail = [&](const std::string& what) {
    Log::Error("Preferences could not be saved to " + path_.string() + ": " + what +
               "; the previous file is left as it was");
    return false;
  };

  Json entries = Json::object();
  for (const auto& [key, value] : values_) {
    Json entry = Json::object();
    // The case numbers follow the order of the variant's alternatives: int32_t, float, int64_t,
    // string. Reordering them, or adding one without a case, would make std::get throw.
    switch (value.index()) {
      case 0:
        entry["type"] = "int";
        entry["value"] = std::get<int32_t>(value);
        break;
      case 1:
        entry["type"] = "float";
        entry["value"] = FloatToJson(std::get<float>(value));
        break;
      case 2:
        entry["type"] = "int64";
        entry["value"] = std::get<int64_t>(value);
        break;
      default:
        entry["type"] = "string";
        entry["value"] = std::get<std::string>(value);
        break;
    }
    entries[key] = std::move(entry);
  }
  Json doc = Json::object();
  doc["version"] = kFileVersion;
  doc["entries"] = std::move(entries);
  // Invalid UTF-8 in a value is written as U+FFFD rather than making every save fail.
  std::string text = doc.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";

  // Must precede the replacement, which would otherwise overwrite the damaged contents. A file
  // that has vanished since the load leaves nothing to keep, so saving goes on.
  if (keepDamaged_) {
    const std::filesystem::path aside = DamagedPath();
    std::error_code ec;
    std::filesystem::rename(path_, aside, ec);
    if (ec && ec != std::errc::no_such_file_or_directory)
      return fail("the damaged file could not be kept as " + aside.string() + " (" + ec.message() + ")");
    if (!ec) Log::Warning("Preferences file " + path_.string() + " was damaged; kept as " + aside.string());
    // Reached only once the old file is out of the way: a failed rename keeps the flag for another
    // try, and later saves don't set a good file aside.
    keepDamaged_ = false;
  }
  const FileReplaceResult replaced = ReplaceFileWhole(path_, dataDir_ / kTemporaryFileName, text);
  if (!replaced.ok) return fail(replaced.error);
  // The new contents are already in place here, so an unflushed folder earns a warning and the
  // save still counts as successful.
  if (!replaced.folderNotFlushed.empty())
    Log::Warning("Preferences saved to " + path_.string() + " but its folder could not be flushed (" +
                 replaced.folderNotFlushed + ")");
  return true;
}

namespace {

// Built on first use, so it is ready even for callers running during static initialisation.
std::unique_ptr<PreferenceStore>& CurrentSlot() {
  static std::unique_ptr<PreferenceStore> current = std::make_unique<MemoryPreferenceStore>();
  return current;
}

}  // namespace

PreferenceStore& Preferences::Current() { return *CurrentSlot(); }

// A null store is swapped for an empty in-memory one, so Current always has an object to return.
// The old store passes to the caller: handing it back later restores it, while dropping it
// destroys it and leaves references obtained from Current dangling.
std::unique_ptr<PreferenceStore> Preferences::SetCurrent(std::unique_ptr<PreferenceStore> store) {
  if (!store) store = std::make_unique<MemoryPreferenceStore>();
  std::unique_ptr<PreferenceStore> previous = std::move(CurrentSlot());
  CurrentSlot() = std::move(store);
  return previous;
}

}  // namespace platform
