/*
 * Gives each popup test the same start: preferences in memory, reset clocks and shared popups, the
 * sample templates registered as built-in and a small set of English texts. The destructor undoes
 * this in an order that matters.
 */
#include "ui/framework/popup_fixture.h"

namespace ui_test {

PopupTest::PopupTest()
    : previousPreferences(platform::Preferences::SetCurrent(std::make_unique<platform::MemoryPreferenceStore>())) {
  // The fixture's stand-in widgets share the popups' names; the real ones take them back.
  UI::RegisterFrameworkComponentTypes();
  // These resets clear state held outside the fixture, which an earlier test in the same process
  // may have changed.
  GameSceneManager::ResetGameTime();
  platform::Application::ResetLifecycle();
  platform::Application::ClearOpenedUrls();
  UIManager::ResetNoticePopup();
  UISave::ResetShared();
  built = test_support::BuiltContentFolder();
  EXPECT_FALSE(built.empty()) << "no built content";
  for (const char* className : {"UICommonPopup", "UIExitPopup", "UIReviewPopup", "UIAlert"})
    AddBuiltIn(resources->GetPrefabAddress(className), "/templates/" + resources->GetPrefabAddress(className) + ".json");
  AddBuiltIn(UISystemNoticePopup::RES_ADDRESS, "/templates/builtin/prefab/system_notice_popup.json");
  AddBuiltIn(UIMaintenancePopup::RES_ADDRESS, "/templates/builtin/prefab/system_maintenace_popup.json");
  InstallTexts({{"saved", "Saved."}, {"save_cooltime", "Wait."}, {"get_gold", "You got {0} gold."},
                {"get_item", "<color=#{0}>{1}</color> x{2}"}, {"consent_txt", "Please accept all terms."},
                {"not_enter_dragon", "Closed {0} - {1}"}, {"confirm2", "OK"}});
}

PopupTest::~PopupTest() {
  UIManager::ResetNoticePopup();
  UISave::ResetShared();
  platform::Application::ResetLifecycle();
  // The engine goes first, so its nodes are torn down while the localization and the preferences
  // are still in place.
  engine.reset();
  platform::LocalizationSettings::SetInstance(nullptr);
  platform::Preferences::SetCurrent(std::move(previousPreferences));
}

}  // namespace ui_test
