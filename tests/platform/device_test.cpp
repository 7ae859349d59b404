#include "platform/services/device.h"

#include <gtest/gtest.h>

namespace {

using platform::Device;
using platform::SystemLanguage;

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
    EXPECT_EQ(Device::LanguageFromCultureName(c.culture), c.language) << c.locale;
  }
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
  Device::SetSystemLanguage(language);
  Device::SetCurrentCultureName(culture);
}

}  // namespace
