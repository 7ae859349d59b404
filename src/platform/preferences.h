#pragma once
// Key-value preferences: int, float, int64 and string values by key. Game code reaches the
// process-wide current store through Preferences; tests swap in their own store.
// Main thread only; no locks.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;

  // A key that is missing or holds another type gives the default.
  virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
  virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
  virtual int64_t GetInt64(std::string_view key, int64_t defaultValue = 0) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
  // Setting a key replaces its value and its type.
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetInt64(std::string_view key, int64_t value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
  // Makes the values durable. False (with an error log) when that failed.
  virtual bool Save() = 0;
};

// Values in memory only; Save has nothing to write. The store for tests and the default.
class MemoryPreferenceStore : public PreferenceStore {
 public:
  int GetInt(std::string_view key, int defaultValue = 0) const override;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
  int64_t GetInt64(std::string_view key, int64_t defaultValue = 0) const override;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
  void SetInt(std::string_view key, int value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetInt64(std::string_view key, int64_t value) override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  bool Save() override { return true; }

 protected:
  using Value = std::variant<int32_t, float, int64_t, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  template <class T>
  const T* Find(std::string_view key) const;
  void Put(std::string_view key, Value value);

  Values values_;
};

// Values kept in "<dataDir>/preferences.json" with their types. Opening reads the file and never
// writes it: a damaged or unreadable file is logged and read as empty, and stays as it is until
// a later Save. The first Save after a damaged file first renames that file aside, beside the new
// one (kDamagedFileName, or with ".1", ".2"... when that name is taken), so nothing the player had
// is lost; if it cannot, the save fails and the file stays. Save writes a temporary file in the
// same folder, flushes it to disk and renames it over the old file, so the file is always either
// the old or the new one. Nothing is written except by Save.
class FilePreferenceStore : public MemoryPreferenceStore {
 public:
  static constexpr const char* kFileName = "preferences.json";
  static constexpr const char* kTemporaryFileName = "preferences.json.tmp";
  static constexpr const char* kDamagedFileName = "preferences.damaged.json";

  explicit FilePreferenceStore(std::filesystem::path dataDir);

  const std::filesystem::path& Path() const { return path_; }
  bool Save() override;

 private:
  void Load();
  // Where a damaged file goes at the next save: the first free name of kDamagedFileName's series.
  std::filesystem::path DamagedPath() const;

  std::filesystem::path dataDir_;
  std::filesystem::path path_;
  // The damaged file read at opening is still in place, to be kept aside by the next Save.
  bool keepDamaged_ = false;
};

class Preferences {
 public:
  // The current store; an in-memory store until one is set.
  static PreferenceStore& Current();
  // Makes store current (an in-memory store for nullptr) and hands back the previous one.
  static std::unique_ptr<PreferenceStore> SetCurrent(std::unique_ptr<PreferenceStore> store);

  static int GetInt(std::string_view key, int defaultValue = 0) { return Current().GetInt(key, defaultValue); }
  static float GetFloat(std::string_view key, float defaultValue = 0.0f) {
    return Current().GetFloat(key, defaultValue);
  }
  static int64_t GetInt64(std::string_view key, int64_t defaultValue = 0) {
    return Current().GetInt64(key, defaultValue);
  }
  static std::string GetString(std::string_view key, std::string_view defaultValue = {}) {
    return Current().GetString(key, defaultValue);
  }
  static void SetInt(std::string_view key, int value) { Current().SetInt(key, value); }
  static void SetFloat(std::string_view key, float value) { Current().SetFloat(key, value); }
  static void SetInt64(std::string_view key, int64_t value) { Current().SetInt64(key, value); }
  static void SetString(std::string_view key, std::string_view value) { Current().SetString(key, value); }
  static bool HasKey(std::string_view key) { return Current().HasKey(key); }
  static void DeleteKey(std::string_view key) { Current().DeleteKey(key); }
  static void DeleteAll() { Current().DeleteAll(); }
  static bool Save() { return Current().Save(); }
};

}  // namespace platform
