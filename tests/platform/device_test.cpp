/*
 * Checks how the device layer turns a locale into a culture name and a language, how it makes,
 * keeps and seeds the unique identifier, and how the Android bridge records toasts. These services
 * hold their state in statics, so the tests put back or clear what they change. The identifier
 * tests work in a folder of their own; setting the data folder again makes the service forget the
 * identifier it holds and go back to the file, which stands in for a new run.
 */
#include "platform/services/device.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/services/android_bridge.h"
#include "test_paths.h"

namespace {

using platform::Device;
using platform::SystemLanguage;

// The encoding after a dot and the modifier after @ are dropped and the underscore becomes a
// hyphen: "it_IT@euro" gives "it-IT". "C" and "POSIX" name no culture and give an empty name.
TEST(DeviceTest, EnvironmentLocalesBecomeCultureNamesAndLanguages) {
  struct Case {
    const char* locale;
    const char* culture;
    SystemLanguage language;
  };
  const Case cases[] = {
      {"ko_KR.UTF-8", "ko-KR", SystemLanguage::Korean},
      {"en_US", "en-US", SystemLanguage::English},
      {"zh_TW.UTF-8", "zh-TW", SystemLanguage::ChineseTraditional},
      {"zh_CN.UTF-8", "zh-CN", SystemLanguage::ChineseSimplified},
      {"zh", "zh", SystemLanguage::Chinese},
      {"ja_JP.eucJP", "ja-JP", SystemLanguage::Japanese},
      {"pt_BR", "pt-BR", SystemLanguage::Portuguese},
      {"id_ID", "id-ID", SystemLanguage::Indonesian},
      {"it_IT@euro", "it-IT", SystemLanguage::Italian},
      {"sv_SE", "sv-SE", SystemLanguage::Unknown},
      {"C.UTF-8", "", SystemLanguage::Unknown},
      {"POSIX", "", SystemLanguage::Unknown},
      {"", "", SystemLanguage::Unknown},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Device::CultureNameFromLocale(c.locale), c.culture) << c.locale;
    // Starts from the expected culture, not from the result above, so the two steps fail
    // independently.
    EXPECT_EQ(Device::LanguageFromCultureName(c.culture), c.language) << c.locale;
  }
  // A script subtag decides between the two Chinese variants, with or without a region after it.
  EXPECT_EQ(Device::LanguageFromCultureName("zh-Hant"), SystemLanguage::ChineseTraditional);
  EXPECT_EQ(Device::LanguageFromCultureName("zh-Hans-CN"), SystemLanguage::ChineseSimplified);
}

TEST(DeviceTest, TheSettingsAreWhatWasLastSet) {
  const SystemLanguage language = Device::systemLanguage();
  const std::string culture = Device::currentCultureName();
  Device::SetSystemLanguage(SystemLanguage::Korean);
  Device::SetCurrentCultureName("ko-KR");
  EXPECT_EQ(Device::systemLanguage(), SystemLanguage::Korean);
  EXPECT_EQ(Device::currentCultureName(), "ko-KR");
  // Puts back the process-wide values, which later tests would otherwise see.
  Device::SetSystemLanguage(language);
  Device::SetCurrentCultureName(culture);
}

// A fresh folder under the temporary folder, removed afterwards; the identifier forgets it.
class DeviceIdTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Named after the running test, so two tests do not share a folder.
    dir_ = test_paths::TempFolder("rpg_device_id_", ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted earlier run may have left.
    std::filesystem::remove_all(dir_);
  }
  void TearDown() override {
    // Back to unseeded identifiers and no data folder before the folder itself is deleted.
    Device::SeedIdentifiers(std::nullopt);
    Device::SetDataFolder({});
    std::filesystem::remove_all(dir_);
  }
  std::filesystem::path dir_;
};

TEST_F(DeviceIdTest, TheIdentifierIsMadeOnceAndKeptInTheDataFolder) {
  Device::SetDataFolder(dir_);
  const std::string id = Device::deviceUniqueIdentifier();
  EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{32}"))) << id;
  EXPECT_EQ(Device::deviceUniqueIdentifier(), id);
  // Another run with the same folder reads it back.
  Device::SetDataFolder(dir_);
  EXPECT_EQ(Device::deviceUniqueIdentifier(), id);
  std::ifstream in(dir_ / Device::kUniqueIdFileName);
  std::string kept;
  // The file holds the identifier as its first line.
  std::getline(in, kept);
  EXPECT_EQ(kept, id);
  // Another folder is another device.
  Device::SetDataFolder(dir_ / "other");
  EXPECT_NE(Device::deviceUniqueIdentifier(), id);
}

TEST_F(DeviceIdTest, ADamagedFileGetsANewIdentifier) {
  // An output stream does not create missing folders, so the folder must exist first.
  std::filesystem::create_directories(dir_);
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // identifier is asked for.
  std::ofstream(dir_ / Device::kUniqueIdFileName) << "not an identifier\n";
  platform::LogCapture log;
  Device::SetDataFolder(dir_);
  const std::string id = Device::deviceUniqueIdentifier();
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1u);
  // Read again from the file: the replacement must have been saved, not just returned.
  Device::SetDataFolder(dir_);
  EXPECT_EQ(Device::deviceUniqueIdentifier(), id);
}

TEST_F(DeviceIdTest, SeededIdentifiersRepeatWithTheSeedAndSecureOnesComeBackUnseeded) {
  // Each call on new data folders, as a fresh device would start.
  int run = 0;
  // Draws three names from one seed: an identifier, a 14-byte name and the identifier of a second
  // folder. The run number gives new folders each time, so no identifier is read back from an
  // earlier call.
  const auto names = [&](uint64_t seed) {
    Device::SeedIdentifiers(seed);
    const std::filesystem::path folder = dir_ / std::to_string(++run);
    Device::SetDataFolder(folder / "a");
    // A braced list is evaluated from left to right, which fixes the order of the two draws.
    std::vector<std::string> made{Device::deviceUniqueIdentifier(), Device::NewIdentifierHex(14)};
    Device::SetDataFolder(folder / "b");
    made.push_back(Device::deviceUniqueIdentifier());
    return made;
  };
  const std::vector<std::string> first = names(7);
  EXPECT_TRUE(std::regex_match(first[0], std::regex("[0-9a-f]{32}"))) << first[0];
  // The argument counts bytes, so 14 gives 28 hex digits.
  EXPECT_TRUE(std::regex_match(first[1], std::regex("[0-9a-f]{28}"))) << first[1];
  // Each name drawn is a new one, and the whole sequence repeats with the seed.
  EXPECT_NE(first[0], first[2]);
  // Cut to the same length, so the two differ in their digits and not merely in size.
  EXPECT_NE(first[0].substr(0, 28), first[1]);
  EXPECT_EQ(names(7), first);
  EXPECT_NE(names(8), first);
  Device::SeedIdentifiers(std::nullopt);
  EXPECT_NE(Device::NewIdentifierHex(16), Device::NewIdentifierHex(16));
  Device::SeedIdentifiers(7);
  const std::string seeded = Device::NewIdentifierHex(16);
  Device::SeedIdentifiers(std::nullopt);
  // Compares the first draw after seed 7 with an unseeded one: clearing the seed must leave the
  // repeatable sequence.
  EXPECT_NE(Device::NewIdentifierHex(16), seeded);
}

TEST(AndroidBridgeTest, ToastsAreRecordedAndLoggedOnlyWithAnActivity) {
  using platform::AndroidBridge;
  // The record of toasts is shared by the process, so it is emptied before and after.
  AndroidBridge::ClearShownToasts();
  platform::LogCapture log;
  EXPECT_TRUE(AndroidBridge::ShowToast("saved", AndroidBridge::kLengthShort));
  AndroidBridge::SetCurrentActivity(false);
  EXPECT_FALSE(AndroidBridge::ShowToast("lost", AndroidBridge::kLengthShort));
  // Restores the activity for later tests; the record must still hold just the first toast.
  AndroidBridge::SetCurrentActivity(true);
  const auto toasts = AndroidBridge::shownToasts();
  ASSERT_EQ(toasts.size(), 1u);
  EXPECT_EQ(toasts[0].text, "saved");
  EXPECT_EQ(toasts[0].duration, 0);
  EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "toast: saved"));
  EXPECT_FALSE(log.Contains(platform::LogLevel::Info, "toast: lost"));
  AndroidBridge::ClearShownToasts();
}

}  // namespace
