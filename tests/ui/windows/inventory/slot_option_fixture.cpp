/*
 * Builds the slot-option tests on a loaded battle map: it fixes the random seed and replaces the
 * cloud save with one that records its payloads. The tests write a slot's pre-rolled results and
 * the dice balance straight into the hero's data, open the page or popup, then run frames until it
 * settles. Asynchronous work is waited for with a limit on frames or real time, so a stuck load or
 * roll shows up as a failed expectation instead of a hang.
 */
#include "ui/windows/inventory/slot_option_fixture.h"

#include <chrono>
#include <thread>

#include "data/table_test_support.h"
#include "platform/random.h"
#include "platform/template_asset.h"
#include "ui/framework/ui_manager.h"

namespace slot_option_test {

void SlotOptionTest::SetUp() {
  BattleSceneTest::SetUp();
  // An ASSERT in the base SetUp leaves just that function, so the failure has to be checked here
  // before its members are used.
  if (HasFatalFailure()) return;
  platform::Random::InitState(7);
  ASSERT_NE(LoadMap(MapType::Field, battle_scene_test::kField), nullptr);
  net->cloudSave = [this](json saveData, NetworkManager::CloudSaveCompleted completed) {
    // Recorded before the hold is checked, so a test can count a save that has not been answered
    // yet.
    saved.push_back(std::move(saveData));
    if (holdSaves)
      heldSaves.push_back(std::move(completed));
    else
      completed(saveError);
  };
  Lock(false);
  Frames(2);
}

void SlotOptionTest::TearDown() {
  Lock(false);
  BattleSceneTest::TearDown();
}

HeroSlotOptionData& SlotOptionTest::Options() const { return MyHeroData()->slotOptionInfo; }

HeroSlotOptionPresetEquipClassificationData& SlotOptionTest::Slot(int32_t preset, EquipSlot slot) const {
  return *Options().GetPresetData(preset, slot);
}

// Writes entry i at index + i and points the next roll at index: two entries at 3 fill 3 and 4. A
// range past the end of the list throws from at().
void SlotOptionTest::SetList(const std::vector<Entry>& entries, int32_t index, int32_t preset, EquipSlot slot) const {
  HeroSlotOptionPresetEquipClassificationData& data = Slot(preset, slot);
  for (size_t i = 0; i < entries.size(); ++i) {
    HeroSlotOptionRandomInfo& info = data.listRandomInfo.at(static_cast<size_t>(index) + i);
    info.listInfo = {{entries[i].first.first, entries[i].first.second}, {entries[i].second.first, entries[i].second.second}};
  }
  data.indexRandomList = index;
}

void SlotOptionTest::SetDice(int64_t dice) const {
  Wealth& wealth = MyHeroData()->wealth;
  wealth.Consume(GoodsType::Dice, wealth.Get(GoodsType::Dice));
  wealth.Add(GoodsType::Dice, dice);
}

void SlotOptionTest::Lock(bool locked) {
  NetworkManager::Instance()->UpdateContentLock(locked ? R"({"values":[18]})" : R"({"values":[]})");
}

PageSlotOption* SlotOptionTest::MakePage() {
  std::string error;
  pageTemplate = platform::ReadTemplateFile(table_test::BuiltContentFolder() + "/templates/prefab/ui/slot_option_page.json", error);
  // EXPECT, since gtest's ASSERT cannot be used in a function that returns a value.
  EXPECT_NE(pageTemplate, nullptr) << error;
  if (pageTemplate == nullptr) return nullptr;
  platform::SceneNode* root = UI::UIManager::Instance()->GetUIRoot(UI::UIWidget::AttachRootType::Main);
  platform::SceneNode* page = platform::Instantiate(*pageTemplate, root);
  return page != nullptr ? page->GetComponent<PageSlotOption>() : nullptr;
}

SlotOptionDicePopup* SlotOptionTest::OpenPopup(int32_t preset, EquipSlot slot) {
  EXPECT_TRUE(SlotOptionDicePopup::Show(preset, slot, nullptr));
  for (int i = 0; i < 60 && SlotOptionDicePopup::IsLoading(); ++i) Frames(1);
  return Popup();
}

SlotOptionDicePopup* SlotOptionTest::Popup() { return UI::UIManager::Instance()->GetActiveWidget<SlotOptionDicePopup>(); }

UICommonPopup* SlotOptionTest::Dialog() { return UI::UIManager::Instance()->GetActiveWidget<UICommonPopup>(); }

void SlotOptionTest::Click(platform::Button* button) {
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->Click());
}

void SlotOptionTest::Answer(bool ok) {
  UICommonPopup* dialog = Dialog();
  ASSERT_NE(dialog, nullptr);
  Click(ok ? dialog->OkButton() : dialog->CancelButton());
  Frames(1);
}

// Also true when no popup is open. Idleness is tested before a frame, so reaching it on the last
// allowed frame still returns false.
bool SlotOptionTest::RunUntilIdle(int limit) {
  for (int i = 0; i < limit; ++i) {
    SlotOptionDicePopup* popup = Popup();
    if (popup == nullptr || (!popup->IsRolling() && !popup->PlayBtnAction())) return true;
    Frames(1);
  }
  return false;
}

// A count of 0 returns at once with what has arrived. After ten seconds it returns what it has, so
// callers check the size.
std::vector<json> SlotOptionTest::SlotLogs(size_t count) {
  std::vector<json> logs;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (true) {
    logs.clear();
    for (const auto& log : server->GameLogs())
      if (log.body.value("content", "") == SlotOptionDicePopup::GAME_LOG_TITLE) logs.push_back(log.body);
    if (logs.size() >= count || std::chrono::steady_clock::now() >= deadline) return logs;
    Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// The numbers are written as given, as strings; change need not equal now minus prev.
json Record(const std::string& code, int64_t prev, int64_t change, int64_t now) {
  return json{{"code", code}, {"prevQty", std::to_string(prev)}, {"incDecQty", std::to_string(change)},
              {"nowQty", std::to_string(now)}, {"etc", nullptr}};
}

}  // namespace slot_option_test
