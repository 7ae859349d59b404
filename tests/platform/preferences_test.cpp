/*
 * Exercises a typed key-value store in its in-memory form, in its form backed by preferences.json
 * in a folder, and through the static calls that forward to one current store. FillEveryType and
 * ExpectEveryType are a matched pair, run on one memory store and across a save and reopen of a
 * file store, so a new value type belongs in both. The file tests work in a fresh temporary folder
 * and open a second store on it to see what really reached the disk. Loading happens in the
 * store's constructor, so a test that checks load errors starts its LogCapture before building the
 * store.
 */
#include "platform/preferences.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "platform/log.h"

namespace {

namespace fs = std::filesystem;
using platform::FilePreferenceStore;
using platform::LogCapture;
using platform::LogLevel;
using platform::MemoryPreferenceStore;
using platform::PreferenceStore;
using platform::Preferences;

// Declare this before the stores that use the folder. Locals are destroyed in reverse order, so
// the folder and everything in it then goes last.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "rpg-prefs-XXXXXX").string();
    // mkdtemp overwrites the XXXXXX in place and returns a pointer into that same buffer. That is
    // why pattern must be writable and why the result is copied into path_ before pattern goes out
    // of scope.
    char* made = ::mkdtemp(pattern.data());
    if (made == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = made;
  }
  ~TempDir() {
    // The error_code overload reports a failed removal without throwing; an exception leaving a
    // destructor would end the test program.
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Gives an empty string for a file that cannot be opened as well as for an empty one, so a caller
// that must tell them apart checks for existence first.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Replaces any earlier content. The stream closes on return, so a store opened next reads the
// complete bytes.
void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

bool AnyLineMentions(const LogCapture& capture, LogLevel level, const std::string& text) {
  for (const std::string& line : capture.Texts(level))
    if (line.find(text) != std::string::npos) return true;
  return false;
}

// The values sit at the edges of their types. NaN and infinity have no JSON number form, the
// nickname needs escaping, and lastLogin is too large and too odd for a double, which would round
// it to 9000000000000000000.
void FillEveryType(PreferenceStore& store) {
  store.SetInt("lang", 1);
  store.SetInt("lowest", std::numeric_limits<int>::min());
  store.SetFloat("volume", 0.1f);
  store.SetFloat("gone", std::numeric_limits<float>::quiet_NaN());
  store.SetFloat("far", -std::numeric_limits<float>::infinity());
  store.SetInt64("lastLogin", 9'000'000'000'000'000'001);
  store.SetString("nickname", "용사 \"Hero\"\n");
  store.SetString("empty", "");
}

void ExpectEveryType(const PreferenceStore& store) {
  EXPECT_EQ(store.GetInt("lang", -1), 1);
  EXPECT_EQ(store.GetInt("lowest"), std::numeric_limits<int>::min());
  EXPECT_EQ(store.GetFloat("volume"), 0.1f);
  // NaN is unequal even to itself, so EXPECT_EQ could not pass here.
  EXPECT_TRUE(std::isnan(store.GetFloat("gone")));
  EXPECT_EQ(store.GetFloat("far"), -std::numeric_limits<float>::infinity());
  EXPECT_EQ(store.GetInt64("lastLogin"), 9'000'000'000'000'000'001);
  EXPECT_EQ(store.GetString("nickname"), "용사 \"Hero\"\n");
  // HasKey and the default "x" together tell a stored empty string from a missing key.
  EXPECT_TRUE(store.HasKey("empty"));
  EXPECT_EQ(store.GetString("empty", "x"), "");
}

TEST(MemoryPreferenceStore, TypedValuesDefaultsAndDeletion) {
  MemoryPreferenceStore store;
  EXPECT_EQ(store.GetInt("missing", 7), 7);
  EXPECT_EQ(store.GetString("missing", "none"), "none");
  FillEveryType(store);
  ExpectEveryType(store);

  // Another type under the key gives the default.
  EXPECT_EQ(store.GetFloat("lang", 2.5f), 2.5f);
  // There is no conversion even where the number would fit: the stored int 1 is not widened, so
  // the answer is the default 3.
  EXPECT_EQ(store.GetInt64("lang", 3), 3);
  EXPECT_EQ(store.GetString("lang", "d"), "d");
  EXPECT_EQ(store.GetInt("volume", 4), 4);
  EXPECT_EQ(store.GetInt("lastLogin", 5), 5);

  // Setting replaces the type.
  store.SetString("lang", "ko");
  EXPECT_EQ(store.GetInt("lang", -1), -1);
  EXPECT_EQ(store.GetString("lang"), "ko");

  store.DeleteKey("lang");
  // Deleting an absent key is harmless and leaves the other keys alone.
  store.DeleteKey("never there");
  EXPECT_FALSE(store.HasKey("lang"));
  EXPECT_TRUE(store.HasKey("volume"));
  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("volume"));
  // The memory store also reports a successful save, so callers need not know which kind they
  // hold.
  EXPECT_TRUE(store.Save());
}

TEST(FilePreferenceStore, ValuesAndTheirTypesSurviveAReopen) {
  TempDir dir;
  {
    FilePreferenceStore store(dir.path());
    FillEveryType(store);
    // Started after the values are set, so the count covers the save alone.
    LogCapture capture;
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
  }
  EXPECT_TRUE(fs::exists(dir.path() / "preferences.json"));
  // A completed save leaves no temporary file behind.
  EXPECT_FALSE(fs::exists(dir.path() / FilePreferenceStore::kTemporaryFileName));

  FilePreferenceStore reopened(dir.path());
  ExpectEveryType(reopened);
  EXPECT_EQ(reopened.GetFloat("lang", -1.0f), -1.0f);  // still an int
  EXPECT_EQ(reopened.GetInt("lastLogin", -1), -1);    // still an int64

  // A later save replaces the earlier content; deleted keys stay deleted.
  reopened.DeleteKey("nickname");
  reopened.SetInt("lang", 2);
  ASSERT_TRUE(reopened.Save());
  FilePreferenceStore third(dir.path());
  EXPECT_FALSE(third.HasKey("nickname"));
  EXPECT_EQ(third.GetInt("lang"), 2);
}

TEST(FilePreferenceStore, NothingIsWrittenWithoutSave) {
  TempDir dir;
  {
    // The inner scope destroys the store with its change unsaved, which shows that the destructor
    // does not save.
    FilePreferenceStore store(dir.path());
    store.SetInt("lang", 1);
  }
  EXPECT_TRUE(fs::is_empty(dir.path()));
  FilePreferenceStore reopened(dir.path());
  EXPECT_FALSE(reopened.HasKey("lang"));
}

TEST(FilePreferenceStore, ADamagedFileIsLoggedReadAsEmptyAndKeptUntilASave) {
  // The first case passes its length of 11 because the leading zero byte would otherwise end the
  // string. Others are valid JSON with a wrong shape, version or type; 3000000000 is above the int
  // maximum of 2147483647. The last case holds one good entry beside a bad one, and the whole file
  // must still be rejected.
  const std::vector<std::string> damaged = {
      std::string("\x00\xff\xfe garbage", 11),
      "",
      "{\"version\": 1, \"entries\": {\"lang\": {\"type\": \"int\", \"value\": 1}",  // cut short
      "[1, 2, 3]",
      "{\"entries\": {}}",
      "{\"version\": 2, \"entries\": {}}",
      "{\"version\": 1, \"entries\": []}",
      "{\"version\": 1, \"entries\": {\"lang\": 1}}",
      "{\"version\": 1, \"entries\": {\"lang\": {\"type\": \"int\", \"value\": \"1\"}}}",
      "{\"version\": 1, \"entries\": {\"lang\": {\"type\": \"int\", \"value\": 3000000000}}}",
      "{\"version\": 1, \"entries\": {\"lang\": {\"type\": \"bool\", \"value\": true}}}",
      "{\"version\": 1, \"entries\": {\"ok\": {\"type\": \"int\", \"value\": 1}, \"bad\": {\"type\": \"float\"}}}",
  };
  for (const std::string& bytes : damaged) {
    SCOPED_TRACE(bytes);
    TempDir dir;
    const fs::path file = dir.path() / "preferences.json";
    WriteBytes(file, bytes);
    {
      // Must exist before the store, whose constructor reads the file and logs the error.
      LogCapture capture;
      FilePreferenceStore store(dir.path());
      EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
      EXPECT_TRUE(AnyLineMentions(capture, LogLevel::Error, file.string()));
      EXPECT_TRUE(AnyLineMentions(capture, LogLevel::Error, "damaged"));
      EXPECT_FALSE(store.HasKey("lang"));
      EXPECT_FALSE(store.HasKey("ok"));
      store.SetInt("lang", 5);  // changed but not saved
    }
    // Neither loading nor dropping an unsaved change may touch the damaged bytes.
    EXPECT_EQ(ReadBytes(file), bytes);

    {
      LogCapture quiet;
      FilePreferenceStore store(dir.path());
      store.SetInt("lang", 5);
      ASSERT_TRUE(store.Save());
    }
    EXPECT_NE(ReadBytes(file), bytes);
    // The save kept the damaged file aside instead of writing over it.
    ASSERT_TRUE(fs::exists(dir.path() / FilePreferenceStore::kDamagedFileName));
    EXPECT_EQ(ReadBytes(dir.path() / FilePreferenceStore::kDamagedFileName), bytes);
    LogCapture capture;
    FilePreferenceStore repaired(dir.path());
    // The file written by the save loads without a log line at any level.
    EXPECT_EQ(capture.Lines().size(), 0u);
    EXPECT_EQ(repaired.GetInt("lang"), 5);
  }
}

// The second pass damages the file that the first pass repaired. By then the plain aside name is
// taken, so the new copy gets the suffix ".1" and the first copy survives.
TEST(FilePreferenceStore, EachDamagedFileIsKeptAsideOnceAndNamedInTheLog) {
  TempDir dir;
  const fs::path file = dir.path() / "preferences.json";
  const fs::path first = dir.path() / FilePreferenceStore::kDamagedFileName;
  const fs::path second = dir.path() / (std::string(FilePreferenceStore::kDamagedFileName) + ".1");
  for (const auto& [bytes, aside] : {std::pair<std::string, fs::path>{"{broken", first}, {"[]", second}}) {
    WriteBytes(file, bytes);
    LogCapture capture;
    FilePreferenceStore store(dir.path());
    // The error logged at load already names the place where the file will be kept; the warning
    // logged by the save names it again.
    EXPECT_TRUE(AnyLineMentions(capture, LogLevel::Error, "kept as " + aside.string()));
    store.SetInt("lang", 2);
    ASSERT_TRUE(store.Save());
    EXPECT_TRUE(AnyLineMentions(capture, LogLevel::Warning, "kept as " + aside.string()));
    EXPECT_EQ(ReadBytes(aside), bytes);
    // Later saves of the same store write over the new file only.
    store.SetInt("lang", 3);
    ASSERT_TRUE(store.Save());
    // If a later save moved the file aside again, the good content with lang 2 could replace these
    // bytes.
    EXPECT_EQ(ReadBytes(aside), bytes);
  }
  EXPECT_EQ(ReadBytes(first), "{broken");
  EXPECT_EQ(FilePreferenceStore(dir.path()).GetInt("lang"), 3);
}

TEST(FilePreferenceStore, AnUnreadableFileIsLoggedWithItsReason) {
  TempDir dir;
  const fs::path file = dir.path() / "preferences.json";
  fs::create_directory(file);  // something that cannot be read as a file
  LogCapture capture;
  FilePreferenceStore store(dir.path());
  EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
  // The reason in brackets is the system's own error text for reading a directory.
  EXPECT_TRUE(AnyLineMentions(capture, LogLevel::Error, file.string() + " could not be read (Is a directory)"));
  EXPECT_FALSE(store.HasKey("lang"));

  capture.Clear();
  store.SetInt("lang", 1);
  EXPECT_FALSE(store.Save());
  EXPECT_TRUE(AnyLineMentions(capture, LogLevel::Error, "could not be saved to " + file.string()));
  // The failed save neither replaces the directory in its way nor leaves a temporary file.
  EXPECT_TRUE(fs::is_directory(file));
  EXPECT_FALSE(fs::exists(dir.path() / FilePreferenceStore::kTemporaryFileName));
}

TEST(FilePreferenceStore, ASaveIntoAnUnwritableFolderFailsCleanly) {
  TempDir dir;
  // A folder below a regular file can never be created or written, even by root.
  WriteBytes(dir.path() / "not-a-folder", "x");
  const fs::path dataDir = dir.path() / "not-a-folder" / "data";
  LogCapture capture;
  FilePreferenceStore store(dataDir);
  EXPECT_EQ(capture.Count(LogLevel::Error), 1u);  // the file cannot even be looked for
  // Drops the load error, so the count of 1 below belongs to the save; without this it would be 2.
  capture.Clear();
  store.SetInt("lang", 1);
  EXPECT_FALSE(store.Save());
  EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
  EXPECT_TRUE(AnyLineMentions(capture, LogLevel::Error, (dataDir / "preferences.json").string()));
  EXPECT_EQ(ReadBytes(dir.path() / "not-a-folder"), "x");
  EXPECT_EQ(store.GetInt("lang"), 1);  // the values stay in memory for a later try
}

TEST(FilePreferenceStore, AFailedSaveLeavesTheOldFileIntact) {
  TempDir dir;
  const fs::path file = dir.path() / "preferences.json";
  {
    FilePreferenceStore store(dir.path());
    store.SetString("nickname", "old");
    ASSERT_TRUE(store.Save());
  }
  const std::string before = ReadBytes(file);

  // Block the temporary file so the write cannot start.
  fs::create_directory(dir.path() / FilePreferenceStore::kTemporaryFileName);
  // Loads "old" from the disk before the change to "new", which at first exists only in memory.
  FilePreferenceStore store(dir.path());
  store.SetString("nickname", "new");
  LogCapture capture;
  EXPECT_FALSE(store.Save());
  EXPECT_TRUE(AnyLineMentions(capture, LogLevel::Error, "the previous file is left as it was"));
  EXPECT_EQ(ReadBytes(file), before);
  // A separate store reads the disk, while the first one still holds "new".
  EXPECT_EQ(FilePreferenceStore(dir.path()).GetString("nickname"), "old");

  // Once the way is clear the next save goes through.
  fs::remove(dir.path() / FilePreferenceStore::kTemporaryFileName);
  // Nothing is set again here: the failed save kept "new" in memory, so a plain retry writes it.
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(FilePreferenceStore(dir.path()).GetString("nickname"), "new");
}

TEST(FilePreferenceStore, SaveCreatesAMissingDataFolder) {
  TempDir dir;
  // Both levels are missing, so the save has to create the parent as well.
  const fs::path dataDir = dir.path() / "a" / "b";
  FilePreferenceStore store(dataDir);
  store.SetInt("lang", 3);
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(FilePreferenceStore(dataDir).GetInt("lang"), 3);
}

// The current store is shared by the whole process, so this test puts the original one back at its
// end.
TEST(Preferences, TheCurrentStoreDefaultsToMemoryAndCanBeSwapped) {
  Preferences::SetString("nickname", "in memory");
  EXPECT_EQ(Preferences::GetString("nickname"), "in memory");
  EXPECT_TRUE(Preferences::Save());

  TempDir dir;
  // SetCurrent hands back the store it displaces, and ownership with it. Dropping the result would
  // destroy that store and its values.
  auto previous = Preferences::SetCurrent(std::make_unique<FilePreferenceStore>(dir.path()));
  EXPECT_FALSE(Preferences::HasKey("nickname"));
  Preferences::SetInt("lang", 4);
  Preferences::SetFloat("volume", 0.5f);
  // 1LL << 40 is 1099511627776, too large for a 32-bit int.
  Preferences::SetInt64("coins", 1LL << 40);
  EXPECT_TRUE(Preferences::Save());
  EXPECT_EQ(FilePreferenceStore(dir.path()).GetInt64("coins"), 1LL << 40);
  Preferences::DeleteKey("lang");
  EXPECT_EQ(Preferences::GetInt("lang", -1), -1);
  Preferences::DeleteAll();
  EXPECT_EQ(Preferences::GetFloat("volume", -1.0f), -1.0f);

  auto fileStore = Preferences::SetCurrent(std::move(previous));
  EXPECT_NE(dynamic_cast<FilePreferenceStore*>(fileStore.get()), nullptr);
  // The restored store still has its value, so DeleteAll above cleared only the store that was
  // current then.
  EXPECT_EQ(Preferences::GetString("nickname"), "in memory");

  // Passing null does not leave the program without a store; an empty one takes over, and the
  // displaced store is held for the last line.
  auto memory = Preferences::SetCurrent(nullptr);  // back to a fresh in-memory store
  EXPECT_FALSE(Preferences::HasKey("nickname"));
  Preferences::SetCurrent(std::move(memory));
}

}  // namespace
