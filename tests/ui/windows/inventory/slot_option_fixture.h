#pragma once
// The slot-option page and the dice popup over the battle scene: the page from its own sample
// template, the popup from the catalogue, the hero's slot options with pre-rolled lists the test
// writes, the loopback server's game logs and a cloud save that may hold its answer.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "battle/world/battle_scene_fixture.h"
#include "model/player/hero_slot_option_data.h"
#include "ui/framework/ui_common_popup.h"
#include "ui/windows/inventory/page_slot_option.h"
#include "ui/windows/inventory/slot_option_dice_popup.h"

namespace slot_option_test {

using battle_scene_test::json;

// (row id, value) of the two lines of one pre-rolled result.
using Entry = std::pair<std::pair<int32_t, int32_t>, std::pair<int32_t, int32_t>>;

class SlotOptionTest : public battle_scene_test::BattleSceneTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  HeroData* MyHeroData() const { return user->CurrentHero(); }
  HeroSlotOptionData& Options() const;
  HeroSlotOptionPresetEquipClassificationData& Slot(int32_t preset = 0, EquipSlot slot = EquipSlot::Weapon) const;
  // The slot's pre-rolled list starts with these entries (the rest keep theirs), read from index.
  void SetList(const std::vector<Entry>& entries, int32_t index = 0, int32_t preset = 0,
               EquipSlot slot = EquipSlot::Weapon) const;
  void SetDice(int64_t dice) const;
  static void Lock(bool locked);

  // The page instantiated from its template under the Main root.
  PageSlotOption* MakePage();
  // Opens the popup for (preset, slot) and waits for it.
  SlotOptionDicePopup* OpenPopup(int32_t preset = 0, EquipSlot slot = EquipSlot::Weapon);
  static SlotOptionDicePopup* Popup();
  static UICommonPopup* Dialog();
  static void Click(platform::Button* button);
  // Answers the open confirm dialog and runs a frame.
  void Answer(bool ok);
  // Frames until the popup is idle again (no roll, run or animation), at most `limit`.
  bool RunUntilIdle(int limit = 2000);

  // The "슬롯 옵션" game logs stored by the server so far (waiting until `count` arrived).
  std::vector<json> SlotLogs(size_t count = 0);

  // While set, cloud saves wait here for the test's answer.
  bool holdSaves = false;
  std::vector<NetworkManager::CloudSaveCompleted> heldSaves;
  std::unique_ptr<platform::SceneNode> pageTemplate;
};

// One record as the server keeps it.
json Record(const std::string& code, int64_t prev, int64_t change, int64_t now);

}  // namespace slot_option_test
